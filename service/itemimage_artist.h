#pragma once
// The round picture of an artist tile; artists have no play button.
#include "service/abstractitemimage.h"

namespace tidal {

class ItemImage_Artist : public AbstractItemImage {
    Q_OBJECT
public:
    ItemImage_Artist(int size, QWidget *parent = nullptr);
};

} // namespace tidal
