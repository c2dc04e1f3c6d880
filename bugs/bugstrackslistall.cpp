#include "bugs/bugstrackslistall.h"

namespace bugs {

BugsTracksListAll::BugsTracksListAll(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
