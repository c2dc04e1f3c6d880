#pragma once
// The cover of a Bugs track tile: the album cover with the favourite pair.
#include "service/itemimage_album.h"

namespace bugs {

class ItemImage_TrackSquare : public tidal::ItemImage_Album {
    Q_OBJECT
public:
    ItemImage_TrackSquare(int size, QWidget *parent = nullptr);
};

} // namespace bugs
