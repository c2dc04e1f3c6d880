#pragma once
// The picture part of a Qobuz video tile: TIDAL's, with its duration badge
// (Qobuz videos come in TIDAL's form).
#include "service/itemimage_video.h"

namespace qobuz {

class ItemImage_Video_qobuz : public tidal::ItemImage_Video {
    Q_OBJECT
public:
    ItemImage_Video_qobuz(int width, int height, QWidget *parent = nullptr);
};

} // namespace qobuz
