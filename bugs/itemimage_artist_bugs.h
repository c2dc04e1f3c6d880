#pragma once
// The round photo of a Bugs artist tile: no play button, the favourite pair.
#include "service/itemimage_artist.h"

namespace bugs {

class ItemImage_Artist_bugs : public tidal::ItemImage_Artist {
    Q_OBJECT
public:
    ItemImage_Artist_bugs(int size, QWidget *parent = nullptr);
};

} // namespace bugs
