/*
 * Switches on the favourite button of the shared playlist cover.
 */
#include "bugs/itemimage_pdalbum_bugs.h"

namespace bugs {

ItemImage_PDAlbum_bugs::ItemImage_PDAlbum_bugs(int size, QWidget *parent)
    : tidal::ItemImage_Playlist(size, parent)
{
    setUseBtn_favorite(true);
}

} // namespace bugs
