#pragma once
// A video tile: wide cover with the running time, title, artists.
#include "service/abstractitem.h"
#include "service/records/tidal/videoitemdata.h"

class QLabel;

namespace tidal {

class ItemImage_Video;

class ItemVideo : public AbstractItem {
    Q_OBJECT
public:
    ItemVideo(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    void setData(const tidal::VideoItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    tidal::VideoItemData data_video;
    ItemImage_Video *itemImage_video = nullptr;
    QLabel *label_title = nullptr;
    QLabel *label_artist = nullptr;
};

} // namespace tidal
