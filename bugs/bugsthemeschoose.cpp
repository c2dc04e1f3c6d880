#include "bugs/bugsthemeschoose.h"

namespace bugs {

BugsThemesChoose::BugsThemesChoose(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
