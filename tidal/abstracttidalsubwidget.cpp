/*
 * Gives the TIDAL pages their shared behaviour: filling lists, answering clicks and "more" menus,
 * changing favorites, moving to other pages and logging in. A click arrives with an index and a
 * section, is checked for login and range, and then becomes a play request, a popup, a dialog or a
 * page move. Each request gets a client of its own with the page as parent; clients of list loads
 * are also tagged, so late replies can be told apart. The login steps call one another through
 * signals, share global.user_forTidal and meet in finishLogin() or endLoginChain().
 */
#include "tidal/abstracttidalsubwidget.h"

#include "core/constants.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "login/dialoglogin_fortidal.h"
#include "tidal/convertdata.h"
#include "tidal/itemalbum.h"
#include "tidal/itemartist.h"
#include "tidal/itemplaylist.h"
#include "tidal/itemvideo.h"
#include "service/listrows.h"
#include "service/listthumbnail.h"
#include "service/tilefiller.h"
#include "tidal/proccommon.h"
#include "tidal/proclirkplay_withtidal.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/artistimagedetailinfo.h"
#include "widget/nodata_widget.h"
#include "widget/playlistimagedetailinfo.h"
#include "widget/focusringstyle.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidal {

namespace {

// The code is the position in the list, so the order of the names matters: "LOSSLESS" gives 2. An
// unknown or empty name makes indexOf() return -1, which qMax() lifts to 0, the same code as
// "LOW".
int tidalQualityCode(const QString &p_quality)
{
    const QStringList codes{"LOW", "HIGH", "LOSSLESS", "HI_RES"};
    return qMax(0, codes.indexOf(p_quality));
}

// Works like tidalQualityCode() with the names of the subscription types: "HIFI" gives 2, and an
// unknown type gives 0 as "NORMAL" does.
int tidalSubscriptionCode(const QString &p_type)
{
    const QStringList codes{"NORMAL", "HIGH", "HIFI", "MASTER"};
    return qMax(0, codes.indexOf(p_type));
}

} // namespace

AbstractTidalSubWidget::AbstractTidalSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
}

void AbstractTidalSubWidget::slot_acceptedDialogLogin()
{
    showToastMsg(tr("TIDAL service login was successful."));
}

bool AbstractTidalSubWidget::is_tidal_logined()
{
    return global.user_forTidal.isLogined();
}

void AbstractTidalSubWidget::showNeededLoginTidal()
{
    showToastMsg(tr("     TIDAL account login required.     "));
}

void AbstractTidalSubWidget::slot_cannotLirkPlay(QString errorMsg)
{
    showToastMsg(errorMsg);
}

// The widget is returned without a parent, so the caller has to place it or delete it. btn_login
// is kept as a member because the login chain disables it while it runs.
QWidget *AbstractTidalSubWidget::createWidget_needLogin()
{
    auto *widget = new QWidget();
    widget->setContentsMargins(0, 0, 0, 0);
    auto *vl = new QVBoxLayout(widget);
    vl->setSpacing(0);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setAlignment(Qt::AlignCenter);

    auto *label = new QLabel(tr("You can use it by logging in to your TIDAL account."));
    label->setStyleSheet("font-size: 18px; color: #ffffff;");
    vl->addWidget(label, 0, Qt::AlignCenter);
    vl->addSpacing(30);

    btn_login = new QPushButton(tr("Log in"));
    btn_login->setFixedHeight(40);
    btn_login->setCursor(Qt::PointingHandCursor);
    btn_login->setStyleSheet("font-size:18px; color:#FFFFFF; background-color:#B18658; border-radius:20px; "
                             "padding-left:44px; padding-right:44px;");
    // The ring has the same radius as the button, 20, half of its height of 40, so both have round
    // ends.
    FocusRingStyle::setShapeRadius(btn_login, 20);
    connect(btn_login, SIGNAL(clicked()), this, SLOT(slot_clickBtnLogin_toShowDialog()));
    vl->addWidget(btn_login, 0, Qt::AlignCenter);
    return widget;
}

QList<bugs::FilterOptData> AbstractTidalSubWidget::getList_filterOptData()
{
    // The codes are the ProcCommon order values themselves, which the sort bar hands back and
    // AbstractTidalMyListAll::selectedOrder() compares with DATE.
    return {{ProcCommon::DATE, tr("Date added")}, {ProcCommon::NAME, tr("A-Z")}};
}

// One way to TileFiller for the four kinds of tiles; the kind decides the tile class, the click
// slot and the message for an empty list. The slot is a SLOT() string that Qt resolves at run
// time, so a renamed slot or a changed parameter type is not noticed by the compiler.
template <typename Item, typename Record>
void AbstractTidalSubWidget::createTiles(const QList<Record> &p_list, AbstractItem::ImageSizeMode p_size,
                                         QLayout *p_layout, int p_start, int p_section, const char *p_slot,
                                         int p_noDataKind)
{
    TileFiller::fill<Item>(this, p_slot, p_list, p_size, p_layout, p_start, p_section,
                           static_cast<NoData_Widget::NoData_Message>(p_noDataKind));
}

void AbstractTidalSubWidget::createList_itemAlbum(const QList<AlbumItemData> &p_list,
                                                  AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                  int p_start, int p_section)
{
    createTiles<ItemAlbum>(p_list, p_size, p_layout, p_start, p_section,
                           SLOT(slot_clickedItemAlbum(tidal::AbstractItem::ClickMode)), NoData_Widget::Album_NoData);
}

void AbstractTidalSubWidget::createList_itemArtist(const QList<ArtistItemData> &p_list,
                                                   AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                   int p_start, int p_section)
{
    createTiles<ItemArtist>(p_list, p_size, p_layout, p_start, p_section,
                            SLOT(slot_clickedItemArtist(tidal::AbstractItem::ClickMode)),
                            NoData_Widget::Artist_NoData);
}

void AbstractTidalSubWidget::createList_itemPlaylist(const QList<PlaylistItemData> &p_list,
                                                     AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                     int p_start, int p_section)
{
    createTiles<ItemPlaylist>(p_list, p_size, p_layout, p_start, p_section,
                              SLOT(slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode)),
                              NoData_Widget::Playlist_NoData);
}

void AbstractTidalSubWidget::createList_itemVideo(const QList<VideoItemData> &p_list,
                                                  AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                  int p_start, int p_section)
{
    createTiles<ItemVideo>(p_list, p_size, p_layout, p_start, p_section,
                           SLOT(slot_clickedItemVideo(tidal::AbstractItem::ClickMode)), NoData_Widget::Video_NoData);
}

// Turns each track into a row of its JSON data and its cover address. The slot named here is the
// one in which a page calls applyThumbnail_forTrackList() with the downloader as sender.
void AbstractTidalSubWidget::fillTrackListWidget(const QList<TrackItemData> &p_list, QListWidget *p_listWidget,
                                                 int p_start, int p_section, bool p_fixHeight)
{
    QList<ListRows::Row> rows;
    for (const TrackItemData &track : p_list)
        rows.append({ConvertData::getObjectJson_trackData(track), track.image});
    ListRows::append(p_listWidget, rows, p_start, p_fixHeight, getDefaultThumbnail(), this,
                     SLOT(slot_thumbnailDownloaded_fotListWidget_track()), p_section);
}

// The rows carry an empty cover address, and no default picture, slot or section is passed. The
// start is fixed at 0, so this is meant for a list filled in one go, not page by page.
void AbstractTidalSubWidget::fillAlbumTrackListWidget(const QList<TrackItemData> &p_list, QListWidget *p_listWidget,
                                                      bool p_fixHeight)
{
    QList<ListRows::Row> rows;
    for (const TrackItemData &track : p_list)
        rows.append({ConvertData::getObjectJson_trackData(track), QString()});
    ListRows::append(p_listWidget, rows, 0, p_fixHeight);
}

// The addresses are collected anew in the order of p_list, so p_list must hold the same tracks in
// the same order as the rows of p_listWidget.
void AbstractTidalSubWidget::applyThumbnail_forTrackList(QObject *p_downloader, QListWidget *p_listWidget,
                                                         const QList<TrackItemData> &p_list)
{
    QStringList urls;
    for (const TrackItemData &track : p_list)
        urls << track.image;
    ListThumbnail::apply(p_downloader, p_listWidget, urls);
}

void AbstractTidalSubWidget::emitAllView(const PageParam &p_param, const QString &p_pageCode)
{
    // AbstractTidalListAll::setJsonObject_forData() reads "pathTitle" and "api_subPath" under
    // these very names, so a key has to be changed in both places.
    emit signal_clickedMovePage(QJsonObject{
        {"pathTitle", p_param.pathTitle}, {"api_subPath", p_param.api_subPath}, {KEY_PAGE_CODE, p_pageCode}});
}

void AbstractTidalSubWidget::movePage_albumAllView(const PageParam &p_param)
{
    emitAllView(p_param, PAGECODE_T_ALBUM_ALL_LIST_VIEW);
}

void AbstractTidalSubWidget::movePage_playlistAllView(const PageParam &p_param)
{
    emitAllView(p_param, PAGECODE_T_PLAYLIST_ALL_LIST_VIEW);
}

void AbstractTidalSubWidget::movePage_trackAllView(const PageParam &p_param)
{
    emitAllView(p_param, PAGECODE_T_TRACK_ALL_LIST_VIEW);
}

void AbstractTidalSubWidget::movePage_videoAllView(const PageParam &p_param)
{
    emitAllView(p_param, PAGECODE_T_VIDEO_ALL_LIST_VIEW);
}

void AbstractTidalSubWidget::movePage_namedPath(const QString &p_pageCode, const QString &p_name,
                                                const QString &p_path)
{
    // The keys here are "name" and "path", not those of emitAllView(), so a target page has to
    // read the pair that its own kind of move sends.
    emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, p_pageCode}, {"name", p_name}, {"path", p_path}});
}

// Of several artists the first one is opened: ids 12 and 34 lead to 12. The names are not used,
// and with no id the choice has no effect.
void AbstractTidalSubWidget::movePage_artistDetail_ofFirstArtist(const QList<int> &p_artistIds,
                                                                 const QStringList &)
{
    if (p_artistIds.isEmpty())
        return;
    // Just the id is filled in; the other fields keep their defaults, so the detail page has to
    // fetch the rest by id.
    ArtistItemData artist;
    artist.id = p_artistIds.first();
    QJsonObject page = ConvertData::getObjectJson_artistData(artist);
    page.insert(KEY_PAGE_CODE, PAGECODE_T_ARTIST_DETAIL);
    emit signal_clickedMovePage(page);
}

// p_key is a number for a track or an album and a uuid text for a playlist, and p_type has to
// match it.
void AbstractTidalSubWidget::showDialog_choosePlaylist(const QVariant &p_key,
                                                       Dialog_ChoosePlaylist_forTidal::ItemType_forAddCollection p_type)
{
    auto *dialog = new Dialog_ChoosePlaylist_forTidal(this);
    dialog->setData(p_key, p_type);
    connect(dialog, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forTrack, this,
            &AbstractTidalSubWidget::slot_add_choosePlaylist_forTrack);
    connect(dialog, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forAlbum, this,
            &AbstractTidalSubWidget::slot_add_choosePlaylist_forAlbum);
    connect(dialog, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forPlaylist, this,
            &AbstractTidalSubWidget::slot_add_choosePlaylist_forPlaylist);
    // exec() returns only after the dialog is closed, so the signals have to be connected before
    // it.
    dialog->exec();
}

// The tag ties the client to the load that is current now, so beginNewLoad() has to come first
// when a list starts over. The following pages of the same list just take another client.
ProcCommon *AbstractTidalSubWidget::newLoadClient()
{
    auto *proc = new ProcCommon(this);
    loadGuard.tag(proc);
    return proc;
}

bool AbstractTidalSubWidget::isReplyOfCurrentLoad(QObject *p_sender) const
{
    // A null sender means that the slot was called directly and not by a client's signal; such a
    // call is accepted.
    return !p_sender || loadGuard.isCurrent(p_sender);
}

// These clients carry no load tag: the result of adding to a playlist is told even when the page
// has started a new load in the meantime.
ProcCommon *AbstractTidalSubWidget::newAddClient()
{
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_add_items_in_myPlaylist, this, &AbstractTidalSubWidget::slot_done_addPlaylist);
    return proc;
}

void AbstractTidalSubWidget::slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id)
{
    newAddClient()->request_add_track_in_myPlaylist(playlist_uuid_target, track_id);
}

void AbstractTidalSubWidget::slot_add_choosePlaylist_forAlbum(QString playlist_uuid_target, int album_id)
{
    newAddClient()->request_add_album_in_myPlaylist(playlist_uuid_target, album_id);
}

void AbstractTidalSubWidget::slot_add_choosePlaylist_forPlaylist(QString playlist_uuid_target, QString playlist_uuid)
{
    newAddClient()->request_add_playlist_in_myPlaylist(playlist_uuid_target, playlist_uuid);
}

void AbstractTidalSubWidget::slot_done_addPlaylist(bool p_flagSuccess)
{
    // Told only once TIDAL has answered.
    showToastMsg(p_flagSuccess ? tr("Added to playlist.") : tr("The tracks could not be added to the playlist."));
}

// ---- clicks, "more" menus and header buttons -----------------------------

namespace {
using OptClick = OptMoreTypes::ClickMode;

// The choices that queue an album, a playlist or a video.
bool tidalIsQueueChoice(OptClick p_clickMode)
{
    return p_clickMode == OptMoreTypes::Play_RightNow || p_clickMode == OptMoreTypes::SubMenu_QueueAdd_Last
           || p_clickMode == OptMoreTypes::SubMenu_QueueAdd_Empty
           || p_clickMode == OptMoreTypes::SubMenu_QueueAdd_CurrNext;
}

// The choices that queue tracks from a row.
bool tidalIsTrackPlayChoice(OptClick p_clickMode)
{
    // The range test rests on the order of the enum: every value from SubMenu_Play_FromHere to
    // SubMenu_QueueAdd_CurrNext_OnlyOne counts as a play choice, and so would a new one put
    // between them.
    return p_clickMode == OptMoreTypes::Play_RightNow
           || (p_clickMode >= OptMoreTypes::SubMenu_Play_FromHere
               && p_clickMode <= OptMoreTypes::SubMenu_QueueAdd_CurrNext_OnlyOne);
}

bool tidalIsFavoriteChoice(OptClick p_clickMode)
{
    return p_clickMode == OptMoreTypes::Add_Favorite || p_clickMode == OptMoreTypes::Delete_Favorite;
}

// Adding and deleting are two modes of the button, so after this test the callers compare with
// Favorite_toAdd to get the direction.
bool tidalIsFavoriteButton(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    return p_clickMode == AbstractImageDetailInfo::Favorite_toAdd
           || p_clickMode == AbstractImageDetailInfo::Favorite_toDelete;
}
} // namespace

// A refusal also shows the login message, so callers can simply return.
bool AbstractTidalSubWidget::checkLogin()
{
    if (is_tidal_logined())
        return true;
    showNeededLoginTidal();
    return false;
}

bool AbstractTidalSubWidget::checkLoginAndIndex(int p_size, int p_index)
{
    // The login is tested first: without one the user sees the login message and the index is not
    // looked at. A negative result of checkIndex() stops the click.
    return checkLogin() && checkIndex(p_size, p_index) >= 0;
}

// Each play request gets a new client, owned by the page as its parent. A refusal is shown as a
// message by slot_cannotLirkPlay(), so callers connect nothing for it.
ProcLirkPlay_withTidal *AbstractTidalSubWidget::newPlayClient()
{
    auto *play = new ProcLirkPlay_withTidal(this);
    connect(play, &AbstractProcLirkPlay::signal_cannotLirkPlay, this, &AbstractTidalSubWidget::slot_cannotLirkPlay);
    return play;
}

// The data is taken by value, so the page code goes into a copy and the caller's object stays as
// it was. A page code already in the data is replaced.
void AbstractTidalSubWidget::movePage_withData(QJsonObject p_data, const QString &p_pageCode)
{
    p_data.insert(KEY_PAGE_CODE, p_pageCode);
    emit signal_clickedMovePage(p_data);
}

// Serves number ids and uuid texts with one body: the caller passes the add and the delete request
// as member pointers, and p_flagAdd picks the one to call. p_header is the class of the detail
// header that shows this kind of item, or null when none is to be marked. The heart in the header
// changes after the service has agreed, not at the click.
template <typename Key>
void AbstractTidalSubWidget::changeFavorite(bool p_flagAdd, Key p_key, void (ProcCommon::*p_add)(Key),
                                            void (ProcCommon::*p_delete)(Key), const QMetaObject *p_header)
{
    auto *proc = new ProcCommon(this);
    // The key is turned into text so that one comparison in markFavorite_inHeaders() serves both
    // types; the number 42 becomes "42".
    const QString key = QVariant::fromValue(p_key).toString();
    // With the page as context object Qt drops the connection when the page is destroyed, so the
    // captured pointer is not used after that. The key and the direction are captured as copies
    // because the reply comes after this method has returned.
    connect(proc, &ProcCommon::completeReq_changeFavorite, this, [this, p_flagAdd, key, p_header](int, bool p_ok) {
        if (p_ok)
            markFavorite_inHeaders(p_header, key, p_flagAdd);
        else
            showToastMsg(tr("Unable to change the Favorites."));
    });
    (proc->*(p_flagAdd ? p_add : p_delete))(p_key);
}

void AbstractTidalSubWidget::markFavorite_inHeaders(const QMetaObject *p_header, const QString &p_key,
                                                    bool p_flagFavorite)
{
    if (!p_header)
        return;
    // findChildren() searches the whole tree below the page, so a header is found at any depth,
    // and a page without one is left as it is.
    for (AbstractImageDetailInfo *header : findChildren<AbstractImageDetailInfo *>()) {
        // Both tests are needed: an album and an artist may have the same number, and then the id
        // alone would mark the wrong header.
        if (header->metaObject()->inherits(p_header) && header->getItemId().toString() == p_key)
            header->setFavorite(p_flagFavorite);
    }
}

void AbstractTidalSubWidget::proc_clickedItemAlbum(const QList<AlbumItemData> &p_list,
                                                   AbstractItem::ClickMode p_clickMode, int p_index, int p_section)
{
    // Rows and tiles keep the index they were made with, so it is checked against the list before
    // at() is called, which needs a valid position.
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const AlbumItemData &album = p_list.at(p_index);
    // A click on the box opens the detail page, the play button queues the album at once, and the
    // "more" button opens a menu. The menu gets index and section because its choice comes back
    // later with nothing else to find the record by.
    if (p_clickMode == AbstractItem::AllBox)
        movePage_withData(ConvertData::getObjectJson_albumData(album), PAGECODE_T_ALBUM_DETAIL);
    else if (p_clickMode == AbstractItem::PlayBtn)
        newPlayClient()->requestPlay_byAlbum(album.id, OptMoreTypes::Play_RightNow);
    else if (p_clickMode == AbstractItem::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Tidal_Album, ConvertData::get_optHeaderData_ofAlbum(album), p_index,
                             p_section, false);
}

void AbstractTidalSubWidget::proc_clickedItemArtist(const QList<ArtistItemData> &p_list,
                                                    AbstractItem::ClickMode p_clickMode, int p_index, int p_section)
{
    // After the index check the work is left to the overload for a single record, which pages can
    // also call when they hold one artist without a list.
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_clickedItemArtist(p_list.at(p_index), p_clickMode, p_index, p_section);
}

void AbstractTidalSubWidget::proc_clickedItemArtist(const ArtistItemData &p_data, AbstractItem::ClickMode p_clickMode,
                                                    int p_index, int p_section)
{
    // Tested again because this overload can be reached without the list version; for a call from
    // there the second test simply passes.
    if (!checkLogin())
        return;
    // An artist tile answers to the box and the "more" button; a play click has no effect here.
    if (p_clickMode == AbstractItem::AllBox)
        movePage_withData(ConvertData::getObjectJson_artistData(p_data), PAGECODE_T_ARTIST_DETAIL);
    else if (p_clickMode == AbstractItem::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Tidal_Artist, ConvertData::get_optHeaderData_ofArtist(p_data),
                             p_index, p_section, false);
}

void AbstractTidalSubWidget::proc_clickedItemPlaylist(const QList<PlaylistItemData> &p_list,
                                                      AbstractItem::ClickMode p_clickMode, int p_index, int p_section)
{
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_clickedItemPlaylist(p_list.at(p_index), p_clickMode, p_index, p_section);
}

void AbstractTidalSubWidget::proc_clickedItemPlaylist(const PlaylistItemData &p_data,
                                                      AbstractItem::ClickMode p_clickMode, int p_index, int p_section)
{
    if (!checkLogin())
        return;
    if (p_clickMode == AbstractItem::AllBox) {
        // A playlist made by the user has a detail page of its own, and the flag in the record
        // decides between the two.
        movePage_withData(ConvertData::getObjectJson_playlistData(p_data),
                          p_data.flagCreatedByUser ? PAGECODE_T_MY_COLLECTION_PLAYLIST_DETAIL
                                                   : PAGECODE_T_PLAYLIST_DETAIL);
    } else if (p_clickMode == AbstractItem::PlayBtn) {
        newPlayClient()->requestPlay_byPlaylist(p_data, OptMoreTypes::Play_RightNow);
    } else if (p_clickMode == AbstractItem::MoreBtn) {
        // The same flag picks the menu type, so created playlists and those of others can offer
        // different choices.
        makeObj_optMorePopup(this,
                             p_data.flagCreatedByUser ? OptMoreTypes::Tidal_Playlist_Created
                                                      : OptMoreTypes::Tidal_Playlist,
                             ConvertData::get_optHeaderData_ofPlaylist(p_data), p_index, p_section, false);
    }
}

void AbstractTidalSubWidget::proc_clickedItemVideo(const QList<VideoItemData> &p_list,
                                                   AbstractItem::ClickMode p_clickMode, int p_index, int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const VideoItemData &video = p_list.at(p_index);
    // A click on the box plays the video just as the play button does; no video page is opened.
    // The client gets the stored JSON object and not an id.
    if (p_clickMode == AbstractItem::AllBox || p_clickMode == AbstractItem::PlayBtn)
        newPlayClient()->requestPlay_byVideo(video.jsonObj_toPlay, OptMoreTypes::Play_RightNow);
    else if (p_clickMode == AbstractItem::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Tidal_Video, ConvertData::get_optHeaderData_ofVideo(video), p_index,
                             p_section, false);
}

void AbstractTidalSubWidget::proc_clickedItemTrack_inList(const QList<TrackItemData> &p_list,
                                                          const QJsonArray &p_jsonArr,
                                                          AbstractTidalTrackDelegate::ClickMode p_clickMode,
                                                          int p_index, int p_section)
{
    // The check covers p_list, but playing uses the same index in p_jsonArr, so the caller has to
    // keep the two arrays parallel.
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const TrackItemData &track = p_list.at(p_index);
    switch (p_clickMode) {
    case AbstractTidalTrackDelegate::AllBox:
        // The clicked track first, the rest of the list after it in rotation.
        newPlayClient()->requestPlay_byTracks(p_jsonArr, p_index, OptMoreTypes::Play_RightNow_withReorder,
                                              AbstractProcLirkPlay::JustPlay);
        break;
    case AbstractTidalTrackDelegate::MoreBtn:
        makeObj_optMorePopup(this, OptMoreTypes::Tidal_Track, ConvertData::get_optHeaderData_ofTrack(track), p_index,
                             p_section, false);
        break;
    case AbstractTidalTrackDelegate::AddCollectionBtn:
        // The track id goes in as the key, so the type has to be Track for the dialog to treat it
        // as one.
        showDialog_choosePlaylist(track.id, Dialog_ChoosePlaylist_forTidal::Track);
        break;
    case AbstractTidalTrackDelegate::FavBtn:
        break;
    }
}

void AbstractTidalSubWidget::proc_optMorePopup_album(const QList<AlbumItemData> &p_list, int p_index,
                                                     OptMoreTypes::ClickMode p_clickMode)
{
    // The login and the index are checked here and not in the overload for a single record, so a
    // page that calls that one directly has to see to the login itself.
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMorePopup_album(p_list.at(p_index), p_clickMode);
}

void AbstractTidalSubWidget::proc_optMorePopup_album(const AlbumItemData &p_data, OptMoreTypes::ClickMode p_clickMode)
{
    // The choice is passed on unchanged, so the place in the queue is settled by the play client
    // and not here. Choices that match no branch are ignored.
    if (tidalIsQueueChoice(p_clickMode))
        newPlayClient()->requestPlay_byAlbum(p_data.id, p_clickMode);
    else if (p_clickMode == OptMoreTypes::Add_MyCollection)
        showDialog_choosePlaylist(p_data.id, Dialog_ChoosePlaylist_forTidal::Album);
    else if (p_clickMode == OptMoreTypes::Go_Artist)
        movePage_artistDetail_ofFirstArtist(p_data.list_artist_id, p_data.list_artist_name);
    else if (tidalIsFavoriteChoice(p_clickMode))
        changeFavorite(p_clickMode == OptMoreTypes::Add_Favorite, p_data.id, &ProcCommon::request_add_favoriteAlbum,
                       &ProcCommon::request_delete_favoriteAlbum, &AlbumImageDetailInfo::staticMetaObject);
}

void AbstractTidalSubWidget::proc_optMorePopup_artist(const QList<ArtistItemData> &p_list, int p_index,
                                                      OptMoreTypes::ClickMode p_clickMode)
{
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMorePopup_artist(p_list.at(p_index), p_clickMode);
}

void AbstractTidalSubWidget::proc_optMorePopup_artist(const ArtistItemData &p_data,
                                                      OptMoreTypes::ClickMode p_clickMode)
{
    // Favorites are the one thing handled for an artist; other menu choices fall through without
    // effect.
    if (tidalIsFavoriteChoice(p_clickMode))
        changeFavorite(p_clickMode == OptMoreTypes::Add_Favorite, p_data.id, &ProcCommon::request_add_favoriteArtist,
                       &ProcCommon::request_delete_favoriteArtist, &ArtistImageDetailInfo::staticMetaObject);
}

void AbstractTidalSubWidget::proc_optMorePopup_playlist(const QList<PlaylistItemData> &p_list, int p_index,
                                                        int p_section, OptMoreTypes::ClickMode p_clickMode)
{
    // Index and section are passed on besides the record, because a deletion has to find the tile
    // again afterwards.
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMorePopup_playlist(p_list.at(p_index), p_index, p_section, p_clickMode);
}

void AbstractTidalSubWidget::proc_optMorePopup_playlist(const PlaylistItemData &p_data, int p_index, int p_section,
                                                        OptMoreTypes::ClickMode p_clickMode)
{
    if (tidalIsQueueChoice(p_clickMode)) {
        newPlayClient()->requestPlay_byPlaylist(p_data, p_clickMode);
    } else if (p_clickMode == OptMoreTypes::Add_MyCollection) {
        // For a playlist the key is the uuid text, which goes with the type Playlist.
        showDialog_choosePlaylist(p_data.uuid, Dialog_ChoosePlaylist_forTidal::Playlist);
    } else if (p_clickMode == OptMoreTypes::Edit) {
        movePage_withData(ConvertData::getObjectJson_playlistData(p_data), PAGECODE_T_MY_COLLECTION_PLAYLIST_EDIT);
    } else if (p_clickMode == OptMoreTypes::Delete) {
        // The page acts at once, whatever TIDAL answers.
        const PreDeleteInfo info{p_section, p_index, p_data.uuid};
        // Called before the request is sent, so that a page can hide the tile at once;
        // proc_deleteDone() later gets the same info and can undo that.
        proc_preDelete(info);
        auto *proc = new ProcCommon(this);
        // The info is captured as a copy, because p_data may refer to a record of a list that has
        // been emptied by the time the reply comes.
        connect(proc, &ProcCommon::completeReq_delete_my_playlist, this,
                [this, info](bool p_flagSuccess) { proc_deleteDone(info, p_flagSuccess); });
        proc->request_delete_my_playlist(p_data.uuid, QJsonObject());
    } else if (tidalIsFavoriteChoice(p_clickMode)) {
        changeFavorite(p_clickMode == OptMoreTypes::Add_Favorite, p_data.uuid,
                       &ProcCommon::request_add_favoritePlaylist, &ProcCommon::request_delete_favoritePlaylist,
                       &PlaylistImageDetailInfo::staticMetaObject);
    }
}

void AbstractTidalSubWidget::proc_optMorePopup_track(const QList<TrackItemData> &p_list, const QJsonArray &p_jsonArr,
                                                     int p_index, OptMoreTypes::ClickMode p_clickMode)
{
    // Besides the record the whole array is passed on, since a play choice may take in more tracks
    // than the one clicked.
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMorePopup_track(p_list.at(p_index), p_jsonArr, p_index, p_clickMode);
}

void AbstractTidalSubWidget::proc_optMorePopup_track(const TrackItemData &p_data, const QJsonArray &p_jsonArr,
                                                     int p_index, OptMoreTypes::ClickMode p_clickMode)
{
    if (tidalIsTrackPlayChoice(p_clickMode)) {
        // The array and the position go to the client together with the choice, which decides what
        // part of the list is queued.
        newPlayClient()->requestPlay_byTracks(p_jsonArr, p_index, p_clickMode, AbstractProcLirkPlay::JustPlay);
    } else if (p_clickMode == OptMoreTypes::Add_MyCollection) {
        showDialog_choosePlaylist(p_data.id, Dialog_ChoosePlaylist_forTidal::Track);
    } else if (p_clickMode == OptMoreTypes::Go_Artist) {
        movePage_artistDetail_ofFirstArtist(p_data.list_artist_id, p_data.list_artist_name);
    } else if (p_clickMode == OptMoreTypes::Go_Album) {
        // An id of 0 or less means that the track names no album, so there is no page to open.
        if (p_data.album_id <= 0)
            return;
        // As with an artist, the detail page gets a record with nothing but the id filled in.
        AlbumItemData album;
        album.id = p_data.album_id;
        movePage_withData(ConvertData::getObjectJson_albumData(album), PAGECODE_T_ALBUM_DETAIL);
    } else if (tidalIsFavoriteChoice(p_clickMode)) {
        // Tracks have no detail header here, so null is passed and a success changes nothing on
        // the page.
        changeFavorite(p_clickMode == OptMoreTypes::Add_Favorite, p_data.id, &ProcCommon::request_add_favoriteTrack,
                       &ProcCommon::request_delete_favoriteTrack, nullptr);
    }
}

void AbstractTidalSubWidget::proc_optMorePopup_video(const QList<VideoItemData> &p_list, int p_index,
                                                     OptMoreTypes::ClickMode p_clickMode)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const VideoItemData &video = p_list.at(p_index);
    // Videos know two groups of choices, queueing and favorites. The header argument is null as
    // for tracks, so just a failure is shown.
    if (tidalIsQueueChoice(p_clickMode))
        newPlayClient()->requestPlay_byVideo(video.jsonObj_toPlay, p_clickMode);
    else if (tidalIsFavoriteChoice(p_clickMode))
        changeFavorite(p_clickMode == OptMoreTypes::Add_Favorite, video.id, &ProcCommon::request_add_favoriteVideo,
                       &ProcCommon::request_delete_favoriteVideo, nullptr);
}

// Starts at position 0 of the array. PlayShuffle shuffles, and any other button mode that gets
// here plays in order.
void AbstractTidalSubWidget::playAllFromHeader(const QJsonArray &p_jsonArr,
                                               AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    newPlayClient()->requestPlay_byTracks(p_jsonArr, 0, OptMoreTypes::Play_RightNow,
                                          p_clickMode == AbstractImageDetailInfo::PlayShuffle
                                              ? AbstractProcLirkPlay::ShufflePlay
                                              : AbstractProcLirkPlay::JustPlay);
}

void AbstractTidalSubWidget::proc_detailInfo_btnClicked_album(const AlbumItemData &p_data,
                                                              const QJsonArray &p_jsonArr, int p_section,
                                                              AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    using H = AbstractImageDetailInfo;
    // A header can be clicked before its album is loaded; without a valid id nothing is done.
    if (p_data.id <= 0)
        return;
    // The named buttons are tested first, and whatever remains is taken as a play button. A new
    // button mode therefore needs a branch of its own, or it would start playback.
    if (p_clickMode == H::AddCollection)
        showDialog_choosePlaylist(p_data.id, Dialog_ChoosePlaylist_forTidal::Album);
    else if (tidalIsFavoriteButton(p_clickMode))
        changeFavorite(p_clickMode == H::Favorite_toAdd, p_data.id, &ProcCommon::request_add_favoriteAlbum,
                       &ProcCommon::request_delete_favoriteAlbum, &AlbumImageDetailInfo::staticMetaObject);
    else if (p_clickMode == H::More)
        makeObj_optMorePopup(this, OptMoreTypes::Tidal_Album, ConvertData::get_optHeaderData_ofAlbum(p_data), 0,
                             p_section, true);
    else
        playAllFromHeader(p_jsonArr, p_clickMode);
}

void AbstractTidalSubWidget::proc_detailInfo_btnClicked_artist(const ArtistItemData &p_data,
                                                               const QJsonArray &p_jsonArr, int p_section,
                                                               AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    using H = AbstractImageDetailInfo;
    // An artist cannot be added to a playlist, so AddCollection is turned away here; otherwise it
    // would reach the last branch and start playback.
    if (p_data.id <= 0 || p_clickMode == H::AddCollection)
        return;
    if (tidalIsFavoriteButton(p_clickMode))
        changeFavorite(p_clickMode == H::Favorite_toAdd, p_data.id, &ProcCommon::request_add_favoriteArtist,
                       &ProcCommon::request_delete_favoriteArtist, &ArtistImageDetailInfo::staticMetaObject);
    else if (p_clickMode == H::More)
        makeObj_optMorePopup(this, OptMoreTypes::Tidal_Artist, ConvertData::get_optHeaderData_ofArtist(p_data), 0,
                             p_section, false);
    else
        playAllFromHeader(p_jsonArr, p_clickMode);
}

void AbstractTidalSubWidget::proc_detailInfo_btnClicked_playlist(const PlaylistItemData &p_data,
                                                                 const QJsonArray &p_jsonArr, int p_section,
                                                                 AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    using H = AbstractImageDetailInfo;
    // A playlist is known by its uuid, so an empty one plays the part that an id of 0 plays for
    // albums.
    if (p_data.uuid.isEmpty())
        return;
    // Same order of tests as for an album: what is not named here ends in playAllFromHeader().
    if (p_clickMode == H::AddCollection)
        showDialog_choosePlaylist(p_data.uuid, Dialog_ChoosePlaylist_forTidal::Playlist);
    else if (tidalIsFavoriteButton(p_clickMode))
        changeFavorite(p_clickMode == H::Favorite_toAdd, p_data.uuid, &ProcCommon::request_add_favoritePlaylist,
                       &ProcCommon::request_delete_favoritePlaylist, &PlaylistImageDetailInfo::staticMetaObject);
    else if (p_clickMode == H::More)
        makeObj_optMorePopup(this,
                             p_data.flagCreatedByUser ? OptMoreTypes::Tidal_Playlist_Created
                                                      : OptMoreTypes::Tidal_Playlist,
                             ConvertData::get_optHeaderData_ofPlaylist(p_data), 0, p_section, true);
    else
        playAllFromHeader(p_jsonArr, p_clickMode);
}

// ---- login chain: dialog, token, session, subscription, device --------

void AbstractTidalSubWidget::slot_clickBtnLogin_toShowDialog()
{
    // First step of the login. The chain goes on from the dialog's success signal, so closing the
    // dialog without a login changes nothing, and the button is disabled only after that signal.
    auto *dialog = new DialogLogin_forTidal(this);
    connect(dialog, &DialogLogin_forTidal::signal_successLogin, this,
            &AbstractTidalSubWidget::slot_dialogLogin_acceptedAuthCode);
    dialog->exec();
}

ProcCommon *AbstractTidalSubWidget::newLoginClient()
{
    // Left without a load tag, so that a new list load on the page does not cut off a login in
    // progress.
    return new ProcCommon(this);
}

void AbstractTidalSubWidget::slot_dialogLogin_acceptedAuthCode()
{
    // Each login attempt may refresh the token once, so the mark of the last attempt is cleared
    // here.
    flagChainRefreshed = false;
    // The button stays disabled until endLoginChain(), which keeps a second chain from starting
    // beside this one. Every way out of the chain has to end there, or the user could not try
    // again.
    if (btn_login)
        btn_login->setEnabled(false);
    ProcCommon *proc = newLoginClient();
    connect(proc, &ProcCommon::signal_completeReq_getToken, this, &AbstractTidalSubWidget::slot_getToken);
    proc->request_token_byAuthCode();
}

// Reached both after the code of the dialog and after a refresh of the token, so the steps from
// here on are the same for both.
void AbstractTidalSubWidget::slot_getToken(bool flagSuccess, QString errorMsg)
{
    if (!flagSuccess) {
        showToastMsg(errorMsg);
        endLoginChain();
        return;
    }
    ProcCommon *proc = newLoginClient();
    connect(proc, &ProcCommon::signal_completeReq_getSession, this,
            &AbstractTidalSubWidget::slot_completeReq_getSessionInfo);
    // The store may be slow to answer (a locked keyring): nothing waits for it.
    ProcCommon::getToken_fromDBAsync(proc, [proc](const TokenInfo &p_token) {
        // The store supplies the two tokens and the email. Country, session and user id are handed
        // back as they are, because setLoginInfo() takes the whole set at once; the session reply
        // fills them in later.
        DataUser_forTIDAL &user = global.user_forTidal;
        user.setLoginInfo(p_token.access_token, p_token.refresh_token, user.getCountryCode(), user.getSessionId(),
                          user.getUserId(), p_token.email);
        // Sent from inside the callback, so the user data already holds the tokens when the
        // session is asked for.
        proc->request_getSession();
    });
}

// An error is answered in two stages. The first one leads to a token refresh, if there is a
// refresh token, and through slot_getToken() back to this slot; a second one finds
// flagChainRefreshed set and turns to the device. Without that flag a refresh that does not help
// would go round for ever.
void AbstractTidalSubWidget::slot_completeReq_getSessionInfo(QString errorMsg, QJsonObject jsonObj_session)
{
    DataUser_forTIDAL &user = global.user_forTidal;
    if (!errorMsg.isEmpty()) {
        if (!user.refreshToken.isEmpty() && !flagChainRefreshed) {
            flagChainRefreshed = true;
            ProcCommon *proc = newLoginClient();
            connect(proc, &ProcCommon::signal_completeReq_getRefreshToken, this, &AbstractTidalSubWidget::slot_getToken);
            proc->request_getRefreshToken();
            return;
        }
        // The device may still hold a session of its own.
        ProcLirkPlay_withTidal *play = newPlayClient();
        // Of the three ways the device can answer, one goes on with its session and two end the
        // chain. A refusal is also shown as a message, through the connection made in
        // newPlayClient().
        connect(play, &ProcLirkPlay_withTidal::signal_completeReq_get_session_info, this,
                &AbstractTidalSubWidget::slot_completeReq_get_session_info);
        // A device in standby answers no session: "Log in" is offered again.
        connect(play, &AbstractProcLirkPlay::signal_cannotLirkPlay, this, &AbstractTidalSubWidget::endLoginChain);
        connect(play, &ProcLirkPlay_withTidal::signal_failedReq_get_session_info, this,
                &AbstractTidalSubWidget::endLoginChain);
        play->request_get_session_info();
        return;
    }
    const int userId = JsonUtil::getInt(jsonObj_session, "userId", 0);
    // The session supplies country, session id and user id; the tokens and the email are passed
    // back unchanged so that they are not lost.
    user.setLoginInfo(user.accessToken, user.refreshToken, JsonUtil::getString(jsonObj_session, "countryCode", ""),
                      JsonUtil::getString(jsonObj_session, "sessionId", ""), userId, user.getEmail());
    ProcCommon *proc = newLoginClient();
    connect(proc, &ProcCommon::signal_completeReq_getSubscription, this,
            &AbstractTidalSubWidget::slot_completeReq_getSubscription);
    proc->request_getSubscription(userId);
}

void AbstractTidalSubWidget::slot_completeReq_getSubscription(QString errorMsg, QJsonObject jsonObj_subscription)
{
    if (!errorMsg.isEmpty()) {
        showToastMsg(errorMsg);
        endLoginChain();
        return;
    }
    // The subscription just read decides the two quality fields.
    LirkSessionInfo_forTidal session = ConvertData::lirkSessionInfo_ofUser();
    // The two codes come from different levels of the reply: highestSoundQuality from the top, the
    // type from the inner "subscription" object. With "HI_RES" and "HIFI" the fields become 3 and
    // 2. A missing value is read as an empty text and gives 0.
    session.highestSoundQuality =
        tidalQualityCode(JsonUtil::getString(jsonObj_subscription, "highestSoundQuality", ""));
    session.soundQuality = tidalSubscriptionCode(
        JsonUtil::getString(JsonUtil::getJsonObject(jsonObj_subscription, "subscription"), "type", ""));
    // The same two codes go to the user data and, through finishLogin(), to the device, so both
    // sides hold the same values.
    global.user_forTidal.setSubscription(session.highestSoundQuality, session.soundQuality);
    finishLogin(session);
}

// The device's own session stands in for the one that the service refused. An empty token means
// that the device has none either: the stored login is cleared and the button offered again.
void AbstractTidalSubWidget::slot_completeReq_get_session_info(tidal::LirkSessionInfo_forTidal sessionInfo)
{
    DataUser_forTIDAL &user = global.user_forTidal;
    if (sessionInfo.authorization_token.isEmpty()) {
        user.clearLoginInfo();
        endLoginChain();
        return;
    }
    // Here the whole login comes from the device, so no field of the old user data is kept.
    user.setLoginInfo(sessionInfo.authorization_token, sessionInfo.refresh_token, sessionInfo.country_code,
                      sessionInfo.sessionId, sessionInfo.userId, sessionInfo.user_id_name);
    user.setSubscription(sessionInfo.highestSoundQuality, sessionInfo.soundQuality);
    finishLogin(sessionInfo);
}

// Both ways of logging in meet here, by subscription or by the device's session. The session goes
// to the device first, then genres and moods are asked for; the move to the home page does not
// wait for any of these replies.
void AbstractTidalSubWidget::finishLogin(const LirkSessionInfo_forTidal &p_session)
{
    newPlayClient()->request_set_session_info(p_session);
    ProcCommon *proc = newLoginClient();
    proc->request_getListGenres();
    proc->request_getListMoods();
    endLoginChain();
    // Comes last, after the button has been enabled again, since the receiver may replace this
    // page.
    emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_HOME}});
}

void AbstractTidalSubWidget::endLoginChain()
{
    // A page that has not built the login widget has no button to enable, yet its chain ends here
    // too.
    if (btn_login)
        btn_login->setEnabled(true);
}

} // namespace tidal
