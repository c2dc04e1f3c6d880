/*
 * Passes both dimensions and parent to TIDAL's video picture.
 */
#include "qobuz/itemimage_video_qobuz.h"

namespace qobuz {

ItemImage_Video_qobuz::ItemImage_Video_qobuz(int width, int height, QWidget *parent)
    : tidal::ItemImage_Video(width, height, parent)
{
}

} // namespace qobuz
