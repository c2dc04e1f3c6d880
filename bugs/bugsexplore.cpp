#include "bugs/bugsexplore.h"

namespace bugs {

BugsExplore::BugsExplore(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
