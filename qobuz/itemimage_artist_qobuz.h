#pragma once
// The picture part of a Qobuz artist tile: TIDAL's, which already shows the
// Qobuz default pictures for the Qobuz markers.
#include "service/itemimage_artist.h"

namespace qobuz {

class ItemImage_Artist_qobuz : public tidal::ItemImage_Artist {
    Q_OBJECT
public:
    explicit ItemImage_Artist_qobuz(int size, QWidget *parent = nullptr);
};

} // namespace qobuz
