#pragma once
// A Bugs album tile: cover with play, favourite and more, title, artists.
#include "service/records/bugs/albumitemdata.h"
#include "service/abstractitem.h"

namespace bugs {

class ItemImage_Album_bugs;

class ItemAlbum_bugs : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemAlbum_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const bugs::AlbumItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bugs::AlbumItemData data;
    ItemImage_Album_bugs *itemImage_bugs = nullptr;
};

} // namespace bugs
