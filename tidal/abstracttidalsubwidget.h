#pragma once
// Base of every TIDAL page, on the common sub-page base: the login check of
// every click, the panel of a logged-out user, the fillers that turn
// records into tiles and track rows with their covers, "View All"
// navigation, and adding an item to one of the member's own playlists.
// Pages override the result and click slots they use; every default is
// empty.
#include "core/stalereplyguard.h"
#include "service/abstractitem.h"
#include "service/records/tidal/albumitemdata.h"
#include "service/records/tidal/artistitemdata.h"
#include "tidal/dialog_chooseplaylist_fortidal.h"
#include "tidal/lirksessioninfo_fortidal.h"
#include "service/records/tidal/playlistitemdata.h"
#include "service/records/tidal/trackitemdata.h"
#include "service/records/tidal/videoitemdata.h"
#include "widget/abstractcommonsubwidget.h"
#include "widget/abstractimagedetailinfo.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"
#include "widget/filteroptdata.h"
#include "widget/optmoretypes.h"

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QVariant>

class QLayout;
class QListWidget;
class QPushButton;

namespace tidal {

class ProcCommon;
class ProcLirkPlay_withTidal;

class AbstractTidalSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    // What a page may need to act at once when one of its items is deleted.
    struct PreDeleteInfo {
        int section = 0;
        int index = 0;
        QString id;
    };

    // A "View All" target: the path the list page requests and its title.
    struct PageParam {
        QString api_subPath;
        QString pathTitle;
    };

    AbstractTidalSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);

    QWidget *createWidget_needLogin();
    static QList<bugs::FilterOptData> getList_filterOptData();

public slots:
    virtual void slot_applyResult_playlists(QList<tidal::PlaylistItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_tracks(QList<tidal::TrackItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_albums(QList<tidal::AlbumItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_artists(QList<tidal::ArtistItemData>, bool) {}
    virtual void slot_applyResult_videos(QList<tidal::VideoItemData>, bool) {}
    virtual void slot_applyResult_items_of_playlist(QList<tidal::TrackItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myCreatedPlaylists(QList<tidal::PlaylistItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myFavoritePlaylists(QList<tidal::PlaylistItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myFavoriteAlbums(QList<tidal::AlbumItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myFavoriteTracks(QList<tidal::TrackItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_myFavoriteArtists(QList<tidal::ArtistItemData>, bool) {}
    virtual void slot_applyResult_myFavoriteVideos(QList<tidal::VideoItemData>, bool) {}
    virtual void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemArtist(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemVideo(tidal::AbstractItem::ClickMode) {}
    virtual void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode) {}
    virtual void slot_clickedItemTrack_inList(int, tidal::AbstractTidalTrackDelegate::ClickMode) {}
    virtual void slot_thumbnailDownloaded_fotListWidget_track() {}
    virtual void slot_acceptedDialogLogin();

    void slot_clickBtnLogin_toShowDialog();
    void slot_dialogLogin_acceptedAuthCode();
    void slot_getToken(bool flagSuccess, QString errorMsg);
    void slot_completeReq_getSessionInfo(QString errorMsg, QJsonObject jsonObj_session);
    void slot_completeReq_getSubscription(QString errorMsg, QJsonObject jsonObj_subscription);
    void slot_completeReq_get_session_info(tidal::LirkSessionInfo_forTidal sessionInfo);
    bool is_tidal_logined();
    void showNeededLoginTidal();

protected:
    virtual void proc_preDelete(PreDeleteInfo) {}
    // TIDAL has answered the delete that proc_preDelete announced.
    virtual void proc_deleteDone(PreDeleteInfo, bool) {}

    // A page's load of its item. The clients made for it carry its
    // generation, and a reply of an earlier load (another album, another
    // playlist) is dropped: it never fills the item shown now.
    void beginNewLoad() { loadGuard.dropAll(); }
    ProcCommon *newLoadClient();
    // True for a reply of the current load, or a call without a sender.
    bool isReplyOfCurrentLoad(QObject *p_sender) const;

    void createList_itemAlbum(const QList<AlbumItemData> &p_list, AbstractItem::ImageSizeMode p_size,
                              QLayout *p_layout, int p_start, int p_section);
    void createList_itemArtist(const QList<ArtistItemData> &p_list, AbstractItem::ImageSizeMode p_size,
                               QLayout *p_layout, int p_start, int p_section);
    void createList_itemPlaylist(const QList<PlaylistItemData> &p_list, AbstractItem::ImageSizeMode p_size,
                                 QLayout *p_layout, int p_start, int p_section);
    void createList_itemVideo(const QList<VideoItemData> &p_list, AbstractItem::ImageSizeMode p_size,
                              QLayout *p_layout, int p_start, int p_section);

    // Rows with the default cover; rows naming a cover fetch it into
    // slot_thumbnailDownloaded_fotListWidget_track.
    void fillTrackListWidget(const QList<TrackItemData> &p_list, QListWidget *p_listWidget, int p_start,
                             int p_section, bool p_fixHeight);
    // Album rows show no cover.
    void fillAlbumTrackListWidget(const QList<TrackItemData> &p_list, QListWidget *p_listWidget, bool p_fixHeight);
    void applyThumbnail_forTrackList(QObject *p_downloader, QListWidget *p_listWidget,
                                     const QList<TrackItemData> &p_list);

    void movePage_albumAllView(const PageParam &p_param);
    void movePage_playlistAllView(const PageParam &p_param);
    void movePage_trackAllView(const PageParam &p_param);
    void movePage_videoAllView(const PageParam &p_param);
    // A genre or mood to its page: {"pageCode", "name", "path"}.
    void movePage_namedPath(const QString &p_pageCode, const QString &p_name, const QString &p_path);
    void movePage_artistDetail_ofFirstArtist(const QList<int> &p_artistIds, const QStringList &p_artistNames);

    void showDialog_choosePlaylist(const QVariant &p_key, Dialog_ChoosePlaylist_forTidal::ItemType_forAddCollection p_type);

    // Tile clicks. They check the login first, the list forms then the
    // index; an index outside the list does nothing.
    void proc_clickedItemAlbum(const QList<AlbumItemData> &p_list, AbstractItem::ClickMode p_clickMode, int p_index,
                               int p_section);
    void proc_clickedItemArtist(const QList<ArtistItemData> &p_list, AbstractItem::ClickMode p_clickMode, int p_index,
                                int p_section);
    void proc_clickedItemArtist(const ArtistItemData &p_data, AbstractItem::ClickMode p_clickMode, int p_index,
                                int p_section);
    void proc_clickedItemPlaylist(const QList<PlaylistItemData> &p_list, AbstractItem::ClickMode p_clickMode,
                                  int p_index, int p_section);
    void proc_clickedItemPlaylist(const PlaylistItemData &p_data, AbstractItem::ClickMode p_clickMode, int p_index,
                                  int p_section);
    void proc_clickedItemVideo(const QList<VideoItemData> &p_list, AbstractItem::ClickMode p_clickMode, int p_index,
                               int p_section);
    // A click in a track row; p_jsonArr holds the rows' API objects.
    void proc_clickedItemTrack_inList(const QList<TrackItemData> &p_list, const QJsonArray &p_jsonArr,
                                      AbstractTidalTrackDelegate::ClickMode p_clickMode, int p_index, int p_section);

    // Choices of an item's "more" menu. The list forms check the login and
    // the index; the record forms serve a detail page's own item.
    void proc_optMorePopup_album(const QList<AlbumItemData> &p_list, int p_index, OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_album(const AlbumItemData &p_data, OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_artist(const QList<ArtistItemData> &p_list, int p_index,
                                  OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_artist(const ArtistItemData &p_data, OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_playlist(const QList<PlaylistItemData> &p_list, int p_index, int p_section,
                                    OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_playlist(const PlaylistItemData &p_data, int p_index, int p_section,
                                    OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_track(const QList<TrackItemData> &p_list, const QJsonArray &p_jsonArr, int p_index,
                                 OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_track(const TrackItemData &p_data, const QJsonArray &p_jsonArr, int p_index,
                                 OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_video(const QList<VideoItemData> &p_list, int p_index, OptMoreTypes::ClickMode p_clickMode);

    // Buttons of a detail page's header; nothing happens while the page's
    // item has no key. p_jsonArr is what PlayAll and PlayShuffle play.
    void proc_detailInfo_btnClicked_album(const AlbumItemData &p_data, const QJsonArray &p_jsonArr, int p_section,
                                          AbstractImageDetailInfo::BtnClickMode p_clickMode);
    void proc_detailInfo_btnClicked_artist(const ArtistItemData &p_data, const QJsonArray &p_jsonArr, int p_section,
                                           AbstractImageDetailInfo::BtnClickMode p_clickMode);
    void proc_detailInfo_btnClicked_playlist(const PlaylistItemData &p_data, const QJsonArray &p_jsonArr,
                                             int p_section, AbstractImageDetailInfo::BtnClickMode p_clickMode);

private slots:
    void slot_cannotLirkPlay(QString errorMsg);
    void slot_done_addPlaylist(bool p_flagSuccess);
    void slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id);
    void slot_add_choosePlaylist_forAlbum(QString playlist_uuid_target, int album_id);
    void slot_add_choosePlaylist_forPlaylist(QString playlist_uuid_target, QString playlist_uuid);

private:
    // Tiles of one kind: created, connected to p_slot, filled; the first
    // empty page shows the kind's message instead.
    template <typename Item, typename Record>
    void createTiles(const QList<Record> &p_list, AbstractItem::ImageSizeMode p_size, QLayout *p_layout, int p_start,
                     int p_section, const char *p_slot, int p_noDataKind);
    void emitAllView(const PageParam &p_param, const QString &p_pageCode);
    // The item's own JSON form with "pageCode" added, to the router.
    void movePage_withData(QJsonObject p_data, const QString &p_pageCode);
    // Not logged in: the login toast. Then whether p_index is in the list.
    bool checkLoginAndIndex(int p_size, int p_index);
    bool checkLogin();
    // A play client whose refusals ("Please turn on the power.") are shown.
    ProcLirkPlay_withTidal *newPlayClient();
    // PlayAll and PlayShuffle of a detail header, from the first track.
    void playAllFromHeader(const QJsonArray &p_jsonArr, AbstractImageDetailInfo::BtnClickMode p_clickMode);
    // Adds or removes a favourite. Only once TIDAL accepted it does a
    // header of p_header's kind that shows the item change its mark; a
    // refusal is told.
    template <typename Key>
    void changeFavorite(bool p_flagAdd, Key p_key, void (ProcCommon::*p_add)(Key), void (ProcCommon::*p_delete)(Key),
                        const QMetaObject *p_header);
    void markFavorite_inHeaders(const QMetaObject *p_header, const QString &p_key, bool p_flagFavorite);
    ProcCommon *newAddClient();
    ProcCommon *newLoginClient();
    // The device gets the session, the genre and mood lists are asked for,
    // and the section opens its home.
    void finishLogin(const LirkSessionInfo_forTidal &p_session);
    void endLoginChain();

    // The login chain refreshes the token at most once.
    bool flagChainRefreshed = false;
    StaleReplyGuard loadGuard;
    QPointer<QPushButton> btn_login;
};

} // namespace tidal
