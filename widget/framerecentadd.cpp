/*
 * Takes the album tile's look from recentLook with 1, sized by the flag.
 */
#include "widget/framerecentadd.h"

FrameRecentAdd::FrameRecentAdd(QWidget *parent)
    : FrameRecentAdd(false, parent)
{
}

FrameRecentAdd::FrameRecentAdd(bool p_flagSmall, QWidget *parent)
    : AbstractFrameAlbum(recentLook(1, p_flagSmall), parent), flagSmall(p_flagSmall)
{
}
