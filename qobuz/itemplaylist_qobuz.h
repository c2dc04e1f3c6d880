#pragma once
// A Qobuz playlist tile: cover over the stacked background, title, owner.
#include "service/records/qobuz/playlistitemdata.h"
#include "service/abstractitem.h"

class QLabel;

namespace qobuz {

class ItemPlaylist_qobuz : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemPlaylist_qobuz(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);
    ~ItemPlaylist_qobuz() override = default;

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const qobuz::PlaylistItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qobuz::PlaylistItemData data;
    QLabel *label_title = nullptr;
    QLabel *label_owner = nullptr;
};

} // namespace qobuz
