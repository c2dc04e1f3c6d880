#include "bugs/bugsalbumlistall_ofartist.h"

namespace bugs {

BugsAlbumListAll_ofArtist::BugsAlbumListAll_ofArtist(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
