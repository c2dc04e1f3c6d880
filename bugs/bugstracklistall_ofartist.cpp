#include "bugs/bugstracklistall_ofartist.h"

namespace bugs {

BugsTrackListAll_ofArtist::BugsTrackListAll_ofArtist(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
