#include "bugs/bugsalbumdetail.h"

namespace bugs {

BugsAlbumDetail::BugsAlbumDetail(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
