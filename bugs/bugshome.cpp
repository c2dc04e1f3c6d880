#include "bugs/bugshome.h"

namespace bugs {

BugsHome::BugsHome(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
