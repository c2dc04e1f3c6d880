#pragma once
// A Bugs track as a tile: album cover with play, favourite and more, title,
// artists.
#include "service/records/bugs/trackitemdata.h"
#include "service/abstractitem.h"

namespace bugs {

class ItemImage_TrackSquare;

class ItemTrackSqure_bugs : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemTrackSqure_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const bugs::TrackItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bugs::TrackItemData data;
    ItemImage_TrackSquare *itemImage_bugs = nullptr;
};

} // namespace bugs
