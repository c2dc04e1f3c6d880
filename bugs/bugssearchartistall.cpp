#include "bugs/bugssearchartistall.h"

namespace bugs {

BugsSearchArtistAll::BugsSearchArtistAll(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
