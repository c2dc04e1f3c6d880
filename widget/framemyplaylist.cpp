/*
 * Turns one size flag into the playlist tile's Look: small gives 3 and 186, otherwise 2 and 200.
 */
#include "widget/framemyplaylist.h"

FrameMyPlayList::FrameMyPlayList(QWidget *parent)
    : FrameMyPlayList(false, parent)
{
}

FrameMyPlayList::FrameMyPlayList(bool p_flagSmall, QWidget *parent)
    : AbstractFramePlayList(Look{2, p_flagSmall ? 3 : 2, p_flagSmall ? 186 : 200, false}, parent),
      flagSmall(p_flagSmall)
{
}
