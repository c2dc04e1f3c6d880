/*
 * Turns one size flag into the playlist tile's Look: small gives 4 and 186, otherwise 5 and 200.
 */
#include "widget/framefriendplaylist.h"

FrameFriendPlayList::FrameFriendPlayList(QWidget *parent)
    : FrameFriendPlayList(false, parent)
{
}

FrameFriendPlayList::FrameFriendPlayList(bool p_flagSmall, QWidget *parent)
    : AbstractFramePlayList(Look{3, p_flagSmall ? 4 : 5, p_flagSmall ? 186 : 200, true}, parent),
      flagSmall(p_flagSmall)
{
}
