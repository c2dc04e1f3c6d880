#pragma once
// What TIDAL finds for one search text: a few tracks, artists, albums,
// playlists and music videos, each section with "View All" to the page of
// its kind for the same text. The same text again keeps the page as it
// is; a new one drops whatever the previous search still sends.
#include "tidal/abstracttidalsubwidget.h"

#include <QJsonArray>
#include <QList>

class QLabel;

namespace tidal {

class TidalSearchMain : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    // Sections of the page; each is also the id of its "View All" button.
    enum Section {
        Section_Tracks = common::SearchSections::Tracks,
        Section_Artists = common::SearchSections::Artists,
        Section_Albums = common::SearchSections::Albums,
        Section_Playlists = common::SearchSections::Playlists,
        Section_Videos = common::SearchSections::Videos,
    };

    explicit TidalSearchMain(QWidget *parent = nullptr);

    void setActivePage() override;
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_playlists(QList<tidal::PlaylistItemData> p_list, QJsonArray p_jsonArr,
                                    bool p_lastPage) override;
    void slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_artists(QList<tidal::ArtistItemData> p_list, bool p_lastPage) override;
    void slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;

private:
    void clearResults();
    // One client carries the five requests of a search; its replies are
    // dropped once another text is searched.
    void requestSearch();

    QString searchText;
    QList<TrackItemData> list_track;
    QList<ArtistItemData> list_artist;
    QList<AlbumItemData> list_album;
    QList<PlaylistItemData> list_playlist;
    QList<VideoItemData> list_video;
    QJsonArray jsonArr_tracks;

    QLabel *label_title = nullptr;
    common::SearchSections sections;
};

} // namespace tidal
