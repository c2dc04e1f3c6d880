/*
 * Passes a running time that is already text straight to the shared video cover.
 */
#include "bugs/itemimage_video_bugs.h"

namespace bugs {

ItemImage_Video_bugs::ItemImage_Video_bugs(int width, int height, QWidget *parent)
    : tidal::ItemImage_Video(width, height, parent)
{
}

void ItemImage_Video_bugs::setDuration(const QString &p_len)
{
    setDurationText(p_len);
}

} // namespace bugs
