/*
 * Switches on the favourite button of the shared artist photo.
 */
#include "bugs/itemimage_artist_bugs.h"

namespace bugs {

ItemImage_Artist_bugs::ItemImage_Artist_bugs(int size, QWidget *parent)
    : tidal::ItemImage_Artist(size, parent)
{
    setUseBtn_favorite(true);
}

} // namespace bugs
