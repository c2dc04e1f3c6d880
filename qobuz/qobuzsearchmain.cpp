#include "qobuz/qobuzsearchmain.h"

namespace qobuz {

QobuzSearchMain::QobuzSearchMain(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
