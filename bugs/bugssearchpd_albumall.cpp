#include "bugs/bugssearchpd_albumall.h"

namespace bugs {

BugsSearchPD_AlbumAll::BugsSearchPD_AlbumAll(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
