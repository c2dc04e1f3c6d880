/*
 * Lists one folder of a drive at a time and turns clicks on its rows into playing, playlist,
 * favourite and folder actions. setData, openFolder and a step in the path bar each set
 * dataCurrentFolder, empty the rows and ask the device for the listing; the reply adds a row per
 * entry. A row keeps its values as a map in the list item, and list_entry holds its record at the
 * same index. Listings and cover downloads carry a replyGuard tag, and emptying the rows makes the
 * earlier tags invalid, so late answers cannot land in another folder.
 */
#include "music/musicfolder_usbfilelist.h"

#include "core/cloudapi.h"
#include "core/datanetworkfolder.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/sqlitehelper.h"
#include "login/dialogadd_favoritefolder.h"
#include "music/proc_addtackinplaylist.h"
#include "music/proc_trackrowfavorites.h"
#include "music/proc_uploadthumbnail.h"
#include "widget/delegate/usbfiledelegate.h"
#include "widget/folder_topdirpath.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *PROP_INDEX = "index";
const char *PROP_TRACK = "track";
const char *PROP_PLAYURL = "playurl";
const char *PROP_THUMBPATH = "thumbPath";

const QString IMG_FOLDER = QStringLiteral(":images/icon_folder_bic.png");
const QString IMG_FILE = QStringLiteral(":images/def_mus_60.png");

// The library row of one file, found by its path (bound, never pasted).
const QString SQL_LIBRARY_TRACK = QStringLiteral(
    "SELECT audio._id AS id, audio.title AS title, audio.artist AS artist, audio.album AS album,"
    " audio.duration AS duration, album_art._data AS album_art, audio.album_id AS album_id,"
    " audio._data AS data FROM audio LEFT JOIN album_art ON audio.album_id = album_art.album_id"
    " WHERE audio._data = ?");

} // namespace

MusicFolder_USBFileList::MusicFolder_USBFileList(QWidget *parent, bool flagMusic)
    : QWidget(parent)
    , flagMusic(flagMusic)
{
    // Depends on flagMusic alone and fills the type list that goes out with each listing request.
    initMediaSrcType();
    // An empty record stands in until setData, so the pointer can be used by the path bar's slot
    // from the start.
    dataCurrentFolder = new DataNetworkFolder(this);

    delegate = new USBFileDelegate(this);
    // The video list plays by its rows alone, so the delegate's extra buttons are switched off
    // there.
    if (!flagMusic)
        delegate->disableRowButtons();
    connect(delegate, &USBFileDelegate::signal_clickedBtn, this, &MusicFolder_USBFileList::slot_delegateClicked);

    proc_addPlaylist = new Proc_AddTackInPlayList(this);
    connect(proc_addPlaylist, &Proc_AddTackInPlayList::signal_playlistClicked, this,
            &MusicFolder_USBFileList::slot_playlistClicked);
    connect(proc_addPlaylist, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited, this,
            &MusicFolder_USBFileList::slot_newPlaylistNameEdited);

    topDirPath = new Folder_TopDirPath();
    connect(topDirPath, &Folder_TopDirPath::signal_changedDirPath, this, &MusicFolder_USBFileList::slot_changedRootPath);

    listWidget = new QListWidget();
    listWidget->setItemDelegate(delegate);
    listWidget->setCursor(Qt::PointingHandCursor);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setStyleSheet(QStringLiteral("border:none;"));
    // Takes the list widget it works on, so it is created after it.
    favorites = new Proc_TrackRowFavorites(listWidget, this, this);

    auto *vl_list = new QVBoxLayout();
    vl_list->setContentsMargins(33, 0, 28, 0);
    vl_list->setSpacing(0);
    vl_list->addWidget(createPlayButtons());
    vl_list->addWidget(listWidget);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(topDirPath);
    vl_total->addLayout(vl_list);
}

QStringList MusicFolder_USBFileList::musicTypes()
{
    // Extensions without a dot. They go to the device as the wanted types; this page does not
    // filter the reply by them. "ogg" stands in both this list and the video list, so such a file
    // can be asked for in either mode.
    return {"aac", "amr", "ape", "cda", "ogg",  "dff",  "dsf", "ec3", "e-ec3", "flac", "mid",
            "mp1", "mp2", "mp3", "mpc", "mpga", "m4a", "wav", "wave", "wma", "aif",  "aiff"};
}

QStringList MusicFolder_USBFileList::videoTypes()
{
    return {"asf", "avchd", "avi", "dat",  "divx", "evo",  "flv", "f4v", "h264", "k3g", "mkv", "mov", "mp4",
            "mpe", "mpg",   "mts", "m2p",  "m2t",  "m2ts", "m2v", "m4v", "mxf",  "ogg", "ogm", "ogv", "ots",
            "rm",  "rmvb",  "swf", "tp",   "trp",  "ts",   "vob", "vp6", "wbem", "webm", "wmv", "3gp", "3g2"};
}

void MusicFolder_USBFileList::initMediaSrcType()
{
    list_mediaSrcType = flagMusic ? musicTypes() : videoTypes();
}

QWidget *MusicFolder_USBFileList::createPlayButtons()
{
    QWidget *widget_buttons = UiUtil::createPlayButtonRow(tr("Play all"), tr("Shuffle play"), &btn_playAll,
                                                          &btn_shuffle);
    connect(btn_playAll, &QPushButton::clicked, this, &MusicFolder_USBFileList::slot_clickedPlayAll);
    connect(btn_shuffle, &QPushButton::clicked, this, &MusicFolder_USBFileList::slot_clickedPlayShuffle);
    // Videos play one at a time, by their row.
    widget_buttons->setVisible(flagMusic);
    return widget_buttons;
}

void MusicFolder_USBFileList::setData(const QJsonObject &p_folder)
{
    // Comes first so that answers for the folder being left are already outdated when the new
    // request is tagged.
    clearRows();
    // A fresh record is made because dataCurrentFolder may point to one that came from a row,
    // after openFolder; filling that one again would change it. The old record remains a child of
    // the page.
    dataCurrentFolder = new DataNetworkFolder(this);
    dataCurrentFolder->setData(p_folder);
    topDirPath->clearDirName();
    topDirPath->addDirName(dataCurrentFolder->getName(), dataCurrentFolder->getPath());
    requestFolderList();
}

void MusicFolder_USBFileList::clearRows()
{
    // The records stay children of the page; only the list forgets them.
    list_entry.clear();
    // Items and list_entry are emptied together, since a click uses one index for both.
    listWidget->clear();
    favorites->reset();
    // From here on, listings and downloads tagged earlier fail isCurrent. A new request must
    // therefore be tagged after this call, never before it.
    replyGuard.dropAll();
}

void MusicFolder_USBFileList::requestFolderList()
{
    QJsonObject folder = dataCurrentFolder->getJsonData();
    // The flags are set in a local copy of the JSON, so the record of the current folder does not
    // take them on.
    folder.insert("isNetworkAdd", false);
    folder.insert("isThumbNailGetting", false);
    const QJsonObject body{{"lirkToken", global.device.getDeviceLirkToken()},
                           {"musicType", "10"},
                           {"music", QJsonArray{folder}},
                           {"mediaSrcType", QJsonArray::fromStringList(list_mediaSrcType)}};
    auto *http = NetworkHttp::create(this, &MusicFolder_USBFileList::slot_responseHttp);
    // Tagged before it is sent, so that slot_responseHttp can tell this listing from one asked for
    // another folder.
    replyGuard.tag(http);
    http->request(HTTP_FOLDER_LIST, DeviceApi::controlUrl(DeviceApi::external_usb).toString(), body, true, false);
}

QObject *MusicFolder_USBFileList::tagged(QObject *p_object, int p_index) const
{
    // Index and guard tag belong together: the index says which row, the tag says of which
    // listing. Either one alone could lead to a row of another folder.
    p_object->setProperty(PROP_INDEX, p_index);
    replyGuard.tag(p_object);
    return p_object;
}

bool MusicFolder_USBFileList::isCurrentRow(const QObject *p_sender, int *p_index) const
{
    if (!p_sender || !replyGuard.isCurrent(p_sender))
        return false;
    *p_index = p_sender->property(PROP_INDEX).toInt();
    // A missing property converts to 0 and would pass for the first row, so isValid is tested too.
    // The index is then held against the present row count. When the guard test fails, *p_index
    // keeps the caller's value.
    return p_sender->property(PROP_INDEX).isValid() && *p_index >= 0 && *p_index < listWidget->count();
}

void MusicFolder_USBFileList::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    QObject *http = sender();
    // Replies to play requests also arrive in this slot and are left without any action.
    if (p_id == HTTP_FOLDER_LIST) {
        // A listing asked for another folder is no longer wanted.
        if (replyGuard.isCurrent(http))
            applyFolderList(p_jsonObject);
    }
}

void MusicFolder_USBFileList::applyFolderList(const QJsonObject &p_reply)
{
    // The rows were emptied when the request went out, so a failed reply leaves an empty list.
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains(QStringLiteral("externalArr")))
        return;
    for (const QJsonValue &entry : JsonUtil::getJsonArray(p_reply, QStringLiteral("externalArr")))
        appendRow(entry.toObject());
}

void MusicFolder_USBFileList::appendRow(const QJsonObject &p_entry)
{
    auto *record = new DataNetworkFolder(this);
    record->setData(p_entry);
    // Done for folders and files alike, so that position n in list_entry is the record of row n.
    // Skipping an entry in one of the two would make later clicks open the wrong folder.
    list_entry.append(record);

    // The count before the item is added is the index it will get: 0 for the first entry, 1 for
    // the next.
    const int index = listWidget->count();
    QVariantMap row{{"index", index},
                    {"filePath", record->getPath()},
                    {"fileName", record->getName()}};
    auto *item = new QListWidgetItem();
    // A folder row ends within this branch: it gets no library lookup, cover or favourite check.
    // It also has no "id", which later reads as 0.
    if (JsonUtil::getBool(p_entry, QStringLiteral("isDir"))) {
        row.insert("title", record->getName());
        row.insert("duration", QString());
        row.insert("author", QString());
        row.insert("albumTitle", QString());
        row.insert("album_art", QString());
        row.insert("isFile", false);
        item->setData(Qt::UserRole, row);
        item->setData(Qt::DecorationRole, QPixmap(IMG_FOLDER));
        listWidget->addItem(item);
        return;
    }
    // An empty object comes back for a file the library does not know. Its duration is then left
    // blank rather than shown as zero, and its id becomes 0, which the favourite and playlist
    // actions test.
    const QJsonObject track = findLibraryTrack(record->getPath());
    const QString albumArt = JsonUtil::getString(track, QStringLiteral("album_art"));
    row.insert("title", JsonUtil::getString(track, QStringLiteral("title")));
    row.insert("duration", track.isEmpty() ? QString()
                                           : UiUtil::formatDuration(track.value("duration").toInt(), true));
    row.insert("author", JsonUtil::getString(track, QStringLiteral("artist")));
    row.insert("albumTitle", JsonUtil::getString(track, QStringLiteral("album")));
    row.insert("album_art", albumArt);
    row.insert("isFile", true);
    row.insert("favorites", false);
    row.insert("id", track.value("id").toInt());
    item->setData(Qt::UserRole, row);
    item->setData(Qt::DecorationRole, QPixmap(IMG_FILE));
    // The item is in the list before the download and the favourite check start, as both refer to
    // it by index.
    listWidget->addItem(item);

    // A file without a cover keeps the default picture.
    if (!albumArt.isEmpty()) {
        auto *downloader = new FileDownloader(this);
        // Index and tag have to be on the downloader before it gets its URL, because
        // slot_thumbnailDownloaded relies on them to find the row.
        tagged(downloader, index);
        connect(downloader, &FileDownloader::downloaded, this, &MusicFolder_USBFileList::slot_thumbnailDownloaded);
        downloader->setImageURL(DeviceApi::fileUrl(albumArt));
    }
    favorites->requestCheck(index, record->getPath());
}

QJsonObject MusicFolder_USBFileList::findLibraryTrack(const QString &p_path)
{
    // One lookup per file row. The left join still finds a track whose album has no cover entry,
    // with an empty album_art. A failed connection or query leaves rows empty and so looks the
    // same as a file outside the library.
    QVariantList rows;
    SqliteHelper helper;
    if (helper.addConnectionLirk().type() == QSqlError::NoError)
        helper.exec(SQL_LIBRARY_TRACK, rows, SqliteHelper::Values{p_path});
    // The connection is closed before its name is removed; Qt expects a database connection to be
    // out of use by then.
    helper.close();
    SqliteHelper::removeConnection(helper.getConnectionName());
    // Should several rows share the path, the first one is taken.
    return rows.isEmpty() ? QJsonObject() : QJsonObject::fromVariantMap(rows.first().toMap());
}

void MusicFolder_USBFileList::slot_thumbnailDownloaded()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader)
        return;
    // Deletion waits for the event loop, so the downloader can still be read below even though it
    // sent this signal.
    downloader->deleteLater();
    int index = -1;
    const QPixmap thumbnail = UiUtil::downloadedThumbnail(*downloader, 60);
    // A picture for a folder already left, or one that could not be read, is dropped, and the row
    // keeps the default picture.
    if (isCurrentRow(downloader, &index) && !thumbnail.isNull())
        listWidget->item(index)->setData(Qt::DecorationRole, thumbnail);
}

void MusicFolder_USBFileList::clickedFavorite(int p_index)
{
    // A file outside the library has no favourite to change.
    if (rowMap(p_index).value("id").toInt() < 1) {
        ToastMsg::show(this, QString(), tr("You cannot change your favorites."));
        return;
    }
    // Built from the row's values, so the track sent for the favourite has the library id just
    // tested as its "client_id".
    const QJsonObject track = getCloudTrackJson(p_index);
    favorites->press(p_index, track, JsonUtil::getString(track, QStringLiteral("thumbnail")));
}

void MusicFolder_USBFileList::uploadThumbnail(const QString &p_thumbPath, const QString &p_playUrl)
{
    // A track without a cover has nothing to upload, and without a play URL the picture could not
    // be tied to a track.
    if (p_thumbPath.isEmpty() || p_playUrl.isEmpty())
        return;
    Proc_UploadThumbnail::uploadSingleOnce(this, DeviceApi::fileUrl(p_thumbPath).toString(), p_playUrl);
}

QJsonObject MusicFolder_USBFileList::getCloudTrackJson(int p_index) const
{
    // For an index without a row the map is empty, and the object is still built, with blank texts
    // and a client_id of 0. Callers check the row first.
    const QVariantMap row = rowMap(p_index);
    // The cover stays a path on the device here, while getNetworkFolderTrackJson makes a full URL
    // of it. uploadThumbnail expects the path form and completes it itself.
    const QString albumArt = row.value("album_art").toString();
    return QJsonObject{{"album", row.value("albumTitle").toString()},
                       {"artists", QJsonArray{QJsonObject{{"name", row.value("author").toString()}}}},
                       {"client_id", row.value("id").toInt()},
                       {"thumbnails", QJsonArray{QJsonObject{{"url", albumArt}}}},
                       {"title", row.value("title").toString()},
                       {"url", row.value("filePath").toString()},
                       {"isFavorite", false},
                       {"isSelected", false},
                       {"mac_address", global.device.getDeviceID()},
                       {"type", "music"},
                       {"thumbnail", albumArt}};
}

QJsonObject MusicFolder_USBFileList::getNetworkFolderTrackJson(int p_index) const
{
    // Folders and missing rows give an empty object, which getTrackJsonArray avoids by testing the
    // rows when it collects them all.
    if (!isFileRow(p_index))
        return QJsonObject();
    const QVariantMap row = rowMap(p_index);
    const QString albumArt = row.value("album_art").toString();
    const QString thumbnail = flagMusic && !albumArt.isEmpty()
                                  ? QStringLiteral("http://%1:%2%3").arg(global.device.getDeviceIP(), global.port_img, albumArt)
                                  : QString();
    return QJsonObject{{"ext", ""},
                       {"id", ""},
                       {"pw", ""},
                       {"ip", ""},
                       {"smbParamPath", ""},
                       {"isCloud", false},
                       {"isDir", false},
                       {"isNetworkAdd", false},
                       {"isServer", false},
                       {"isUp", false},
                       {"isFile", true},
                       {"name", row.value("fileName").toString()},
                       {"path", row.value("filePath").toString()},
                       {"thumbnail", thumbnail},
                       {"isThumbNailGetting", thumbnail.isEmpty()},
                       {"rcloneServer", ""}};
}

QJsonArray MusicFolder_USBFileList::getTrackJsonArray(int p_index) const
{
    // An index of 0 or more means that one row, and a negative one means the whole list without
    // its folders. With an index the caller must know that it is a file row: any other gives an
    // array with one empty object, which requestPlay does not see as empty.
    if (p_index >= 0)
        return QJsonArray{getNetworkFolderTrackJson(p_index)};
    QJsonArray items;
    for (int i = 0; i < listWidget->count(); i++)
        if (isFileRow(i))
            items.append(getNetworkFolderTrackJson(i));
    return items;
}

void MusicFolder_USBFileList::requestPlay(const QJsonArray &p_items, bool p_flagShuffle)
{
    // The device's queue is never replaced by nothing.
    if (p_items.isEmpty()) {
        ToastMsg::show(this, QString(), tr("There is no file to play."));
        return;
    }
    const QJsonObject body{{"musicPlayType", 15},
                           {"music", p_items},
                           {"musicType", 11},
                           {"playType", flagMusic ? 20 : 21},
                           {"shuffle", p_flagShuffle ? 1 : 0},
                           {"lirkToken", global.device.getDeviceLirkToken()},
                           {"mainMenuCode", 3}};
    auto *http = NetworkHttp::create(this, &MusicFolder_USBFileList::slot_responseHttp);
    // Music and video differ in two places that must go together, the playType in the body and the
    // endpoint it is sent to.
    const QString endpoint = flagMusic ? DeviceApi::music_network_play : DeviceApi::external_usb;
    // A device command: never with the member's Authorization.
    http->request(HTTP_PLAY, DeviceApi::controlUrl(endpoint).toString(), body, true, false);
}

void MusicFolder_USBFileList::slot_clickedPlayAll()
{
    // -1 asks for all files of the open folder. Subfolders are not entered, and a folder that
    // holds nothing but folders ends in the "no file to play" message.
    requestPlay(getTrackJsonArray(-1), false);
}

void MusicFolder_USBFileList::slot_clickedPlayShuffle()
{
    requestPlay(getTrackJsonArray(-1), true);
}

void MusicFolder_USBFileList::slot_delegateClicked(int p_index, int p_btnType)
{
    // The index comes from the delegate and is checked here once for the branches below. The
    // folder branches need this in particular, since isFileRow is also false for a row that does
    // not exist.
    if (p_index < 0 || p_index >= listWidget->count())
        return;
    pixmap_lastClicked = listWidget->item(p_index)->data(Qt::DecorationRole).value<QPixmap>();
    const bool flagFile = isFileRow(p_index);
    if (flagFile && p_btnType == USBFileDelegate::BtnRow) {
        requestPlay(getTrackJsonArray(p_index), false);
    } else if (flagFile && p_btnType == USBFileDelegate::BtnAddPlayList) {
        // An id below 1 marks a file outside the library, which cannot go into a playlist. In the
        // video list a known file gets neither the message nor the chooser.
        if (rowMap(p_index).value("id").toInt() < 1)
            ToastMsg::show(this, QString(), tr("You cannot add playlists."));
        else if (flagMusic)
            showPlaylistChooser(p_index);
    } else if (flagFile && p_btnType == USBFileDelegate::BtnFav) {
        clickedFavorite(p_index);
    } else if (flagFile && p_btnType == USBFileDelegate::BtnMenu) {
        showOptionPopup(p_index);
    } else if (!flagFile && p_btnType == USBFileDelegate::BtnRow) {
        openFolder(p_index);
    } else if (!flagFile && p_btnType == USBFileDelegate::BtnBookmark) {
        addFavoriteFolder(p_index);
    }
}

void MusicFolder_USBFileList::openFolder(int p_index)
{
    DataNetworkFolder *record = list_entry.value(p_index);
    if (!record)
        return;
    // The record is taken over before clearRows empties list_entry. It stays valid afterwards
    // because the page, not the list, owns it.
    dataCurrentFolder = record;
    topDirPath->addDirName(record->getName(), record->getPath());
    clearRows();
    requestFolderList();
}

void MusicFolder_USBFileList::slot_changedRootPath(QString p_dirName, QString p_dirPath)
{
    // The current record is given the chosen name and path in place, and requestFolderList then
    // builds its request from it. No new record is made, unlike in setData.
    dataCurrentFolder->setName(p_dirName);
    dataCurrentFolder->setPath(p_dirPath);
    topDirPath->addDirName(p_dirName, p_dirPath);
    clearRows();
    requestFolderList();
}

void MusicFolder_USBFileList::addFavoriteFolder(int p_index)
{
    const QVariantMap row = rowMap(p_index);
    // exec runs its own event loop, so the dialog is held by a QPointer, which is null if the
    // dialog has been destroyed in the meantime.
    QPointer<Dialog::DialogAdd_FavoriteFolder> dialog = new Dialog::DialogAdd_FavoriteFolder(this);
    dialog->setData(row.value("fileName").toString(), row.value("filePath").toString());
    dialog->exec();
    delete dialog;
}

void MusicFolder_USBFileList::showPlaylistChooser(int p_index)
{
    const QJsonObject track = getCloudTrackJson(p_index);
    // The track is stored on proc_addPlaylist because the choice arrives later by signal. Keeping
    // only the row index would not do: by then the rows may be those of another folder.
    proc_addPlaylist->setProperty(PROP_THUMBPATH, track.value("thumbnail").toString());
    proc_addPlaylist->setProperty(PROP_PLAYURL, track.value("url").toString());
    // Kept as a variant list, the form a property can hold, and turned back into a JSON array in
    // the two slots that use it.
    proc_addPlaylist->setProperty(PROP_TRACK, QJsonArray{track}.toVariantList());
    proc_addPlaylist->showDlgOfPlaylist();
}

void MusicFolder_USBFileList::slot_playlistClicked(int p_playlistno)
{
    // A number of 0 or less stands for "new playlist". The stored track stays on proc_addPlaylist,
    // and slot_newPlaylistNameEdited picks it up once a name was entered.
    if (p_playlistno <= 0) {
        proc_addPlaylist->showDlgOfNewPlaylist();
        return;
    }
    proc_addPlaylist->requestAddTracks(p_playlistno,
                                       QJsonArray::fromVariantList(proc_addPlaylist->property(PROP_TRACK).toList()));
    // Cover and play URL come from the same stored track as the request above, and a track without
    // a cover is passed over in uploadThumbnail.
    uploadThumbnail(proc_addPlaylist->property(PROP_THUMBPATH).toString(),
                    proc_addPlaylist->property(PROP_PLAYURL).toString());
}

void MusicFolder_USBFileList::slot_newPlaylistNameEdited(QString p_name)
{
    // The new playlist's thumbnail is the full-size cover of the track,
    // fetched from its "thumbnails", not the small row picture.
    proc_addPlaylist->setTrackJsonArray(QJsonArray::fromVariantList(proc_addPlaylist->property(PROP_TRACK).toList()));
    // This call takes only the name, so the tracks have to be handed over before it.
    proc_addPlaylist->requestNewPlaylistTrack(p_name);
}

void MusicFolder_USBFileList::showOptionPopup(int p_index)
{
    const QVariantMap row = rowMap(p_index);
    // Without a cover the menu does not open, and the click has no visible effect.
    if (row.value("album_art").toString().isEmpty())
        return;
    // The popup gets the same track object that a play request would send, with the cover as a
    // full URL.
    const QJsonObject item = getNetworkFolderTrackJson(p_index);
    const QJsonObject data{{"op_mainTitle", row.value("title").toString()},
                           {"op_subTitle", row.value("author").toString()},
                           {"op_type", 12},
                           {"op_albumImg", item.value("thumbnail")},
                           {"op_cntStar", 0},
                           {"op_data", QJsonArray{item}},
                           {"mainMenuCode", 3},
                           {"isAlbum", false}};
    emit Linker::getInstance()->signal_clickedHoverItem(QStringLiteral("more"), data);
}

QVariantMap MusicFolder_USBFileList::rowMap(int p_index) const
{
    // item() gives null for an index outside the list, and the empty map then reads as id 0, blank
    // texts and isFile false. Callers can thus test a value without checking the index first.
    QListWidgetItem *item = listWidget->item(p_index);
    return item ? item->data(Qt::UserRole).toMap() : QVariantMap();
}

void MusicFolder_USBFileList::setRowValue(int p_index, const QString &p_key, const QVariant &p_value)
{
    QListWidgetItem *item = listWidget->item(p_index);
    if (!item)
        return;
    // The map read from the item is a copy, so the changed map has to be written back as a whole
    // for the row to take the new value.
    QVariantMap row = item->data(Qt::UserRole).toMap();
    row.insert(p_key, p_value);
    item->setData(Qt::UserRole, row);
}

bool MusicFolder_USBFileList::isFileRow(int p_index) const
{
    return rowMap(p_index).value("isFile").toBool();
}
