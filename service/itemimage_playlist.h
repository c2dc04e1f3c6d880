#pragma once
// The square cover of a playlist tile over a stacked-cards background.
#include "service/abstractitemimage.h"

namespace tidal {

class ItemImage_Playlist : public AbstractItemImage {
    Q_OBJECT
public:
    ItemImage_Playlist(int size, QWidget *parent = nullptr);
};

} // namespace tidal
