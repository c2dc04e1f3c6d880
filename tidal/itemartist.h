#pragma once
// An artist tile: round picture and the centred name.
#include "service/abstractitem.h"
#include "service/records/tidal/artistitemdata.h"

class QLabel;

namespace tidal {

class ItemArtist : public AbstractItem {
    Q_OBJECT
public:
    ItemArtist(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);

    void setData(const tidal::ArtistItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    tidal::ArtistItemData data_artist;
    QLabel *label_artist = nullptr;
};

} // namespace tidal
