/*
 * Configures the base tile image once, at construction, and starts it with an empty image address.
 */
#include "service/itemimage_album.h"

namespace tidal {

ItemImage_Album::ItemImage_Album(int size, QWidget *parent)
    : AbstractItemImage(parent)
{
    setUIControl(size, size, 3);
    setUseBtn_favorite(false);
    setUseHover(true);
    setImage(QString());
}

} // namespace tidal
