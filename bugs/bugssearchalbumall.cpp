#include "bugs/bugssearchalbumall.h"

namespace bugs {

BugsSearchAlbumAll::BugsSearchAlbumAll(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
