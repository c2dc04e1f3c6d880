#include "bugs/bugssearchmain.h"

namespace bugs {

BugsSearchMain::BugsSearchMain(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
