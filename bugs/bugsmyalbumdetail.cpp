#include "bugs/bugsmyalbumdetail.h"

namespace bugs {

BugsMyAlbumDetail::BugsMyAlbumDetail(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
