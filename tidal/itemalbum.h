/*
 * Declares an album tile that holds its own copy of the album record until painting fills the
 * image and the two labels.
 */
#pragma once
// An album tile: cover, title, artists.
#include "service/abstractitem.h"
#include "service/records/tidal/albumitemdata.h"

class QLabel;

namespace tidal {

class ItemAlbum : public AbstractItem {
    Q_OBJECT
public:
    ItemAlbum(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    void setData(const tidal::AlbumItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Stays default-constructed until setData, and painting before that shows empty texts.
    tidal::AlbumItemData data_album;
    QLabel *label_title = nullptr;
    QLabel *label_artist = nullptr;
};

} // namespace tidal
