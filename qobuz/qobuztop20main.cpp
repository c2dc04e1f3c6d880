#include "qobuz/qobuztop20main.h"

namespace qobuz {

QobuzTop20Main::QobuzTop20Main(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
