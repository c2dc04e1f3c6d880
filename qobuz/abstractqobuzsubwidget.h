#pragma once
// Base of every Qobuz page, on the common sub-page base: the Qobuz login
// check and panel, the login dialog entry, the add-to-playlist flow and the
// toasts of the play objects.
#include "widget/filteroptdata.h"
#include "widget/optmoretypes.h"
#include "service/records/qobuz/albumitemdata.h"
#include "service/records/qobuz/artistitemdata.h"
#include "qobuz/dialog_chooseplaylist_forqobuz.h"
#include "qobuz/pageinfo_albumallview.h"
#include "qobuz/pageinfo_playlistallview.h"
#include "qobuz/pageinfo_trackallview.h"
#include "service/records/qobuz/playlistitemdata.h"
#include "service/records/qobuz/trackitemdata.h"
#include "service/records/qobuz/videoitemdata.h"
#include "service/abstractitem.h"
#include "core/stalereplyguard.h"
#include "widget/abstractcommonsubwidget.h"
#include "widget/abstractimagedetailinfo.h"
#include "widget/abstractimagedetailinfo_forqobuz.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariant>

class FileDownloader;
class QLayout;
class QListWidget;

namespace qobuz {

class ProcCommon;
class ProcLirkPlay_withQobuz;

class AbstractQobuzSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    AbstractQobuzSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);

    // "You can use it by logging in to your Qobuz account." over a "Log in"
    // button that opens the login dialog; the caller places it.
    QWidget *createWidget_loginNeeded();

    // Opens the chooser for a track id (int), an album or a playlist id (text).
    void showDialog_choosePlaylist(QVariant p_itemKey, Dialog_ChoosePlaylist_forQobuz::ItemType_forAddCollection p_type);

    // One tile per record, index p_startIndex + i; a first batch of none
    // shows the kind's "no data" line instead.
    void createItems_album(const QList<qobuz::AlbumItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_sizeMode,
                           QLayout *p_layout, int p_startIndex, int p_section);
    void createItems_artist(const QList<qobuz::ArtistItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_sizeMode,
                            QLayout *p_layout, int p_startIndex, int p_section);
    void createItems_playlist(const QList<qobuz::PlaylistItemData> &p_list,
                              tidal::AbstractItem::ImageSizeMode p_sizeMode, QLayout *p_layout, int p_startIndex,
                              int p_section);
    void createItems_video(const QList<qobuz::VideoItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_sizeMode,
                           QLayout *p_layout, int p_startIndex, int p_section);
    // Rows with their covers fetched; downloads carry "index" and "section".
    void fillListWidget_albums(const QList<qobuz::AlbumItemData> &p_list, QListWidget *p_listWidget, int p_startIndex,
                               int p_section, bool p_fixHeight);
    void fillListWidget_tracks(const QList<qobuz::TrackItemData> &p_list, QListWidget *p_listWidget, int p_startIndex,
                               int p_section, bool p_fixHeight);
    void fillListWidget_albumTracks(const QList<qobuz::TrackItemData> &p_list, QListWidget *p_listWidget,
                                    bool p_fixHeight);
    void applyThumbnail_albumList(FileDownloader *p_sender, QListWidget *p_listWidget,
                                  const QList<qobuz::AlbumItemData> &p_list);
    void setListWidgetThumbnail_fromDownloader(FileDownloader *p_sender, QListWidget *p_listWidget,
                                               const QList<qobuz::TrackItemData> &p_list);
    QList<bugs::FilterOptData> getFilterOptions_myList();

    void movePage_albumAllView(const qobuz::PageInfo_AlbumAllView &p_pageInfo);
    void movePage_playlistAllView(const qobuz::PageInfo_PlaylistAllView &p_pageInfo);
    void movePage_trackAllView(const qobuz::PageInfo_TrackAllView &p_pageInfo);
    // Nothing for an empty id, or an empty id list.
    void movePage_albumDetail_byId(const QString &p_albumId);
    void movePage_artistDetail_ofFirstArtist(const QList<int> &p_artistIds, const QList<QString> &p_artistNames);

    // Clicks on tiles and rows; each checks the login, the list forms the index too.
    void proc_clicked_itemAlbum(const QList<qobuz::AlbumItemData> &p_list, tidal::AbstractItem::ClickMode p_clickMode,
                                int p_index, int p_section);
    void proc_clicked_albumInList(const QList<qobuz::AlbumItemData> &p_list,
                                  tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode, int p_index, int p_section);
    void proc_clicked_itemArtist(const QList<qobuz::ArtistItemData> &p_list,
                                 tidal::AbstractItem::ClickMode p_clickMode, int p_index, int p_section);
    void proc_clicked_artist(const qobuz::ArtistItemData &p_data, tidal::AbstractItem::ClickMode p_clickMode,
                             int p_index, int p_section);
    void proc_clicked_itemPlaylist(const QList<qobuz::PlaylistItemData> &p_list,
                                   tidal::AbstractItem::ClickMode p_clickMode, int p_index, int p_section);
    void proc_clicked_playlist(const qobuz::PlaylistItemData &p_data, tidal::AbstractItem::ClickMode p_clickMode,
                               int p_index, int p_section);
    void proc_clicked_itemVideo(const QList<qobuz::VideoItemData> &p_list, tidal::AbstractItem::ClickMode p_clickMode,
                                int p_index, int p_section);
    void proc_clicked_trackInList(const QList<qobuz::TrackItemData> &p_list, const QJsonArray &p_tracks,
                                  tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode, int p_index, int p_section);

    // "More" menu choices.
    void proc_optMore_albumInList(const QList<qobuz::AlbumItemData> &p_list, int p_index,
                                  OptMoreTypes::ClickMode p_clickMode);
    void proc_optMore_album(const qobuz::AlbumItemData &p_data, OptMoreTypes::ClickMode p_clickMode);
    void proc_optMore_artistInList(const QList<qobuz::ArtistItemData> &p_list, int p_index,
                                   OptMoreTypes::ClickMode p_clickMode);
    void proc_optMore_artist(const qobuz::ArtistItemData &p_data, OptMoreTypes::ClickMode p_clickMode);
    void proc_optMore_playlistInList(const QList<qobuz::PlaylistItemData> &p_list, int p_index, int p_section,
                                     OptMoreTypes::ClickMode p_clickMode);
    void proc_optMore_playlist(const qobuz::PlaylistItemData &p_data, int p_index, int p_section,
                               OptMoreTypes::ClickMode p_clickMode);
    void proc_optMore_trackInList(const QList<qobuz::TrackItemData> &p_list, const QJsonArray &p_tracks, int p_index,
                                  OptMoreTypes::ClickMode p_clickMode);
    void proc_optMore_videoInList(const QList<qobuz::VideoItemData> &p_list, int p_index,
                                  OptMoreTypes::ClickMode p_clickMode);

    // Detail-header buttons (no login check). Adding and removing a
    // favourite both send the toggle; the new mark is the page's, through
    // proc_favoriteToggled, once Qobuz accepted it; a refusal is a toast.
    void proc_detailInfo_album(const QString &p_albumId, const QJsonArray &p_tracks, int p_section,
                               AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode);
    // The same for the album the page shows, whose menu header then shows it.
    void proc_detailInfo_album(const qobuz::AlbumItemData &p_data, const QJsonArray &p_tracks, int p_section,
                               AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode);
    void proc_detailInfo_artist(const qobuz::ArtistItemData &p_data, const QJsonArray &p_tracks, int p_section,
                                AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode);
    void proc_detailInfo_playlist(const qobuz::PlaylistItemData &p_data, const QJsonArray &p_tracks, int p_section,
                                  AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode);

public slots:
    // Hooks of the pages; empty here.
    virtual void slot_applyResult_playlists(QList<qobuz::PlaylistItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_tracks(QList<qobuz::TrackItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_albums(QList<qobuz::AlbumItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_artists(QList<qobuz::ArtistItemData>, bool) {}
    virtual void slot_applyResult_videos(QList<qobuz::VideoItemData>, bool) {}
    virtual void slot_applyResult_items_of_playlist(QList<qobuz::TrackItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myCreatedPlaylists(QList<qobuz::PlaylistItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myFavoritePlaylists(QList<qobuz::PlaylistItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myFavoriteAlbums(QList<qobuz::AlbumItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myFavoriteTracks(QList<qobuz::TrackItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myFavoriteArtists(QList<qobuz::ArtistItemData>, bool) {}
    virtual void slot_applyResult_myFavoriteVideos(QList<qobuz::VideoItemData>, bool) {}
    virtual void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemArtist(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemVideo(tidal::AbstractItem::ClickMode) {}
    virtual void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode) {}
    virtual void slot_detailInfo_btnClicked(AbstractImageDetailInfo_forQobuz::BtnClickMode) {}
    virtual void slot_clickedItemTrack_inList(int, tidal::AbstractTidalTrackDelegate::ClickMode) {}
    virtual void slot_clickedItemAlbum_inList(int, tidal::AbstractTidalTrackDelegate::ClickMode) {}
    virtual void slot_thumbnailDownloaded_fotListWidget_track() {}

    void slot_clickBtnLogin_toShowDialog();
    virtual void slot_acceptedDialogLogin();
    bool is_qobuz_logined();
    void showNeededLoginQobuz();
    void slot_cannotLirkPlay(QString errorMsg);
    // p_flagOk: Qobuz accepted the add.
    void slot_done_addPlaylist(bool p_flagOk);
    void slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id);
    void slot_add_choosePlaylist_forAlbum(QString playlist_uuid_target, QString album_id);
    void slot_add_choosePlaylist_forPlaylist(QString playlist_uuid_target, QString playlist_uuid);

protected:
    // Called before a delete chosen in the "more" menu: {section, index, id}.
    virtual void proc_preDelete(QJsonObject) {}
    // The delete of that playlist ended; p_flagOk: Qobuz deleted it.
    virtual void proc_deleteDone(QJsonObject, bool) {}
    // Qobuz accepted a header's favourite toggle of the item ("album",
    // "artist", "playlist"); p_reply is its answer.
    virtual void proc_favoriteToggled(const QString &, const QString &, const QJsonObject &) {}

    // A new client, child of the page, whose add completion comes to slot_done_addPlaylist.
    ProcCommon *newAddClient();

    // A page's load of its item. The clients made for it carry its
    // generation, and a reply of an earlier load (another album, artist or
    // playlist) is dropped: it never fills the item shown now.
    void beginNewLoad() { loadGuard.dropAll(); }
    ProcCommon *newLoadClient();
    // True for a reply of the current load, or a call without a sender.
    bool isReplyOfCurrentLoad(QObject *p_sender) const;

    // Emits signal_clickedMovePage with p_data and "pageCode" p_pageCode.
    void movePage_withData(QJsonObject p_data, const QString &p_pageCode);

private:
    bool checkLogin();
    bool checkLoginAndIndex(int p_size, int p_index);
    ProcLirkPlay_withQobuz *newPlayClient();
    template <typename Item, typename Record>
    void createTiles(const QList<Record> &p_list, tidal::AbstractItem::ImageSizeMode p_sizeMode, QLayout *p_layout,
                     int p_startIndex, int p_section, const char *p_slot, int p_noDataKind);
    void toggleFavorite(const QString &p_type, const QString &p_id);
    void playFromHeader(const QJsonArray &p_tracks, AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode);
    void addRows(QListWidget *p_listWidget, const QList<QJsonObject> &p_rows, const QStringList &p_images,
                 int p_startIndex, int p_section, bool p_fixHeight);

    StaleReplyGuard loadGuard;
};

} // namespace qobuz
