#include "bugs/bugsvideolist_withtrack.h"

namespace bugs {

BugsVideoList_withTrack::BugsVideoList_withTrack(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
