#pragma once
// The first two tabs of the Bugs tab pages (chart, new music, liked music):
// tracks as rows under "Play all" (section 1) and albums as tiles
// (section 2), with their records, replies, clicks, "more" menus, likes and
// "Play all". Pages add their further tabs and say what each tab requests;
// where they override a slot or hook they hand the first two sections on
// to this base.
#include "bugs/abstractbugsfiltertabs.h"

namespace bugs {

class BugsTrackDelegate;

class AbstractBugsTrackAlbumTabs : public AbstractBugsFilterTabs {
    Q_OBJECT
public:
    static const int TAB_SECTION_TRACK = 1;
    static const int TAB_SECTION_ALBUM = 2;

    using AbstractBugsFilterTabs::AbstractBugsFilterTabs;

public slots:
    void slot_btnClicked_playAll() override;
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_applyResult_albums(QList<bugs::AlbumItemData> list_album, bool flag_lastPage) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // The track tab (rows drawn with p_trackFlags, its list p_topMargin
    // below the "Play all" bar), then the album tab.
    void addTrackAndAlbumTabs(int p_trackFlags, int p_topMargin = 0);

    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;
    int heldCount(int p_section) const override;
    void clearRecords() override;

    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    QList<AlbumItemData> list_album;
    QListWidget *listWidget_track = nullptr;

private:
    BugsTrackDelegate *delegate_track = nullptr;
};

} // namespace bugs
