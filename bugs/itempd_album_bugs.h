#pragma once
// A Bugs music-PD album tile: playlist cover with play, favourite and more,
// title, the curator's nickname.
#include "service/records/bugs/pd_albumitemdata.h"
#include "service/abstractitem.h"

namespace bugs {

class ItemImage_PDAlbum_bugs;

class ItemPD_Album_bugs : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemPD_Album_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const bugs::PD_AlbumItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bugs::PD_AlbumItemData data;
    ItemImage_PDAlbum_bugs *itemImage_bugs = nullptr;
};

} // namespace bugs
