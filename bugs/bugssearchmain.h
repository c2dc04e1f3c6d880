#pragma once
// What Bugs finds for one search word: five tracks and ten each of
// artists, albums, music-PD albums and music videos, each section with
// "View All" to the list of its kind for the same word. Every activation
// searches again; replies of an earlier search are dropped.
#include "bugs/abstractbugssubwidget.h"

#include <QJsonArray>
#include <QPointer>

class QHBoxLayout;
class QLabel;

namespace bugs {

class BugsSearchMain : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    // Sections of the page; each is also the id of its "View All" button.
    enum Section {
        Section_Tracks = common::SearchSections::Tracks,
        Section_Artists = common::SearchSections::Artists,
        Section_Albums = common::SearchSections::Albums,
        Section_PD_Albums = common::SearchSections::Playlists,
        Section_Videos = common::SearchSections::Videos,
    };

    explicit BugsSearchMain(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;

    const QList<bugs::TrackItemData> &tracks() const { return list_track; }
    const QList<bugs::AlbumItemData> &albums() const { return list_album; }
    const QList<bugs::PD_AlbumItemData> &pdAlbums() const { return list_pdAlbum; }

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_artists(QList<bugs::ArtistItemData> p_list, bool p_lastPage) override;
    void slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool p_lastPage) override;
    void slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool p_lastPage) override;
    void slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;
    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_pd_album(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_artist(const bugs::ItemPositionData &p_position) override;

private:
    void clearResults();
    // One client carries the five searches; a reply of another is dropped.
    void requestSearch();
    bool isCurrentReply(QObject *p_sender) const;
    // The tile of the section's row, with the like's state.
    void showTileFavorite(QHBoxLayout *p_row, const bugs::ItemPositionData &p_position);

    QString search_word;
    QPointer<ProcBugsAPI> searchClient;

    QList<bugs::TrackItemData> list_track;
    QList<bugs::ArtistItemData> list_artist;
    QList<bugs::AlbumItemData> list_album;
    QList<bugs::PD_AlbumItemData> list_pdAlbum;
    QList<bugs::VideoItemData> list_video;
    QJsonArray jsonArr_tracks;
    QJsonArray jsonArr_videos;

    QLabel *label_title = nullptr;
    common::SearchSections sections;
};

} // namespace bugs
