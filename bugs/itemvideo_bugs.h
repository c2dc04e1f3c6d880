#pragma once
// A Bugs music-video tile: wide cover with play and more and the running
// time, title, artists.
#include "service/records/bugs/videoitemdata.h"
#include "service/abstractitem.h"

namespace bugs {

class ItemImage_Video_bugs;

class ItemVideo_bugs : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemVideo_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const bugs::VideoItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bugs::VideoItemData data;
    ItemImage_Video_bugs *itemImage_bugs = nullptr;
};

} // namespace bugs
