#pragma once
// Everything the member liked on Bugs, in four segment tabs: tracks (rows
// under "Play all"), albums (tiles), artists (rows) and music-PD albums
// (tiles), ordered by the time they were liked or by name as the sort
// overlay chooses, each loaded 30 at a time as the wheel turns. Every show
// and every sort change empties all tabs and loads the current one anew.
#include "bugs/abstractbugstrackalbumtabs.h"
#include "widget/filteroptdata.h"

#include <QVariant>

namespace bugs {

class BugsArtistDelegate;

class BugsMyLikeMusic : public AbstractBugsTrackAlbumTabs {
    Q_OBJECT
public:
    explicit BugsMyLikeMusic(QWidget *parent = nullptr);

    // The sort in force, a ProcBugsAPI::BugsMyMusic_Sort.
    QVariant selectedSort() const { return selected_sortOpt; }

public slots:
    void slot_applyResult_artists(QList<bugs::ArtistItemData> list_artist, bool flag_lastPage) override;
    void slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> list_pd_album, bool flag_lastPage) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

private slots:
    void slot_filterClicked() override;
    void slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName) override;

protected:
    void setUIControl() override;
    void updateFavorite_pd_album(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_artist(const bugs::ItemPositionData &p_position) override;

    void resetFilter() override;
    int heldCount(int p_section) const override;
    void sendPage(ProcBugsAPI *p_client, int p_section, int p_page) override;
    void clearRecords() override;

private:
    QList<FilterOptData> list_sortOpt;
    QVariant selected_sortOpt;

    QList<ArtistItemData> list_artist;
    QList<PD_AlbumItemData> list_pdAlbum;

    BugsArtistDelegate *delegate_artist = nullptr;
    QListWidget *listWidget_artist = nullptr;
};

} // namespace bugs
