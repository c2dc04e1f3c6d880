/*
 * Declares a tab that holds six independent lists, with one reply slot, one layout or list widget
 * and one record list for each. Visiting the page goes through setActivePage(), and the private
 * helpers split that work into the login view, the section widgets and the requests. The click and
 * menu slots serve several sections at once, so an index has a meaning only together with its
 * section.
 */
#pragma once
// The TIDAL my-collection tab: the member's favourite playlists, own
// playlists, albums, tracks, artists and videos, each with "View All".
// Every visit builds the sections anew and asks for all six lists; replies
// of an earlier visit are dropped. Without a TIDAL login it shows the login.
#include "tidal/abstracttidalsubwidget.h"

class QHBoxLayout;
class QListWidget;

namespace tidal {

class TidalTrackDelegate;

class TidalMycollection : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalMycollection(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    // The click mode is the only argument, so the tile has to be found another way, as
    // TidalMyPlaylistAll does through sender().
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_applyResult_myFavoritePlaylists(QList<tidal::PlaylistItemData> p_list, QJsonArray p_jsonArr,
                                              bool p_lastPage) override;
    void slot_applyResult_myCreatedPlaylists(QList<tidal::PlaylistItemData> p_list, QJsonArray p_jsonArr,
                                             bool p_lastPage) override;
    void slot_applyResult_myFavoriteAlbums(QList<tidal::AlbumItemData> p_list, QJsonArray p_jsonArr,
                                           bool p_lastPage) override;
    void slot_applyResult_myFavoriteTracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr,
                                           bool p_lastPage) override;
    // Artist and video replies bring records only, while the playlist, album and track replies
    // also bring a JSON array.
    void slot_applyResult_myFavoriteArtists(QList<tidal::ArtistItemData> p_list, bool p_lastPage) override;
    void slot_applyResult_myFavoriteVideos(QList<tidal::VideoItemData> p_list, bool p_lastPage) override;
    void slot_acceptedDialogLogin() override;

protected:
    void proc_preDelete(PreDeleteInfo p_info) override;
    // Gets the same PreDeleteInfo type as proc_preDelete(), plus the outcome.
    void proc_deleteDone(PreDeleteInfo p_info, bool p_flagSuccess) override;

private:
    void showLoginNeeded();
    void buildSections();
    void requestAll();

    // The widget pointers start as null, so nothing may go through them before they are set.
    TidalTrackDelegate *delegate_track = nullptr;
    QHBoxLayout *hl_favoritePlaylists = nullptr;
    QHBoxLayout *hl_myPlaylists = nullptr;
    QHBoxLayout *hl_albums = nullptr;
    QListWidget *listWidget_track = nullptr;
    QHBoxLayout *hl_artists = nullptr;
    QHBoxLayout *hl_videos = nullptr;
    QList<PlaylistItemData> list_favoritePlaylist;
    QList<PlaylistItemData> list_myPlaylist;
    QList<AlbumItemData> list_album;
    QList<TrackItemData> list_track;
    // The only JSON array kept as a field; it belongs to list_track.
    QJsonArray jsonArr_tracks;
    QList<ArtistItemData> list_artist;
    QList<VideoItemData> list_video;
};

} // namespace tidal
