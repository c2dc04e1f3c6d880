#pragma once
// A Qobuz album tile: cover, title, artists.
#include "service/records/qobuz/albumitemdata.h"
#include "service/abstractitem.h"

class QLabel;

namespace qobuz {

class ItemAlbum_qobuz : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemAlbum_qobuz(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);
    ~ItemAlbum_qobuz() override = default;

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const qobuz::AlbumItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qobuz::AlbumItemData data;
    QLabel *label_title = nullptr;
    QLabel *label_artist = nullptr;
};

} // namespace qobuz
