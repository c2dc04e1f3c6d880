/*
 * Sets up the shared tab page for the chart: chartDesign fills a Design with texts, row flags,
 * margin and path function, and the constructor hands it to the base class.
 */
#include "bugs/bugsmusicchart.h"

#include "bugs/convertdata.h"

namespace bugs {

namespace {
AbstractBugsMusicTabs::Design chartDesign()
{
    AbstractBugsMusicTabs::Design design;
    design.title = BugsMusicChart::tr("Bugs Chart");
    design.firstChipText = BugsMusicChart::tr("all Genre");
    design.trackDelegateFlags = 11; // like heart and chart position
    design.trackTabTopMargin = 10;
    design.subPath = &ConvertData::makeChartSubPath;
    return design;
}
} // namespace

BugsMusicChart::BugsMusicChart(QWidget *parent)
    : AbstractBugsMusicTabs(chartDesign(), parent)
{
}

} // namespace bugs
