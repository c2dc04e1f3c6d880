/*
 * Hands a fixed Look to AbstractFrameAlbum, which does the rest.
 */
#include "widget/framemusicalbum.h"

FrameMusicAlbum::FrameMusicAlbum(QWidget *parent)
    : AbstractFrameAlbum(Look{11, 11, 8, 186, QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:10px;"), false},
                         parent)
{
}
