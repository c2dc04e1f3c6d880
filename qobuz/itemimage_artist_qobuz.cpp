/*
 * Passes size and parent unchanged to TIDAL's artist picture.
 */
#include "qobuz/itemimage_artist_qobuz.h"

namespace qobuz {

ItemImage_Artist_qobuz::ItemImage_Artist_qobuz(int size, QWidget *parent)
    : tidal::ItemImage_Artist(size, parent)
{
}

} // namespace qobuz
