#include "bugs/bugsmusicchart.h"

namespace bugs {

BugsMusicChart::BugsMusicChart(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
