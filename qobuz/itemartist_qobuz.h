#pragma once
// A Qobuz artist tile: a round picture with only the "more" button, the name.
#include "service/records/qobuz/artistitemdata.h"
#include "service/abstractitem.h"

class QLabel;

namespace qobuz {

class ItemArtist_qobuz : public tidal::AbstractItem {
    Q_OBJECT
public:
    ItemArtist_qobuz(int index, int section, ImageSizeMode imageSizeMode, QWidget *parent = nullptr);
    ~ItemArtist_qobuz() override = default;

    // Kept for the first paint; nothing is drawn or downloaded before.
    void setData(const qobuz::ArtistItemData &p_data);
    int get_fixedHeight() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qobuz::ArtistItemData data;
    QLabel *label_artist = nullptr;
};

} // namespace qobuz
