#pragma once
// The picture part of a Qobuz playlist tile: a cover of any width and
// height over the stacked-playlist background.
#include "service/abstractitemimage.h"

namespace qobuz {

class ItemImage_Playlist_qobuz : public tidal::AbstractItemImage {
    Q_OBJECT
public:
    ItemImage_Playlist_qobuz(int width, int height, QWidget *parent = nullptr);
};

} // namespace qobuz
