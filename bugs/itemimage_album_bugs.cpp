/*
 * Switches on the favourite button of the shared album cover.
 */
#include "bugs/itemimage_album_bugs.h"

namespace bugs {

ItemImage_Album_bugs::ItemImage_Album_bugs(int size, QWidget *parent)
    : tidal::ItemImage_Album(size, parent)
{
    setUseBtn_favorite(true);
}

} // namespace bugs
