/*
 * Declares the artist version of the paged list page, which supplies the reading, requesting,
 * counting and clearing steps for artists.
 */
#pragma once
// Every artist of a Qobuz list (similar artists), paged by 35.
#include "qobuz/abstractqobuzlistall.h"
#include "qobuz/pageinfo_artistallview.h"

namespace qobuz {

class QobuzArtistListAll : public AbstractQobuzListAll {
    Q_OBJECT
public:
    explicit QobuzArtistListAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_artists(QList<qobuz::ArtistItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // Lets a subclass choose another tile size; the public constructor passes Square_200x200.
    QobuzArtistListAll(tidal::AbstractItem::ImageSizeMode p_sizeMode, QWidget *parent);

    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
    int countHeld() const override { return list_artist.size(); }
    void clearHeld() override;

private:
    PageInfo_ArtistAllView pageInfo;
    tidal::AbstractItem::ImageSizeMode sizeMode;
    // In tile order: a tile's index is its artist's position here, so entries may not be reordered
    // while tiles stand.
    QList<ArtistItemData> list_artist;
};

} // namespace qobuz
