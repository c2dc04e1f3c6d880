/*
 * Passes size and parent unchanged to TIDAL's album picture.
 */
#include "qobuz/itemimage_album_qobuz.h"

namespace qobuz {

ItemImage_Album_qobuz::ItemImage_Album_qobuz(int size, QWidget *parent)
    : tidal::ItemImage_Album(size, parent)
{
}

} // namespace qobuz
