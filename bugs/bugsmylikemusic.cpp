#include "bugs/bugsmylikemusic.h"

namespace bugs {

BugsMyLikeMusic::BugsMyLikeMusic(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
