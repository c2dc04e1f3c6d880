#pragma once
// The picture part of a Qobuz album tile: TIDAL's, which already shows the
// Qobuz default pictures for the Qobuz markers.
#include "service/itemimage_album.h"

namespace qobuz {

class ItemImage_Album_qobuz : public tidal::ItemImage_Album {
    Q_OBJECT
public:
    explicit ItemImage_Album_qobuz(int size, QWidget *parent = nullptr);
};

} // namespace qobuz
