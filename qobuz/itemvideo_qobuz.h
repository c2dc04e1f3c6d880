#pragma once
// A Qobuz video tile: wide cover with the running time, title, artists.
#include "service/records/qobuz/videoitemdata.h"
#include "service/abstractitem.h"

class QLabel;

namespace qobuz {
class ItemImage_Video_qobuz;
}

namespace qobuz {

class ItemVideo_qobuz : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemVideo_qobuz(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);
    ~ItemVideo_qobuz() override = default;

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const qobuz::VideoItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qobuz::VideoItemData data;
    ItemImage_Video_qobuz *itemImage_video = nullptr;
    QLabel *label_title = nullptr;
    QLabel *label_artist = nullptr;
};

} // namespace qobuz
