/*
 * Differs from a plain square cover by switching on the playlist background before the empty image
 * is set.
 */
#include "service/itemimage_playlist.h"

namespace tidal {

ItemImage_Playlist::ItemImage_Playlist(int size, QWidget *parent)
    : AbstractItemImage(parent)
{
    setUIControl(size, size, 3);
    setUsePlaylistBackground(true);
    setUseBtn_favorite(false);
    setUseHover(true);
    setImage(QString());
}

} // namespace tidal
