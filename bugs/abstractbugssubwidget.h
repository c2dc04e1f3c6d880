#pragma once
// Base of every Bugs page, on the common sub-page base. A page shows a
// login panel while no Bugs login is held and its own body once one is;
// the base runs the Bugs login and logout, turns Bugs records into tiles
// and rows with their covers, and answers every click, header button,
// "more" choice and like of them. Pages override the hooks they use.
//
// Replies that a page waits for come through clients made by
// newBugsClient(): a reply that reaches the page after the login gate
// removed or rebuilt its body is dropped (isReplyForBody).
#include "service/records/bugs/albumitemdata.h"
#include "service/records/bugs/artistitemdata.h"
#include "bugs/favoriteupdatedata.h"
#include "service/records/bugs/myalbumitemdata.h"
#include "bugs/pageinfo_pdalbumallview.h"
#include "bugs/pageinfo_trackallview.h"
#include "service/records/bugs/pd_albumitemdata.h"
#include "service/records/bugs/trackitemdata.h"
#include "service/records/bugs/videoitemdata.h"
#include "service/abstractitem.h"
#include "widget/abstractcommonsubwidget.h"
#include "widget/abstractimagedetailinfo.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"
#include "widget/optmoretypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>

class QLayout;
class QListWidget;
class QPushButton;

namespace bugs {

class ProcBugsAPI;
class ProcLirkAPI_withBugs;

class AbstractBugsSubWidget : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    AbstractBugsSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);

    // Scrolls back to the top, then setActivePage_bugs.
    void setActivePage() override;

    // The activation behind the login gate; pages begin theirs with
    // passLoginGate().
    virtual void setActivePage_bugs();

public slots:
    virtual void slot_btnClicked_playAll() {}
    virtual void slot_btnClicked_playShuffle() {}

    virtual void slot_applyResult_tracks(QList<bugs::TrackItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_albums(QList<bugs::AlbumItemData>, bool) {}
    virtual void slot_applyResult_artists(QList<bugs::ArtistItemData>, bool) {}
    virtual void slot_applyResult_videos(QList<bugs::VideoItemData>, QJsonArray, bool) {}
    virtual void slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData>, bool) {}
    virtual void slot_applyResult_my_albums(QList<bugs::MyAlbumItemData>, bool) {}

    virtual void slot_clickedItemTrackSqure(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemVideo(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemMyAlbum(tidal::AbstractItem::ClickMode) {}
    virtual void slot_clickedItemArtist(tidal::AbstractItem::ClickMode) {}

    virtual void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode) {}
    virtual void slot_clickedItemTrack_inList(int, tidal::AbstractTidalTrackDelegate::ClickMode) {}
    // A row cover has come; the sender is its FileDownloader.
    virtual void slot_thumbnailDownloaded_fotListWidget_delegate() {}
    // A like change {"section", "index", "likes_yn"} to apply.
    virtual void slot_completedReg_favorite_track(QJsonObject) {}

    void slot_clickBtnLogin_toShowDialog();
    void slot_clickBtnLogout();
    void slot_dialogLogin_acceptedAuthCode();
    void slot_getToken(bool flagSuccess, QString errorMsg);
    void slot_completeReq_getMemberInfo(QString errorMsg, QJsonObject jsonObj_member, QJsonObject jsonObj_product);

protected:
    // The page's body; the base's is one empty widget.
    virtual void setUIControl();

    // A like change of the page's own records and rows, made before the
    // service answers and again, with the old state, when it refuses. A
    // hook finds the record by section and index and should check that
    // its id is still data_id: the list may have been reloaded since.
    virtual void updateFavorite_track(const bugs::ItemPositionData &) {}
    virtual void updateFavorite_album(const bugs::ItemPositionData &) {}
    virtual void updateFavorite_pd_album(const bugs::ItemPositionData &) {}
    virtual void updateFavorite_artist(const bugs::ItemPositionData &) {}

    // A like change onto the record at its index, when that record is still
    // the item changed (the list may have been reloaded); a track's row,
    // when given, is repainted with it. True when applied.
    static bool applyLike_track(QList<bugs::TrackItemData> &p_list, QListWidget *p_listWidget,
                                const bugs::ItemPositionData &p_position);
    static bool applyLike_album(QList<bugs::AlbumItemData> &p_list, const bugs::ItemPositionData &p_position);
    static bool applyLike_pdAlbum(QList<bugs::PD_AlbumItemData> &p_list, const bugs::ItemPositionData &p_position);
    static bool applyLike_artist(QList<bugs::ArtistItemData> &p_list, QListWidget *p_listWidget,
                                 const bugs::ItemPositionData &p_position);

    // The gate every activation passes: logged in, the body is built once
    // (setUIControl) in place of the panel; logged out, the panel comes
    // back. What the body added to the title box (its title, tab bars) goes
    // with it. True while logged in.
    bool passLoginGate();
    bool flagUiBuilt = false;

    // A Bugs client, child of the page, for a request whose reply the page
    // waits for; "section" is set on it for the result slots.
    ProcBugsAPI *newBugsClient(int p_section = 0);
    // False for a reply of a body the gate has since removed or rebuilt.
    bool isReplyForBody(const QObject *p_sender) const;
    // The section a result slot's client or downloader carries.
    static int sectionOf(const QObject *p_sender);

    // ---- builders --------------------------------------------------------
    // Tiles numbered from p_start; an empty first page (p_start 0) shows the
    // kind's 60-pixel "no data" line, a later empty page adds nothing.
    void fillTiles_albums(const QList<bugs::AlbumItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_size,
                          QLayout *p_layout, int p_start, int p_section);
    void fillTiles_artists(const QList<bugs::ArtistItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_size,
                           QLayout *p_layout, int p_start, int p_section);
    void fillTiles_myAlbums(const QList<bugs::MyAlbumItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_size,
                            QLayout *p_layout, int p_start, int p_section);
    void fillTiles_pdAlbums(const QList<bugs::PD_AlbumItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_size,
                            QLayout *p_layout, int p_start, int p_section);
    void fillTiles_videos(const QList<bugs::VideoItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_size,
                          QLayout *p_layout, int p_start, int p_section);
    // Numbered from 0; no record shows the "no data" line.
    void fillTiles_trackSquares(const QList<bugs::TrackItemData> &p_list, tidal::AbstractItem::ImageSizeMode p_size,
                                QLayout *p_layout, int p_section);
    // Rows after the p_start shown, 70 pixels each; their covers come to
    // slot_thumbnailDownloaded_fotListWidget_delegate. No row at all hides
    // the list.
    void fillListWidget_tracks(const QList<bugs::TrackItemData> &p_list, QListWidget *p_listWidget, int p_start,
                               int p_section, bool p_flagAdjustHeight);
    void fillListWidget_artists(const QList<bugs::ArtistItemData> &p_list, QListWidget *p_listWidget, int p_start,
                                int p_section, bool p_flagAdjustHeight);
    // Album rows show no cover.
    void fillListWidget_albumTracks(const QList<bugs::TrackItemData> &p_list, QListWidget *p_listWidget,
                                    bool p_flagAdjustHeight);
    // "Play all" and "Shuffle play" in a 50-pixel bar the caller places.
    QWidget *createPlayAllShuffleBar(bool p_flagPlayAll, bool p_flagShuffle);
    void setUIControl_requestLogin();

    // A fetched row cover into its row, when the body is still there and
    // the row still shows that record; the downloader is released in every
    // case.
    void setListWidgetThumbnail_fromDownloader(QObject *p_downloader, QListWidget *p_listWidget,
                                               const QList<bugs::TrackItemData> &p_list);
    void setListWidgetThumbnail_fromDownloader_artist(QObject *p_downloader, QListWidget *p_listWidget,
                                                      const QList<bugs::ArtistItemData> &p_list);

    // ---- clicks: the login first, then the index ---------------------------
    void proc_clickedItemTrackSqure(const QList<bugs::TrackItemData> &p_list, const QJsonArray &p_jsonArr,
                                    tidal::AbstractItem::ClickMode p_clickMode, int p_index, int p_section);
    void proc_clickedItemAlbum(const QList<bugs::AlbumItemData> &p_list, tidal::AbstractItem::ClickMode p_clickMode,
                               int p_index, int p_section);
    void proc_clickedItemArtist(const QList<bugs::ArtistItemData> &p_list,
                                tidal::AbstractItem::ClickMode p_clickMode, int p_index, int p_section);
    void proc_clickedItemPD_Album(const QList<bugs::PD_AlbumItemData> &p_list,
                                  tidal::AbstractItem::ClickMode p_clickMode, int p_index, int p_section);
    void proc_clickedItemMyAlbum(const QList<bugs::MyAlbumItemData> &p_list,
                                 tidal::AbstractItem::ClickMode p_clickMode, int p_index, int p_section);
    void proc_clickedItemVideo(const QList<bugs::VideoItemData> &p_list, const QJsonArray &p_jsonArr,
                               tidal::AbstractItem::ClickMode p_clickMode, int p_index, int p_section);
    void proc_clickedItemTrack_inList(const QList<bugs::TrackItemData> &p_list, const QJsonArray &p_jsonArr,
                                      tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode, int p_index,
                                      int p_section);
    void proc_clickedItemArtist_inList(const QList<bugs::ArtistItemData> &p_list,
                                       tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode, int p_index,
                                       int p_section);

    // ---- detail headers: nothing while the item has no id ------------------
    void proc_detailInfo_btnClicked_album(const bugs::AlbumItemData &p_data, const QJsonArray &p_jsonArr,
                                          int p_section, AbstractImageDetailInfo::BtnClickMode p_clickMode);
    void proc_detailInfo_btnClicked_artist(const bugs::ArtistItemData &p_data, const QJsonArray &p_jsonArr,
                                           int p_section, AbstractImageDetailInfo::BtnClickMode p_clickMode);
    void proc_detailInfo_btnClicked_pdAlbum(const bugs::PD_AlbumItemData &p_data, const QJsonArray &p_jsonArr,
                                            int p_section, AbstractImageDetailInfo::BtnClickMode p_clickMode);

    // ---- "more" choices; the list forms check the login and the index -----
    void proc_optMorePopup_track(const QList<bugs::TrackItemData> &p_list, const QJsonArray &p_jsonArr, int p_index,
                                 OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_video(const QList<bugs::VideoItemData> &p_list, const QJsonArray &p_jsonArr, int p_index,
                                 OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_album(const QList<bugs::AlbumItemData> &p_list, int p_index,
                                 OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_albumData(const bugs::AlbumItemData &p_data, OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_artist(const QList<bugs::ArtistItemData> &p_list, int p_index,
                                  OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_pdAlbum(const QList<bugs::PD_AlbumItemData> &p_list, int p_index,
                                   OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_pdAlbumData(int p_es_album_id, OptMoreTypes::ClickMode p_clickMode);
    void proc_optMorePopup_myAlbum(const QList<bugs::MyAlbumItemData> &p_list, int p_index,
                                   OptMoreTypes::ClickMode p_clickMode);

    void proc_playAll_tracks(const QJsonArray &p_jsonArr, bool p_flagShuffle);
    void proc_playAll_videos(const QJsonArray &p_jsonArr, bool p_flagShuffle);

    // ---- navigation ------------------------------------------------------
    void movePage_albumDetail(int p_album_id);
    void movePage_artistDetail(int p_artist_id);
    void movePage_artistDetail_first(const QList<int> &p_artistIds);
    void movePage_pdAlbumAllView(const bugs::PageInfo_PDAlbumAllView &p_info);
    void movePage_trackAllView(const bugs::PageInfo_TrackAllView &p_info);
    // p_data with "pageCode" added, to the router.
    void movePage_withData(QJsonObject p_data, const QString &p_pageCode);

private slots:
    void slot_cannotLirkPlay(QString errorMsg);

private:
    enum class LikeKind { Track, Album, PD_Album, Artist };
    // The hook of the kind at once, then the request; a refusal puts the
    // old state back through the same hook and is told.
    void changeLike(LikeKind p_kind, int p_id, bool p_flagLike, int p_section, int p_index);
    void applyLikeHook(LikeKind p_kind, const bugs::ItemPositionData &p_position);
    bool checkLogin();
    bool checkLoginAndIndex(int p_size, int p_index);
    ProcLirkAPI_withBugs *newPlayClient();
    void playTracks(const QJsonArray &p_jsonArr, int p_index, int p_clickMode, bool p_flagShuffle = false);
    void openTrackMenu(const bugs::TrackItemData &p_track, int p_index, int p_section);
    void removeBody();
    void endLoginChain();

    // Bumped whenever the body is built or removed.
    int bodyGeneration = 0;
    // Rows of the title box that were there before the body added its own.
    int titleRowsBeforeBody = 0;
    QPointer<QPushButton> btn_login;
};

} // namespace bugs
