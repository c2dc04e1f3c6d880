#include "bugs/bugsartistdetail.h"

namespace bugs {

BugsArtistDetail::BugsArtistDetail(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
