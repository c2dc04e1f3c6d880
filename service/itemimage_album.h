#pragma once
// The square, slightly rounded cover of an album tile.
#include "service/abstractitemimage.h"

namespace tidal {

class ItemImage_Album : public AbstractItemImage {
    Q_OBJECT
public:
    ItemImage_Album(int size, QWidget *parent = nullptr);
};

} // namespace tidal
