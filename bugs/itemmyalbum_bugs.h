#pragma once
// A tile of the member's own Bugs playlist: playlist cover (play and more
// only when it holds tracks), title, the number of tracks.
#include "service/records/bugs/myalbumitemdata.h"
#include "service/abstractitem.h"

namespace bugs {

class ItemImage_MyAlbum_bugs;

class ItemMyAlbum_bugs : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemMyAlbum_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const bugs::MyAlbumItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bugs::MyAlbumItemData data;
    ItemImage_MyAlbum_bugs *itemImage_bugs = nullptr;
};

} // namespace bugs
