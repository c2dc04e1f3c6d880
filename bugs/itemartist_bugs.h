#pragma once
// A Bugs artist tile: round photo with favourite and more (no play), the
// name centred under it.
#include "service/records/bugs/artistitemdata.h"
#include "service/abstractitem.h"

class QLabel;

namespace bugs {

class ItemImage_Artist_bugs;

class ItemArtist_bugs : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemArtist_bugs(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const bugs::ArtistItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bugs::ArtistItemData data;
    ItemImage_Artist_bugs *itemImage_bugs = nullptr;
    QLabel *label_artist = nullptr;
};

} // namespace bugs
