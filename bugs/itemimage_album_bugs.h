#pragma once
// The cover of a Bugs album tile: TIDAL's album cover with the favourite pair.
#include "service/itemimage_album.h"

namespace bugs {

class ItemImage_Album_bugs : public tidal::ItemImage_Album {
    Q_OBJECT
public:
    ItemImage_Album_bugs(int size, QWidget *parent = nullptr);
};

} // namespace bugs
