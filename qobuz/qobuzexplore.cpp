#include "qobuz/qobuzexplore.h"

namespace qobuz {

QobuzExplore::QobuzExplore(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
