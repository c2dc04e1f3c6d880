/*
 * Passes half the size as the third measure, 100 for a 200-pixel picture, which rounds it to a
 * circle.
 */
#include "service/itemimage_artist.h"

namespace tidal {

ItemImage_Artist::ItemImage_Artist(int size, QWidget *parent)
    : AbstractItemImage(parent)
{
    setUIControl(size, size, size / 2);
    setUseBtn_play(false);
    setUseBtn_favorite(false);
    setUseHover(true);
    setImage(QString());
}

} // namespace tidal
