/*
 * Sets up a playlist cover with the stacked background and hover on, the favourite button off.
 */
#include "qobuz/itemimage_playlist_qobuz.h"

namespace qobuz {

ItemImage_Playlist_qobuz::ItemImage_Playlist_qobuz(int width, int height, QWidget *parent)
    : tidal::AbstractItemImage(parent)
{
    setUIControl(width, height, 3);
    setUsePlaylistBackground(true);
    setUseBtn_favorite(false);
    setUseHover(true);
    setImage(QString());
}

} // namespace qobuz
