/*
 * Gives track tiles the shared album cover with favourites switched on.
 */
#include "bugs/itemimage_tracksquare.h"

namespace bugs {

ItemImage_TrackSquare::ItemImage_TrackSquare(int size, QWidget *parent)
    : tidal::ItemImage_Album(size, parent)
{
    setUseBtn_favorite(true);
}

} // namespace bugs
