/*
 * Declares a playlist tile that keeps a copy of its playlist record and shows it through an image
 * and two labels when painted.
 */
#pragma once
// A playlist tile: cover on stacked cards, title, creator.
#include "service/abstractitem.h"
#include "service/records/tidal/playlistitemdata.h"

class QLabel;

namespace tidal {

class ItemPlaylist : public AbstractItem {
    Q_OBJECT
public:
    ItemPlaylist(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    void setData(const tidal::PlaylistItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Written by setData and read in paintEvent, so setting it alone changes nothing on screen.
    tidal::PlaylistItemData data_playlist;
    QLabel *label_title = nullptr;
    QLabel *label_creator = nullptr;
};

} // namespace tidal
