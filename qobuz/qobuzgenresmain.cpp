#include "qobuz/qobuzgenresmain.h"

namespace qobuz {

QobuzGenresMain::QobuzGenresMain(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
