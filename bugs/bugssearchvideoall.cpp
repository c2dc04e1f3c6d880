#include "bugs/bugssearchvideoall.h"

namespace bugs {

BugsSearchVideoAll::BugsSearchVideoAll(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
