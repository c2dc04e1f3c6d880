/*
 * Common ground of the Qobuz pages: it builds tiles and rows from records, turns clicks and menu
 * choices into navigation, playback, favourite or playlist requests, and marks requests with the
 * load they belong to. A widget is given an index and a section when it is built; a click brings
 * both back, and the proc_ methods use them to find the record in the list the page passes in.
 * Records become JSON objects on the way to rows and other pages. Requests run on new client
 * objects parented to the page, and their results return as signals.
 */
#include "qobuz/abstractqobuzsubwidget.h"

#include "core/constants.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "qobuz/convertdata.h"
#include "qobuz/dialoglogin_forqobuz.h"
#include "qobuz/itemalbum_qobuz.h"
#include "qobuz/itemartist_qobuz.h"
#include "qobuz/itemplaylist_qobuz.h"
#include "qobuz/itemvideo_qobuz.h"
#include "qobuz/proccommon.h"
#include "qobuz/proclirkplay_withqobuz.h"
#include "service/listthumbnail.h"
#include "service/tilefiller.h"
#include "widget/nodata_widget.h"
#include "widget/focusringstyle.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qobuz {

AbstractQobuzSubWidget::AbstractQobuzSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
}

bool AbstractQobuzSubWidget::is_qobuz_logined()
{
    return global.user_forQobuz.isLogined();
}

void AbstractQobuzSubWidget::showNeededLoginQobuz()
{
    showToastMsg(tr("     QOBUZ account login required.     "));
}

void AbstractQobuzSubWidget::slot_cannotLirkPlay(QString errorMsg)
{
    showToastMsg(errorMsg);
}

// ---- login ----------------------------------------------------------------

QWidget *AbstractQobuzSubWidget::createWidget_loginNeeded()
{
    // Made without a parent, so the caller has to place it in a layout or give it an owner.
    auto *widget = new QWidget();
    widget->setContentsMargins(0, 0, 0, 0);
    auto *vl_login = new QVBoxLayout(widget);
    vl_login->setSpacing(0);
    vl_login->setContentsMargins(0, 0, 0, 0);
    vl_login->setAlignment(Qt::AlignCenter);
    auto *lb_text = new QLabel(tr("You can use it by logging in to your Qobuz account."));
    lb_text->setStyleSheet("font-size: 18px; color: #ffffff;");
    lb_text->setAlignment(Qt::AlignCenter);
    vl_login->addWidget(lb_text, 0, Qt::AlignCenter);
    vl_login->addSpacing(30);
    auto *btn_login = new QPushButton(tr("Log in"));
    btn_login->setObjectName("btn_qobuzLogin");
    btn_login->setFixedHeight(40);
    btn_login->setStyleSheet("font-size:18px; color:#FFFFFF; background-color:#B18658; border-radius:20px; "
                             "padding-left:44px; padding-right:44px;");
    // Half the fixed height of 40 and the same as the style's border-radius, so the focus ring
    // follows the rounded ends.
    FocusRingStyle::setShapeRadius(btn_login, 20);
    btn_login->setCursor(Qt::PointingHandCursor);
    connect(btn_login, &QPushButton::clicked, this, &AbstractQobuzSubWidget::slot_clickBtnLogin_toShowDialog);
    vl_login->addWidget(btn_login, 0, Qt::AlignCenter);
    return widget;
}

void AbstractQobuzSubWidget::slot_clickBtnLogin_toShowDialog()
{
    auto *dialog = new DialogLogin_forQobuz(this);
    // Connected before exec(), which does not return until the dialog is closed.
    connect(dialog, &DialogLogin_forQobuz::successLogin, this, &AbstractQobuzSubWidget::slot_acceptedDialogLogin);
    dialog->exec();
}

void AbstractQobuzSubWidget::slot_acceptedDialogLogin()
{
    showToastMsg(tr("QOBUZ service login was successful."));
}

// ---- add to playlist ------------------------------------------------------

void AbstractQobuzSubWidget::showDialog_choosePlaylist(QVariant p_itemKey,
                                                       Dialog_ChoosePlaylist_forQobuz::ItemType_forAddCollection p_type)
{
    // p_type tells the dialog how to read p_itemKey: a track's key is a number, an album's or
    // playlist's is text. The dialog answers with the signal for that type, and so each has its
    // own slot with a matching id parameter.
    auto *dialog = new Dialog_ChoosePlaylist_forQobuz(this);
    dialog->setData(p_itemKey, p_type);
    connect(dialog, &Dialog_ChoosePlaylist_forQobuz::signal_choosePlaylist_forTrack, this,
            &AbstractQobuzSubWidget::slot_add_choosePlaylist_forTrack);
    connect(dialog, &Dialog_ChoosePlaylist_forQobuz::signal_choosePlaylist_forAlbum, this,
            &AbstractQobuzSubWidget::slot_add_choosePlaylist_forAlbum);
    connect(dialog, &Dialog_ChoosePlaylist_forQobuz::signal_choosePlaylist_forPlaylist, this,
            &AbstractQobuzSubWidget::slot_add_choosePlaylist_forPlaylist);
    // Runs a nested event loop, so replies can arrive and change the page's lists before this
    // returns. Callers should not keep references into those lists across the call.
    dialog->exec();
}

// A client for one add request, with its outcome shown as a toast. It is not tagged by loadGuard,
// so the outcome is reported even if the page has started a new load meanwhile.
ProcCommon *AbstractQobuzSubWidget::newAddClient()
{
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_add_items_in_myPlaylist, this,
            &AbstractQobuzSubWidget::slot_done_addPlaylist);
    return proc;
}

// A client for content requests, tagged with the load that is current now. Call beginNewLoad
// before this, not after, or the reply will count as outdated.
ProcCommon *AbstractQobuzSubWidget::newLoadClient()
{
    auto *proc = new ProcCommon(this);
    loadGuard.tag(proc);
    return proc;
}

// To be called from a slot with sender(). A null sender means the slot was called directly rather
// than by a signal, and that counts as current.
bool AbstractQobuzSubWidget::isReplyOfCurrentLoad(QObject *p_sender) const
{
    return !p_sender || loadGuard.isCurrent(p_sender);
}

// In these three slots the first argument is the playlist that receives the items and the second
// is what gets added.
void AbstractQobuzSubWidget::slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id)
{
    newAddClient()->request_add_track_in_myPlaylist(playlist_uuid_target, track_id);
}

void AbstractQobuzSubWidget::slot_add_choosePlaylist_forAlbum(QString playlist_uuid_target, QString album_id)
{
    newAddClient()->request_add_album_in_myPlaylist(playlist_uuid_target, album_id);
}

void AbstractQobuzSubWidget::slot_add_choosePlaylist_forPlaylist(QString playlist_uuid_target, QString playlist_uuid)
{
    newAddClient()->request_add_playlist_in_myPlaylist(playlist_uuid_target, playlist_uuid);
}

void AbstractQobuzSubWidget::slot_done_addPlaylist(bool p_flagOk)
{
    showToastMsg(p_flagOk ? tr("Added to playlist.") : tr("Could not add to the playlist."));
}

// ---- builders -------------------------------------------------------------

namespace {

// Pixels per row, used to size a list to its content.
constexpr int kQobuzRowHeight = 70;

// Converts records to the JSON form kept in the list items, in the same order. p_form is any
// callable that takes one record and returns its object.
template <typename Record, typename Form>
QList<QJsonObject> qobuzRowForms(const QList<Record> &p_list, Form p_form)
{
    QList<QJsonObject> rows;
    for (const Record &record : p_list)
        rows << p_form(record);
    return rows;
}

} // namespace

// The one path by which all tile kinds are built: Item is the tile class and p_slot the click slot
// as a SLOT() string. Such a string is resolved at run time, so renaming a slot or changing its
// parameters breaks the clicks without a compile error. p_noDataKind is a NoData_Message value
// passed as int.
template <typename Item, typename Record>
void AbstractQobuzSubWidget::createTiles(const QList<Record> &p_list, tidal::AbstractItem::ImageSizeMode p_sizeMode,
                                         QLayout *p_layout, int p_startIndex, int p_section, const char *p_slot,
                                         int p_noDataKind)
{
    tidal::TileFiller::fill<Item>(this, p_slot, p_list, p_sizeMode, p_layout, p_startIndex, p_section,
                                  static_cast<NoData_Widget::NoData_Message>(p_noDataKind));
}

// p_startIndex is the position of the first record in the page's full list. A later page must pass
// the number of records held before it, or clicks would pick the wrong album.
void AbstractQobuzSubWidget::createItems_album(const QList<qobuz::AlbumItemData> &p_list,
                                               tidal::AbstractItem::ImageSizeMode p_sizeMode, QLayout *p_layout,
                                               int p_startIndex, int p_section)
{
    createTiles<ItemAlbum_qobuz>(p_list, p_sizeMode, p_layout, p_startIndex, p_section,
                                 SLOT(slot_clickedItemAlbum(tidal::AbstractItem::ClickMode)), NoData_Widget::Album_NoData);
}

// Same numbering rule as for albums; clicks go to slot_clickedItemArtist.
void AbstractQobuzSubWidget::createItems_artist(const QList<qobuz::ArtistItemData> &p_list,
                                                tidal::AbstractItem::ImageSizeMode p_sizeMode, QLayout *p_layout,
                                                int p_startIndex, int p_section)
{
    createTiles<ItemArtist_qobuz>(p_list, p_sizeMode, p_layout, p_startIndex, p_section,
                                  SLOT(slot_clickedItemArtist(tidal::AbstractItem::ClickMode)),
                                  NoData_Widget::Artist_NoData);
}

// Clicks go to slot_clickedItemPlaylist, which finds the record by the tile's index and section.
void AbstractQobuzSubWidget::createItems_playlist(const QList<qobuz::PlaylistItemData> &p_list,
                                                  tidal::AbstractItem::ImageSizeMode p_sizeMode, QLayout *p_layout,
                                                  int p_startIndex, int p_section)
{
    createTiles<ItemPlaylist_qobuz>(p_list, p_sizeMode, p_layout, p_startIndex, p_section,
                                    SLOT(slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode)),
                                    NoData_Widget::Playlist_NoData);
}

// Clicks go to slot_clickedItemVideo.
void AbstractQobuzSubWidget::createItems_video(const QList<qobuz::VideoItemData> &p_list,
                                               tidal::AbstractItem::ImageSizeMode p_sizeMode, QLayout *p_layout,
                                               int p_startIndex, int p_section)
{
    createTiles<ItemVideo_qobuz>(p_list, p_sizeMode, p_layout, p_startIndex, p_section,
                                 SLOT(slot_clickedItemVideo(tidal::AbstractItem::ClickMode)), NoData_Widget::Video_NoData);
}

// Appends one item per object and starts its picture download. p_images must have an entry for
// each row, empty where there is no picture. p_startIndex is the number of rows already in the
// list.
void AbstractQobuzSubWidget::addRows(QListWidget *p_listWidget, const QList<QJsonObject> &p_rows,
                                     const QStringList &p_images, int p_startIndex, int p_section, bool p_fixHeight)
{
    const QPixmap thumbnail = getDefaultThumbnail();
    for (int i = 0; i < p_rows.size(); ++i) {
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, p_rows.at(i));
        // The placeholder shows until the download finishes, and stays for a row without a picture
        // address.
        item->setData(Qt::DecorationRole, thumbnail);
        p_listWidget->addItem(item);
        if (!p_images.at(i).isEmpty()) {
            // The download remembers the row's place in the whole list: the third row of a page
            // that starts at 30 gets 32.
            QObject *downloader = tidal::ListThumbnail::start(
                this, SLOT(slot_thumbnailDownloaded_fotListWidget_track()), p_startIndex + i, p_images.at(i));
            // Lets the thumbnail slot tell which list a finished download belongs to when a page
            // has several.
            downloader->setProperty("section", p_section);
        }
    }
    if (p_rows.isEmpty()) {
        // A later page that brought nothing keeps the rows already shown.
        if (p_startIndex == 0)
            p_listWidget->hide();
        return;
    }
    // The list may have been hidden by an earlier empty result.
    p_listWidget->show();
    // Counts the earlier pages too: 30 rows before and 30 new ones make 60 * 70 = 4200 pixels. The
    // list is then as tall as its content and needs no scrolling of its own.
    if (p_fixHeight)
        p_listWidget->setFixedHeight((p_startIndex + p_rows.size()) * kQobuzRowHeight);
}

void AbstractQobuzSubWidget::fillListWidget_albums(const QList<qobuz::AlbumItemData> &p_list,
                                                   QListWidget *p_listWidget, int p_startIndex, int p_section,
                                                   bool p_fixHeight)
{
    // Collected in the same order as the records, because addRows pairs the two by position.
    QStringList images;
    for (const AlbumItemData &album : p_list)
        images << album.image_thumbnail;
    addRows(p_listWidget, qobuzRowForms(p_list, &ConvertData::getObjectJson_albumData), images, p_startIndex,
            p_section, p_fixHeight);
}

void AbstractQobuzSubWidget::fillListWidget_tracks(const QList<qobuz::TrackItemData> &p_list,
                                                   QListWidget *p_listWidget, int p_startIndex, int p_section,
                                                   bool p_fixHeight)
{
    // A track row shows the picture of its album.
    QStringList images;
    for (const TrackItemData &track : p_list)
        images << track.album_image_thumbnail;
    addRows(p_listWidget, qobuzRowForms(p_list, &ConvertData::getObjectJson_trackData), images, p_startIndex,
            p_section, p_fixHeight);
}

// Rows without pictures, for tracks that belong to one album. The height is worked out from p_list
// alone and there is no start index, so it expects the complete list in one call on an empty
// widget.
void AbstractQobuzSubWidget::fillListWidget_albumTracks(const QList<qobuz::TrackItemData> &p_list,
                                                        QListWidget *p_listWidget, bool p_fixHeight)
{
    for (const TrackItemData &track : p_list) {
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, ConvertData::getObjectJson_trackData(track));
        p_listWidget->addItem(item);
    }
    // An empty album hides the list instead of leaving a blank area.
    if (p_list.isEmpty()) {
        p_listWidget->hide();
        return;
    }
    p_listWidget->show();
    if (p_fixHeight)
        p_listWidget->setFixedHeight(p_list.size() * kQobuzRowHeight);
}

// Hands a finished download to the list together with the picture addresses of the current
// records. p_list must be the list the rows were built from, in the same order.
void AbstractQobuzSubWidget::applyThumbnail_albumList(FileDownloader *p_sender, QListWidget *p_listWidget,
                                                      const QList<qobuz::AlbumItemData> &p_list)
{
    QStringList urls;
    for (const AlbumItemData &album : p_list)
        urls << album.image_thumbnail;
    tidal::ListThumbnail::apply(p_sender, p_listWidget, urls);
}

// The track counterpart of applyThumbnail_albumList, with the album pictures that
// fillListWidget_tracks asked for.
void AbstractQobuzSubWidget::setListWidgetThumbnail_fromDownloader(FileDownloader *p_sender, QListWidget *p_listWidget,
                                                                   const QList<qobuz::TrackItemData> &p_list)
{
    QStringList urls;
    for (const TrackItemData &track : p_list)
        urls << track.album_image_thumbnail;
    tidal::ListThumbnail::apply(p_sender, p_listWidget, urls);
}

// The order matters: AbstractQobuzMyListAll reads "first option selected" as sorting by date.
QList<bugs::FilterOptData> AbstractQobuzSubWidget::getFilterOptions_myList()
{
    return {{ProcCommon::DATE, tr("Date added")}, {ProcCommon::NAME, tr("A-Z")}};
}

// ---- navigation -------------------------------------------------------------

void AbstractQobuzSubWidget::movePage_withData(QJsonObject p_data, const QString &p_pageCode)
{
    // The code goes into the same object as the data and replaces a code already there. p_data is
    // a copy, so the caller's object is unchanged.
    p_data.insert(KEY_PAGE_CODE, p_pageCode);
    emit signal_clickedMovePage(p_data);
}

// The page info tells the view-all page what to request; the next two methods do the same for
// playlists and tracks with their own page codes.
void AbstractQobuzSubWidget::movePage_albumAllView(const qobuz::PageInfo_AlbumAllView &p_pageInfo)
{
    movePage_withData(ConvertData::getObjectJson_pageInfo_albumAllView(p_pageInfo), "Q_ALBUM_ALL_LIST_VIEW");
}

void AbstractQobuzSubWidget::movePage_playlistAllView(const qobuz::PageInfo_PlaylistAllView &p_pageInfo)
{
    movePage_withData(ConvertData::getObjectJson_pageInfo_playlistAllView(p_pageInfo), "Q_PLAYLIST_ALL_LIST_VIEW");
}

void AbstractQobuzSubWidget::movePage_trackAllView(const qobuz::PageInfo_TrackAllView &p_pageInfo)
{
    movePage_withData(ConvertData::getObjectJson_pageInfo_trackAllView(p_pageInfo), "Q_TRACK_ALL_LIST_VIEW");
}

void AbstractQobuzSubWidget::movePage_albumDetail_byId(const QString &p_albumId)
{
    // Without an id there is nothing to open, so the click is ignored.
    if (p_albumId.isEmpty())
        return;
    // Only the id is filled in, so the detail page cannot count on a title or picture from this
    // object.
    AlbumItemData album;
    album.id = p_albumId;
    movePage_withData(ConvertData::getObjectJson_albumData(album), "Q_ALBUM_DETAIL");
}

// Opens the first artist alone: ids 12 and 40 lead to artist 12. The names are not used. An empty
// list, or a first id of 0 or less, does nothing.
void AbstractQobuzSubWidget::movePage_artistDetail_ofFirstArtist(const QList<int> &p_artistIds,
                                                                 const QList<QString> &)
{
    if (p_artistIds.isEmpty() || p_artistIds.first() <= 0)
        return;
    ArtistItemData artist;
    artist.id = p_artistIds.first();
    movePage_withData(ConvertData::getObjectJson_artistData(artist), "Q_ARTIST_DETAIL");
}

// ---- clicks -----------------------------------------------------------------

bool AbstractQobuzSubWidget::checkLogin()
{
    // A failed check also tells the user why, so callers can simply return.
    if (is_qobuz_logined())
        return true;
    showNeededLoginQobuz();
    return false;
}

// The login is tested first, so a logged-out user gets the toast whatever the index is. A negative
// answer from checkIndex means the index does not fit the list.
bool AbstractQobuzSubWidget::checkLoginAndIndex(int p_size, int p_index)
{
    return checkLogin() && checkIndex(p_size, p_index) >= 0;
}

// A client for one playback request; a refusal comes back as a signal and is shown as a toast.
ProcLirkPlay_withQobuz *AbstractQobuzSubWidget::newPlayClient()
{
    auto *play = new ProcLirkPlay_withQobuz(this);
    connect(play, &AbstractProcLirkPlay::signal_cannotLirkPlay, this, &AbstractQobuzSubWidget::slot_cannotLirkPlay);
    return play;
}

// A click on the tile's body opens the album, the play button plays it at once, and the more
// button opens the menu. The menu gets index and section so that its later choice can be traced to
// the same record.
void AbstractQobuzSubWidget::proc_clicked_itemAlbum(const QList<qobuz::AlbumItemData> &p_list,
                                                    tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                    int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const AlbumItemData album = p_list.at(p_index);
    if (p_clickMode == tidal::AbstractItem::AllBox)
        movePage_withData(ConvertData::getObjectJson_albumData(album), "Q_ALBUM_DETAIL");
    else if (p_clickMode == tidal::AbstractItem::PlayBtn)
        newPlayClient()->requestPlay_album(album.id, OptMoreTypes::Play_RightNow);
    else if (p_clickMode == tidal::AbstractItem::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Qobuz_Album, ConvertData::get_optHeaderData_ofAlbum(album), p_index,
                             p_section, false);
}

void AbstractQobuzSubWidget::proc_clicked_albumInList(const QList<qobuz::AlbumItemData> &p_list,
                                                      tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode,
                                                      int p_index, int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    // A copy, because the playlist dialog below runs its own event loop, in which the page may
    // replace the list.
    const AlbumItemData album = p_list.at(p_index);
    if (p_clickMode == tidal::AbstractTidalTrackDelegate::AllBox)
        movePage_withData(ConvertData::getObjectJson_albumData(album), "Q_ALBUM_DETAIL");
    else if (p_clickMode == tidal::AbstractTidalTrackDelegate::AddCollectionBtn)
        showDialog_choosePlaylist(album.id, Dialog_ChoosePlaylist_forQobuz::Album);
    else if (p_clickMode == tidal::AbstractTidalTrackDelegate::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Qobuz_Album, ConvertData::get_optHeaderData_ofAlbum(album), p_index,
                             p_section, false);
}

// Finds the record by index and leaves the rest to proc_clicked_artist, which repeats the login
// test because pages holding a single artist can call it directly.
void AbstractQobuzSubWidget::proc_clicked_itemArtist(const QList<qobuz::ArtistItemData> &p_list,
                                                     tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                     int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    proc_clicked_artist(p_list.at(p_index), p_clickMode, p_index, p_section);
}

// p_index does not select anything here; it is passed to the menu, and a negative one cancels the
// click. A play click on an artist has no effect.
void AbstractQobuzSubWidget::proc_clicked_artist(const qobuz::ArtistItemData &p_data,
                                                 tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                 int p_section)
{
    if (!checkLogin() || p_index < 0)
        return;
    if (p_clickMode == tidal::AbstractItem::AllBox)
        movePage_withData(ConvertData::getObjectJson_artistData(p_data), "Q_ARTIST_DETAIL");
    else if (p_clickMode == tidal::AbstractItem::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Qobuz_Artist, ConvertData::get_optHeaderData_ofArtist(p_data),
                             p_index, p_section, false);
}

void AbstractQobuzSubWidget::proc_clicked_itemPlaylist(const QList<qobuz::PlaylistItemData> &p_list,
                                                       tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                       int p_section)
{
    // The index has to be checked before at() is called, which requires a valid position.
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    proc_clicked_playlist(p_list.at(p_index), p_clickMode, p_index, p_section);
}

// flagCreatedByUser decides both the target page and the kind of menu, so a user's own playlist
// opens in the collection's detail page and gets the menu for created playlists.
void AbstractQobuzSubWidget::proc_clicked_playlist(const qobuz::PlaylistItemData &p_data,
                                                   tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                   int p_section)
{
    if (!checkLogin() || p_index < 0)
        return;
    if (p_clickMode == tidal::AbstractItem::AllBox)
        movePage_withData(ConvertData::getObjectJson_playlistData(p_data),
                          p_data.flagCreatedByUser ? "Q_MY_COLLECTION_PLAYLIST_DETAIL" : "Q_PLAYLIST_DETAIL");
    else if (p_clickMode == tidal::AbstractItem::PlayBtn)
        newPlayClient()->requestPlay_playlist(p_data, OptMoreTypes::Play_RightNow);
    else if (p_clickMode == tidal::AbstractItem::MoreBtn)
        makeObj_optMorePopup(this,
                             p_data.flagCreatedByUser ? OptMoreTypes::Qobuz_Playlist_Created : OptMoreTypes::Qobuz_Playlist,
                             ConvertData::get_optHeaderData_ofPlaylist(p_data), p_index, p_section, false);
}

// A video has no detail page here: a click on the body plays it just as the play button does.
// Playback takes the stored JSON object, not the id.
void AbstractQobuzSubWidget::proc_clicked_itemVideo(const QList<qobuz::VideoItemData> &p_list,
                                                    tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                    int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const VideoItemData video = p_list.at(p_index);
    if (p_clickMode == tidal::AbstractItem::AllBox || p_clickMode == tidal::AbstractItem::PlayBtn)
        newPlayClient()->requestPlay_video(video.jsonObj_toPlay, OptMoreTypes::Play_RightNow);
    else if (p_clickMode == tidal::AbstractItem::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Qobuz_Video, ConvertData::get_optHeaderData_ofVideo(video), p_index,
                             p_section, false);
}

// p_tracks must hold the same tracks in the same order as p_list, since p_index is used for both.
// A click on the row hands over the whole array with the clicked position, not just the one track.
void AbstractQobuzSubWidget::proc_clicked_trackInList(const QList<qobuz::TrackItemData> &p_list,
                                                      const QJsonArray &p_tracks,
                                                      tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode,
                                                      int p_index, int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    // Copied for the same reason as in proc_clicked_albumInList: the dialog can outlast the list's
    // content.
    const TrackItemData track = p_list.at(p_index);
    if (p_clickMode == tidal::AbstractTidalTrackDelegate::AllBox)
        newPlayClient()->requestPlay_tracks(p_tracks, p_index, OptMoreTypes::Play_RightNow_withReorder,
                                            AbstractProcLirkPlay::JustPlay);
    else if (p_clickMode == tidal::AbstractTidalTrackDelegate::AddCollectionBtn)
        showDialog_choosePlaylist(track.id, Dialog_ChoosePlaylist_forQobuz::Track);
    else if (p_clickMode == tidal::AbstractTidalTrackDelegate::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Qobuz_Track, ConvertData::get_optHeaderData_ofTrack(track), p_index,
                             p_section, false);
}

// ---- "more" menu choices ------------------------------------------------------

namespace {

// The choices that the play client handles for an album, playlist or video as a whole: play now,
// or one of the three ways of queueing.
bool qobuzIsQueueChoice(OptMoreTypes::ClickMode p_clickMode)
{
    return p_clickMode == OptMoreTypes::Play_RightNow || p_clickMode == OptMoreTypes::SubMenu_QueueAdd_Last
           || p_clickMode == OptMoreTypes::SubMenu_QueueAdd_Empty || p_clickMode == OptMoreTypes::SubMenu_QueueAdd_CurrNext;
}

// Tracks have more play choices, tested as a range of enum values. The result depends on the order
// in OptMoreTypes: a value inserted between the two ends becomes a play choice too.
bool qobuzIsTrackPlayChoice(OptMoreTypes::ClickMode p_clickMode)
{
    return p_clickMode == OptMoreTypes::Play_RightNow
           || (p_clickMode >= OptMoreTypes::SubMenu_Play_FromHere
               && p_clickMode <= OptMoreTypes::SubMenu_QueueAdd_CurrNext_OnlyOne);
}

} // namespace

// Login and index are checked again because the choice is made some time after the click: the list
// may have become shorter, and an index past its end is then ignored.
void AbstractQobuzSubWidget::proc_optMore_albumInList(const QList<qobuz::AlbumItemData> &p_list, int p_index,
                                                      OptMoreTypes::ClickMode p_clickMode)
{
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMore_album(p_list.at(p_index), p_clickMode);
}

// Carries out a menu choice for one album without needing its list. The favourite requests use
// clients with no result signal connected here, so this method does not report their outcome. A
// choice not named below does nothing.
void AbstractQobuzSubWidget::proc_optMore_album(const qobuz::AlbumItemData &p_data, OptMoreTypes::ClickMode p_clickMode)
{
    if (qobuzIsQueueChoice(p_clickMode))
        newPlayClient()->requestPlay_album(p_data.id, p_clickMode);
    else if (p_clickMode == OptMoreTypes::Add_MyCollection)
        showDialog_choosePlaylist(p_data.id, Dialog_ChoosePlaylist_forQobuz::Album);
    else if (p_clickMode == OptMoreTypes::Go_Artist)
        movePage_artistDetail_ofFirstArtist(p_data.list_artist_id, p_data.list_artist_name);
    else if (p_clickMode == OptMoreTypes::Add_Favorite)
        (new ProcCommon(this))->request_favorite_add_album(p_data.id);
    else if (p_clickMode == OptMoreTypes::Delete_Favorite)
        (new ProcCommon(this))->request_favorite_delete_album(p_data.id);
}

// Same repeated check as for albums, then the single-record method.
void AbstractQobuzSubWidget::proc_optMore_artistInList(const QList<qobuz::ArtistItemData> &p_list, int p_index,
                                                       OptMoreTypes::ClickMode p_clickMode)
{
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMore_artist(p_list.at(p_index), p_clickMode);
}

// Of the menu choices only the two favourite ones act on an artist; the others are ignored.
void AbstractQobuzSubWidget::proc_optMore_artist(const qobuz::ArtistItemData &p_data,
                                                 OptMoreTypes::ClickMode p_clickMode)
{
    if (p_clickMode == OptMoreTypes::Add_Favorite)
        (new ProcCommon(this))->request_favorite_add_artist(p_data.id);
    else if (p_clickMode == OptMoreTypes::Delete_Favorite)
        (new ProcCommon(this))->request_favorite_delete_artist(p_data.id);
}

// Passes index and section on as well, because deleting needs them to find the playlist's place on
// the page again.
void AbstractQobuzSubWidget::proc_optMore_playlistInList(const QList<qobuz::PlaylistItemData> &p_list, int p_index,
                                                         int p_section, OptMoreTypes::ClickMode p_clickMode)
{
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMore_playlist(p_list.at(p_index), p_index, p_section, p_clickMode);
}

void AbstractQobuzSubWidget::proc_optMore_playlist(const qobuz::PlaylistItemData &p_data, int p_index, int p_section,
                                                   OptMoreTypes::ClickMode p_clickMode)
{
    if (qobuzIsQueueChoice(p_clickMode)) {
        newPlayClient()->requestPlay_playlist(p_data, p_clickMode);
    } else if (p_clickMode == OptMoreTypes::Add_MyCollection) {
        showDialog_choosePlaylist(p_data.id, Dialog_ChoosePlaylist_forQobuz::Playlist);
    } else if (p_clickMode == OptMoreTypes::Edit) {
        movePage_withData(ConvertData::getObjectJson_playlistData(p_data), "Q_MY_COLLECTION_PLAYLIST_EDIT");
    } else if (p_clickMode == OptMoreTypes::Delete) {
        // Travels with the request and comes back with its answer, so the page can tell which
        // entry the result concerns.
        const QJsonObject info{{"section", p_section}, {"index", p_index}, {"id", p_data.id}};
        // Runs before the request is sent, giving the page a chance to prepare for the deletion.
        proc_preDelete(info);
        auto *proc = new ProcCommon(this);
        // With this as the context object the connection ends when the page is destroyed, so the
        // lambda cannot run on a dead page. Success and failure both reach proc_deleteDone.
        connect(proc, &ProcCommon::completeReq_delete_myPlaylist, this,
                [this](bool p_flagOk, const QJsonObject &p_info) { proc_deleteDone(p_info, p_flagOk); });
        proc->request_delete_myPlaylist(p_data.id, info);
    } else if (p_clickMode == OptMoreTypes::Add_Favorite) {
        (new ProcCommon(this))->request_favorite_add_playlist(p_data.id);
    } else if (p_clickMode == OptMoreTypes::Delete_Favorite) {
        (new ProcCommon(this))->request_favorite_delete_playlist(p_data.id);
    }
}

// As with clicks, p_index has to fit both p_list and p_tracks: the record supplies ids for
// navigation and favourites, the array is what gets played.
void AbstractQobuzSubWidget::proc_optMore_trackInList(const QList<qobuz::TrackItemData> &p_list,
                                                      const QJsonArray &p_tracks, int p_index,
                                                      OptMoreTypes::ClickMode p_clickMode)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const TrackItemData track = p_list.at(p_index);
    // The choice itself is passed on, so the play client decides what part of the array to play or
    // queue.
    if (qobuzIsTrackPlayChoice(p_clickMode))
        newPlayClient()->requestPlay_tracks(p_tracks, p_index, p_clickMode, AbstractProcLirkPlay::JustPlay);
    else if (p_clickMode == OptMoreTypes::Add_MyCollection)
        showDialog_choosePlaylist(track.id, Dialog_ChoosePlaylist_forQobuz::Track);
    else if (p_clickMode == OptMoreTypes::Go_Artist)
        movePage_artistDetail_ofFirstArtist(track.list_artist_id, track.list_artist_name);
    else if (p_clickMode == OptMoreTypes::Go_Album)
        movePage_albumDetail_byId(track.album_id);
    else if (p_clickMode == OptMoreTypes::Add_Favorite)
        (new ProcCommon(this))->request_favorite_add_track(track.id);
    else if (p_clickMode == OptMoreTypes::Delete_Favorite)
        (new ProcCommon(this))->request_favorite_delete_track(track.id);
}

// Play choices use the video's stored JSON object, favourites its id. Videos have no artist or
// playlist choice here.
void AbstractQobuzSubWidget::proc_optMore_videoInList(const QList<qobuz::VideoItemData> &p_list, int p_index,
                                                      OptMoreTypes::ClickMode p_clickMode)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const VideoItemData video = p_list.at(p_index);
    if (qobuzIsQueueChoice(p_clickMode))
        newPlayClient()->requestPlay_video(video.jsonObj_toPlay, p_clickMode);
    else if (p_clickMode == OptMoreTypes::Add_Favorite)
        (new ProcCommon(this))->request_favorite_add_video(video.id);
    else if (p_clickMode == OptMoreTypes::Delete_Favorite)
        (new ProcCommon(this))->request_favorite_delete_video(video.id);
}

// ---- detail headers -----------------------------------------------------------

void AbstractQobuzSubWidget::toggleFavorite(const QString &p_type, const QString &p_id)
{
    // The type and id are captured by value, because the answer arrives after this method has
    // returned. The reply is handed to proc_favoriteToggled together with them, so the page can
    // match it to the item shown; a failure leaves the page as it is and shows a toast.
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
            [this, p_type, p_id](const QJsonObject &p_reply) { proc_favoriteToggled(p_type, p_id, p_reply); });
    connect(proc, &ProcCommon::failedReq_userFavorites, this,
            [this] { showToastMsg(tr("The favourite could not be changed.")); });
    proc->request_toggleFavorite(p_type, p_id);
}

// Plays from the first track. The shuffle button differs from the play button in the last argument
// alone.
void AbstractQobuzSubWidget::playFromHeader(const QJsonArray &p_tracks,
                                            AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode)
{
    newPlayClient()->requestPlay_tracks(p_tracks, 0, OptMoreTypes::Play_RightNow,
                                        p_clickMode == AbstractImageDetailInfo_forQobuz::PlayShuffle
                                            ? AbstractProcLirkPlay::ShufflePlay
                                            : AbstractProcLirkPlay::JustPlay);
}

// For a page that knows just the album's id. The other fields keep their defaults, so a menu
// opened this way has a header without title or artist; pass the full record if there is one.
void AbstractQobuzSubWidget::proc_detailInfo_album(const QString &p_albumId, const QJsonArray &p_tracks,
                                                   int p_section,
                                                   AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode)
{
    AlbumItemData album;
    album.id = p_albumId;
    proc_detailInfo_album(album, p_tracks, p_section, p_clickMode);
}

void AbstractQobuzSubWidget::proc_detailInfo_album(const qobuz::AlbumItemData &p_data, const QJsonArray &p_tracks,
                                                   int p_section,
                                                   AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode)
{
    // An empty id means that no album has been set yet, so the header's buttons do nothing.
    if (p_data.id.isEmpty())
        return;
    switch (p_clickMode) {
    case AbstractImageDetailInfo_forQobuz::AddCollection:
        showDialog_choosePlaylist(p_data.id, Dialog_ChoosePlaylist_forQobuz::Album);
        break;
    // Both states of the button end in the same call. The request does not carry the direction, so
    // the button's current look does not affect what is sent.
    case AbstractImageDetailInfo_forQobuz::Favorite_toAdd:
    case AbstractImageDetailInfo_forQobuz::Favorite_toDelete:
        toggleFavorite(QStringLiteral("album"), p_data.id);
        break;
    case AbstractImageDetailInfo_forQobuz::More:
        // A header stands for a single item, so the index is 0 and the section alone identifies it
        // when the menu choice comes back.
        makeObj_optMorePopup(this, OptMoreTypes::Qobuz_Album, ConvertData::get_optHeaderData_ofAlbum(p_data), 0,
                             p_section, true);
        break;
    case AbstractImageDetailInfo_forQobuz::PlayAll:
    case AbstractImageDetailInfo_forQobuz::PlayShuffle:
        playFromHeader(p_tracks, p_clickMode);
        break;
    }
}

void AbstractQobuzSubWidget::proc_detailInfo_artist(const qobuz::ArtistItemData &p_data, const QJsonArray &p_tracks,
                                                    int p_section,
                                                    AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode)
{
    // Artist ids are numbers, and 0 or less means that none is set.
    if (p_data.id <= 0)
        return;
    switch (p_clickMode) {
    // Has no action for an artist, who is not one of the item types sent to the playlist dialog
    // here.
    case AbstractImageDetailInfo_forQobuz::AddCollection:
        break;
    case AbstractImageDetailInfo_forQobuz::Favorite_toAdd:
    case AbstractImageDetailInfo_forQobuz::Favorite_toDelete:
        // The favourite request takes ids as text, so the number is converted: 57 becomes "57".
        toggleFavorite(QStringLiteral("artist"), QString::number(p_data.id));
        break;
    case AbstractImageDetailInfo_forQobuz::More:
        makeObj_optMorePopup(this, OptMoreTypes::Qobuz_Artist, ConvertData::get_optHeaderData_ofArtist(p_data), 0,
                             p_section, false);
        break;
    case AbstractImageDetailInfo_forQobuz::PlayAll:
    case AbstractImageDetailInfo_forQobuz::PlayShuffle:
        playFromHeader(p_tracks, p_clickMode);
        break;
    }
}

// Works as for an album, with the playlist's own id. The caller supplies the tracks, so play and
// shuffle use the tracks it has at that moment.
void AbstractQobuzSubWidget::proc_detailInfo_playlist(const qobuz::PlaylistItemData &p_data,
                                                      const QJsonArray &p_tracks, int p_section,
                                                      AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode)
{
    if (p_data.id.isEmpty())
        return;
    switch (p_clickMode) {
    case AbstractImageDetailInfo_forQobuz::AddCollection:
        showDialog_choosePlaylist(p_data.id, Dialog_ChoosePlaylist_forQobuz::Playlist);
        break;
    case AbstractImageDetailInfo_forQobuz::Favorite_toAdd:
    case AbstractImageDetailInfo_forQobuz::Favorite_toDelete:
        toggleFavorite(QStringLiteral("playlist"), p_data.id);
        break;
    case AbstractImageDetailInfo_forQobuz::More:
        // The same distinction by flagCreatedByUser as in proc_clicked_playlist, so that the
        // header and the tile offer the same menu for one playlist.
        makeObj_optMorePopup(this,
                             p_data.flagCreatedByUser ? OptMoreTypes::Qobuz_Playlist_Created : OptMoreTypes::Qobuz_Playlist,
                             ConvertData::get_optHeaderData_ofPlaylist(p_data), 0, p_section, true);
        break;
    case AbstractImageDetailInfo_forQobuz::PlayAll:
    case AbstractImageDetailInfo_forQobuz::PlayShuffle:
        playFromHeader(p_tracks, p_clickMode);
        break;
    }
}

} // namespace qobuz
