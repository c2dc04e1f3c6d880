#include "qobuz/qobuznewmain.h"

namespace qobuz {

QobuzNewMain::QobuzNewMain(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
