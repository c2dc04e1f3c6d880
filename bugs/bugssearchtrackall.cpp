#include "bugs/bugssearchtrackall.h"

namespace bugs {

BugsSearchTrackAll::BugsSearchTrackAll(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
