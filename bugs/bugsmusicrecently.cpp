/*
 * Sets up the shared tab page for new releases: recentlyDesign picks the texts, row flags, margin
 * and genre path function, and the constructor passes them to the base class.
 */
#include "bugs/bugsmusicrecently.h"

#include "bugs/convertdata.h"

namespace bugs {

namespace {
AbstractBugsMusicTabs::Design recentlyDesign()
{
    AbstractBugsMusicTabs::Design design;
    design.title = BugsMusicRecently::tr("New Music");
    design.firstChipText = QString::fromUtf8("전체 장르");
    design.trackDelegateFlags = 3; // like heart
    design.trackTabTopMargin = 0;
    design.subPath = &ConvertData::makeGenreSubPath;
    return design;
}
} // namespace

BugsMusicRecently::BugsMusicRecently(QWidget *parent)
    : AbstractBugsMusicTabs(recentlyDesign(), parent)
{
}

} // namespace bugs
