/*
 * Shows one folder of an SMB share as a list and turns clicks on its rows into device, cloud and
 * dialog actions. A root arrives as an SMB or UNC path, loses its credentials and goes through
 * reRoot(), which gives it a new rootGeneration. The model's requests for thumbnails and
 * favourites start reader threads and cloud requests, whose answers arrive later and find their
 * row by generation and file path, not by row number. A row's data is a JSON object kept in the
 * model, read with rowObject() and written back whole with setRowObject().
 */
#include "widget/mediafiletree.h"

#include "core/cloudapi.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/sqlitehelper.h"
#include "widget/abstractplaylistadder.h"
#include "widget/delegate/filedelegate.h"
#include "widget/framewidget.h"
#include "widget/mediaplayerthread.h"
#include "widget/networkfilesystemmodel.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Names of the dynamic properties that carry context to a later slot: on readers and HTTP requests
// the root and file they belong to, on the playlist adder the track being added. The slots read
// them back from sender().
const char *TREE_PROP_INDEX = "index";
const char *TREE_PROP_UUID = "uuid";
const char *TREE_PROP_FILENAME = "fileName";
const char *TREE_PROP_FILEPATH = "filePath";
const char *TREE_PROP_FAVORITE = "favorite";
const char *TREE_PROP_TRACK = "track";
const char *TREE_PROP_THUMBPATH = "thumbPath";
const char *TREE_PROP_PLAYURL = "playurl";

// Readers at once; each holds a file of the share open through the media framework.
const int TREE_MAX_READERS = 4;

const QString TREE_SMB_SCHEME = QStringLiteral("smb://");

// The library record of a file, found by its name (bound, never pasted).
const QString SQL_TREE_TRACK_BY_NAME = QStringLiteral(
    "SELECT audio.album AS album, audio.album_key AS album_key, audio.artist_key AS artist_key,"
    " audio.artist_id AS artist_id, audio.album_id AS album_id, audio._id AS id, audio._data AS data,"
    " audio.title AS title, audio.artist AS artist, audio.duration AS duration, album_art._data AS album_art"
    " FROM audio LEFT JOIN album_art ON audio.album_id = album_art.album_id"
    " WHERE audio._display_name = ? LIMIT 1");

// The library file whose path ends with a share file's path.
const QString SQL_TREE_DATA_BY_SUFFIX =
    QStringLiteral("SELECT _data FROM audio WHERE _data LIKE ?") + SqliteHelper::LIKE_ESCAPE + QStringLiteral(" LIMIT 1");

// These patterns decide which files appear in a music tree. QFileSystemModel matches them without
// regard to case, so "SONG.MP3" passes too.
QStringList treeMusicNameFilters()
{
    return {"*.mp3", "*.3gp", "*.aac",  "*.wav", "*.wma", "*.flac", "*.act", "*.aiff",
            "*.alac", "*.flac", "*.ogg", "*.amr", "*.m4a", "*.m4b", "*.m4p"};
}

// "*.3gp" stands in both lists, so such a file appears in a music tree and in a video tree.
QStringList treeVideoNameFilters()
{
    return {"*.avi", "*.mpg", "*.mpeg", "*.mpe", "*.wmv", "*.asf", "*.asx", "*.flv",
            "*.mov", "*.dat", "*.mkv", "*.mp4",  "*.tp",  "*.ts",  "*.swf", "*.3gp"};
}

// One set of services shared by all trees. As a function-local static it is built on first use, so
// it does not depend on the order in which other globals are set up.
MediaFileTree::Services &treeServices()
{
    static MediaFileTree::Services services;
    return services;
}

bool treeIsSmbUrl(const QString &p_path)
{
    return p_path.startsWith(TREE_SMB_SCHEME, Qt::CaseInsensitive);
}

// The text after "smb://" or "//" (all of it when neither leads).
QString treeWithoutPrefix(const QString &p_path)
{
    if (treeIsSmbUrl(p_path))
        return p_path.mid(TREE_SMB_SCHEME.size());
    return p_path.startsWith(QLatin1String("//")) ? p_path.mid(2) : p_path;
}

// An SMB URL that QUrl reads: its credentials are percent-encoded, as a URL has them.
bool treeIsReadableSmbUrl(const QString &p_path)
{
    if (!treeIsSmbUrl(p_path))
        return false;
    const QUrl url(p_path);
    return url.isValid() && !url.host().isEmpty();
}

// Host, share and folders without the credentials in front of them. A URL
// QUrl reads ends its credentials at the "@" before the host; any other text
// (a password typed with "/" or "@" in it) at its last "@".
QString treeHostAndFolders(const QString &p_path)
{
    const QString rest = treeWithoutPrefix(p_path);
    if (treeIsReadableSmbUrl(p_path)) {
        const QString authority = rest.section(QLatin1Char('/'), 0, 0);
        const QUrl url(p_path);
        return authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1) + url.path(QUrl::FullyDecoded);
    }
    // Without an "@" lastIndexOf() gives -1, and mid(0) keeps the whole text. With one,
    // "id:a/b@nas/Music" gives "nas/Music".
    return rest.mid(rest.lastIndexOf(QLatin1Char('@')) + 1);
}

// The id and password in front of the host; both empty when there are none.
void treeCredentialsOf(const QString &p_path, QString *p_id, QString *p_pw)
{
    // Cleared first, so that a return without credentials leaves nothing of the caller's earlier
    // values.
    p_id->clear();
    p_pw->clear();
    if (treeIsReadableSmbUrl(p_path)) {
        const QUrl url(p_path);
        *p_id = url.userName(QUrl::FullyDecoded);
        *p_pw = url.password(QUrl::FullyDecoded);
        return;
    }
    const QString rest = treeWithoutPrefix(p_path);
    // The last "@" ends the credentials and the first ":" parts them, so a password may hold both:
    // "id:a@b:c@nas/Music" gives the id "id" and the password "a@b:c".
    const int at = rest.lastIndexOf(QLatin1Char('@'));
    const QString userInfo = at < 0 ? QString() : rest.left(at);
    const int colon = userInfo.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    *p_id = QUrl::fromPercentEncoding(userInfo.left(colon).toUtf8());
    *p_pw = QUrl::fromPercentEncoding(userInfo.mid(colon + 1).toUtf8());
}

// Encodes the characters that would end a credential too early, so that treeCredentialsOf() can
// read the URL back: "a@b" becomes "a%40b".
QString treeEncodedCredential(const QString &p_value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(p_value));
}

} // namespace

// Replaces the whole set for every tree. The playlist adder is made in the constructor, so a tree
// that already exists keeps the one it has, or none; the other services are looked up at each use.
void MediaFileTree::setServices(Services p_services)
{
    treeServices() = std::move(p_services);
}

MediaFileTree::MediaFileTree(QWidget *parent, bool flagMusic)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , flagMusic(flagMusic)
{
    fileSystemModel = new NetworkFileSystemModel(this);
    // AllDirs lets folders through whatever their names are; the name filters below apply to files
    // only.
    fileSystemModel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    fileSystemModel->setNameFilters(flagMusic ? treeMusicNameFilters() : treeVideoNameFilters());
    // Files that match no filter are hidden; with true they would stay in the list, greyed out.
    fileSystemModel->setNameFilterDisables(false);
    fileSystemModel->setReadOnly(false);

    delegate = new FileDelegate(this);
    if (!flagMusic)
        delegate->disableRowButtons();

    // The adder is optional: without a factory, or when it returns null, showPlaylistChooser()
    // does nothing.
    if (treeServices().createPlaylistAdder)
        proc_addPlaylist = treeServices().createPlaylistAdder(this);
    if (proc_addPlaylist) {
        // It only opens dialogs; it never takes a place in the list.
        proc_addPlaylist->hide();
        connect(proc_addPlaylist, &AbstractPlaylistAdder::signal_playlistClicked, this,
                &MediaFileTree::slot_playlistClicked);
        connect(proc_addPlaylist, &AbstractPlaylistAdder::signal_newPlaylistNameEdited, this,
                &MediaFileTree::slot_newPlaylistNameEdited);
    }

    connect(fileSystemModel, &QFileSystemModel::directoryLoaded, this, &MediaFileTree::slot_directoryLoaded);
    connect(fileSystemModel, &NetworkFileSystemModel::signal_reqThumbnail, this, &MediaFileTree::slot_reqThumbnail);
    connect(delegate, &FileDelegate::signal_clickedBtn, this, &MediaFileTree::slot_delegateClicked);
    // Only a music tree asks for favourites; a video tree leaves the model's signal unconnected
    // and sends no such request.
    if (flagMusic)
        connect(fileSystemModel, &NetworkFileSystemModel::signal_reqFavorites, this, &MediaFileTree::slot_reqFavorites);

    // Comes last, because the list takes over the model and the delegate made above.
    setUIControl();
}

MediaFileTree::~MediaFileTree()
{
    // Readers still waiting never start. Running ones may sit in a hung
    // share: deleting them would wait for it, so they are let go and delete
    // themselves once they end.
    list_pendingReader.clear();
    for (MediaPlayerThread *reader : findChildren<MediaPlayerThread *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Cuts only the connections to this tree. The one from finished to the reader's own
        // deleteLater stays, and it is what frees the reader later.
        reader->disconnect(this);
        // A child would be deleted by the QObject destructor right after this body, and a QThread
        // must not be destroyed while it runs.
        reader->setParent(nullptr);
        reader->quit();
    }
}

// Builds the button row and fills btn_playAll and btn_playShuffle on the way, so the connections
// can only be made after that call. In a video tree both buttons exist but stay hidden.
QWidget *MediaFileTree::createPlayButtons()
{
    QWidget *widget_buttons = UiUtil::createPlayButtonRow(tr("Play All"), tr("Shuffle Play"), &btn_playAll,
                                                          &btn_playShuffle);
    connect(btn_playAll, &QPushButton::clicked, this, &MediaFileTree::slot_clickedPlayAll);
    connect(btn_playShuffle, &QPushButton::clicked, this, &MediaFileTree::slot_clickedPlayShuffle);
    btn_playAll->setVisible(flagMusic);
    btn_playShuffle->setVisible(flagMusic);
    return widget_buttons;
}

void MediaFileTree::setUIControl()
{
    listView = new QListView();
    listView->setItemDelegate(delegate);
    listView->setCursor(Qt::PointingHandCursor);
    listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listView->setStyleSheet(QStringLiteral("border:none;"));
    // The model is writable; the list never renames a file of the share.
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setModel(fileSystemModel);
    // No root yet: the list shows nothing rather than the top of the file system.
    listView->setVisible(false);

    auto *vl_list = new QVBoxLayout();
    vl_list->setContentsMargins(33, 0, 28, 0);
    vl_list->setSpacing(0);
    vl_list->addWidget(createPlayButtons());
    vl_list->addWidget(listView);

    // The list and the buttons have no parent when they are made; nesting their layout in this
    // widget's own layout makes them its children, which also frees them with it.
    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addLayout(vl_list);
}

// ---- SMB strings ----

QString MediaFileTree::toUncPath(const QString &p_path)
{
    QString unc = QStringLiteral("//") + treeHostAndFolders(p_path);
    if (unc.endsWith(QLatin1Char('/')))
        unc.chop(1);
    return unc;
}

QString MediaFileTree::smbIdOf(const QString &p_rawPath)
{
    QString id, pw;
    treeCredentialsOf(p_rawPath, &id, &pw);
    return id;
}

QString MediaFileTree::smbPwOf(const QString &p_rawPath)
{
    QString id, pw;
    treeCredentialsOf(p_rawPath, &id, &pw);
    return pw;
}

QString MediaFileTree::smbUrlOf(const QString &p_rootPath, const QString &p_id, const QString &p_pw,
                                bool p_flagCredentials)
{
    const QString credentials = p_flagCredentials ? treeEncodedCredential(p_id) + QLatin1Char(':')
                                                        + treeEncodedCredential(p_pw) + QLatin1Char('@')
                                                  : QString();
    return TREE_SMB_SCHEME + credentials + treeWithoutPrefix(p_rootPath);
}

// The first part after the leading slashes, "nas" for "//nas/Music". It expects a path already
// without credentials, as rootPath is after toUncPath(); an "id:pw@" in front would be returned
// with the host.
QString MediaFileTree::hostOf(const QString &p_rootPath)
{
    return treeWithoutPrefix(p_rootPath).section(QLatin1Char('/'), 0, 0);
}

QString MediaFileTree::withoutCredentials(const QString &p_path)
{
    if (treeIsSmbUrl(p_path))
        return TREE_SMB_SCHEME + treeHostAndFolders(p_path);
    if (p_path.startsWith(QLatin1String("//")))
        return QStringLiteral("//") + treeHostAndFolders(p_path);
    return p_path;
}

// ---- Roots ----

void MediaFileTree::setRootPath(QString p_dirName, QString p_dirPath)
{
    const QString unc = toUncPath(p_dirPath);
    // The root already shown is not loaded again, so its rows, pending readers and favourites
    // stay. The signal below goes out in either case.
    if (unc != rootPath) {
        rawPath = p_dirPath.endsWith(QLatin1Char('/')) ? p_dirPath : p_dirPath + QLatin1Char('/');
        // Credentials are taken before the re-root because toUncPath() has dropped them from the
        // path; later requests to the device can only get them from smbId and smbPw.
        treeCredentialsOf(rawPath, &smbId, &smbPw);
        reRoot(unc);
    }
    emit signal_clickedDirName(p_dirName, withoutCredentials(p_dirPath));
}

// Moves to another folder with the credentials of the last setRootPath(): smbId and smbPw are not
// touched here, and any in p_dirPath are only cut off.
void MediaFileTree::changeRootPath(QString p_dirName, QString p_dirPath)
{
    QString path = treeIsSmbUrl(p_dirPath) ? toUncPath(p_dirPath) : p_dirPath;
    // A path without the leading slashes gets them, so "nas/Music" becomes "//nas/Music".
    if (!path.startsWith(QLatin1String("//")))
        path = QStringLiteral("//") + p_dirPath;
    if (path != rootPath)
        reRoot(path);
    emit signal_clickedDirName(p_dirName, withoutCredentials(p_dirPath));
}

void MediaFileTree::reRoot(const QString &p_rootPath)
{
    rootPath = p_rootPath;
    // The new id makes every answer still under way stale: readers and requests carry the id they
    // started with, and their slots drop results whose id differs.
    rootGeneration = QUuid::createUuid();
    // Only waiting readers are dropped. Those already running go on and are still counted in
    // readersRunning until they finish, so the limit also holds across a change of folder.
    list_pendingReader.clear();
    fileSystemModel->clearCache();
    const QModelIndex root = fileSystemModel->setRootPath(p_rootPath);
    // For a folder it cannot reach the model gives its working folder: that
    // is no root, and the list stays empty.
    flagRootFound = isSameFolder(fileSystemModel->filePath(root), p_rootPath);
    listView->setRootIndex(root);
    listView->setVisible(flagRootFound);
}

// Compares two folder paths without regard to slashes at either end, separator style or case:
// "/nas/Music" from the model and "//NAS/Music/" are the same folder. An empty model path matches
// nothing, not even an empty root.
bool MediaFileTree::isSameFolder(const QString &p_modelPath, const QString &p_path)
{
    // The model writes a UNC path with one leading slash on some systems.
    auto bare = [](QString p_text) {
        p_text = QDir::fromNativeSeparators(p_text);
        while (p_text.startsWith(QLatin1Char('/')))
            p_text.remove(0, 1);
        while (p_text.endsWith(QLatin1Char('/')))
            p_text.chop(1);
        return p_text;
    };
    return !p_modelPath.isEmpty() && bare(p_modelPath).compare(bare(p_path), Qt::CaseInsensitive) == 0;
}

// The index to use for all row access. After a failed re-root the list view still holds the index
// of the model's working folder; an invalid index is returned instead, so that no caller reads
// rows from there.
QModelIndex MediaFileTree::rootIndex() const
{
    return flagRootFound ? QModelIndex(listView->rootIndex()) : QModelIndex();
}

void MediaFileTree::slot_directoryLoaded(QString p_path)
{
    // Only the root's own report opens the cache; a sub-folder's is no root.
    const QModelIndex root = rootIndex();
    if (!root.isValid() || p_path != fileSystemModel->filePath(root))
        return;
    // Sorted before the cache is opened, so that the row numbers it works with are those of the
    // sorted list.
    fileSystemModel->sort(0, Qt::AscendingOrder);
    fileSystemModel->initCache(fileSystemModel->rowCount(root));
}

int MediaFileTree::rootRowCount() const
{
    const QModelIndex root = rootIndex();
    return root.isValid() ? fileSystemModel->rowCount(root) : 0;
}

// A copy of the row's data, empty when there is no root. Changes to it reach the model only
// through setRowObject().
QJsonObject MediaFileTree::rowObject(int p_row) const
{
    const QModelIndex root = rootIndex();
    if (!root.isValid())
        return QJsonObject();
    return fileSystemModel->data(fileSystemModel->index(p_row, 0, root), Qt::UserRole).toJsonObject();
}

// Replaces the whole object. Callers therefore read it with rowObject(), change single keys and
// write it back, or the other keys would be lost.
void MediaFileTree::setRowObject(int p_row, const QJsonObject &p_rowObject)
{
    fileSystemModel->setData(fileSystemModel->index(p_row, 0, rootIndex()), p_rowObject, Qt::UserRole);
}

// Finds the present row of a file, or -1 when it is not a direct child of the current root. Late
// answers use it because sorting or a changed folder may have moved the file since the request.
int MediaFileTree::rowOfPath(const QString &p_filePath) const
{
    const QModelIndex index = fileSystemModel->index(p_filePath);
    const QModelIndex root = rootIndex();
    return index.isValid() && root.isValid() && index.parent() == root ? index.row() : -1;
}

// ---- Thumbnails and tags ----

void MediaFileTree::slot_reqThumbnail(int p_index, QString p_filePath, QString p_fileName)
{
    // Requests wait in order of arrival. With ten at once, startReaders() starts four and leaves
    // six, and each reader that ends makes room for the next.
    list_pendingReader.append(PendingReader{p_index, p_filePath, p_fileName});
    startReaders();
}

void MediaFileTree::startReaders()
{
    while (readersRunning < TREE_MAX_READERS && !list_pendingReader.isEmpty()) {
        const PendingReader pending = list_pendingReader.takeFirst();
        // The tree is the parent so that the destructor can find the readers still running among
        // its children.
        auto *reader = new MediaPlayerThread(pending.filePath, pending.index, this);
        // Set before start(), because slot_loadedMediaFile() compares it with the root shown when
        // the result arrives. A result from a folder left in the meantime is dropped there.
        reader->setProperty(TREE_PROP_UUID, rootGeneration.toString());
        reader->setProperty(TREE_PROP_FILENAME, pending.fileName);
        reader->setProperty(TREE_PROP_INDEX, pending.index);
        connect(reader, &MediaPlayerThread::signal_loadedMedia, this, &MediaFileTree::slot_loadedMediaFile);
        connect(reader, &QThread::finished, this, &MediaFileTree::readerFinished);
        connect(reader, &QThread::finished, reader, &QObject::deleteLater);
        readersRunning++;
        reader->start(QThread::InheritPriority);
    }
}

void MediaFileTree::readerFinished()
{
    // Every started reader must come through here once, whether it loaded anything or not; a
    // missed count would take one of the four places for good.
    readersRunning--;
    startReaders();
}

void MediaFileTree::slot_loadedMediaFile(QJsonObject p_json, QPixmap p_pixmap)
{
    const QObject *reader = sender();
    // sender() is null when the slot is called directly rather than by a signal; without a reader
    // there is no root to compare, and the result is ignored.
    if (!reader || reader->property(TREE_PROP_UUID).toString() != rootGeneration.toString())
        return;
    // By the file, not the row alone: rows move when the folder changes.
    const int row = rowOfPath(p_json.value(TREE_PROP_FILEPATH).toString());
    if (row < 0 || row >= rootRowCount())
        return;
    // Starts from the present object so that keys set by others, such as "favorites", survive the
    // new tags.
    QJsonObject object = rowObject(row);
    object.insert("fileName", reader->property(TREE_PROP_FILENAME).toString());
    object.insert("duration", p_json.value("duration").toString());
    object.insert("author", p_json.value("author").toString());
    object.insert("albumTitle", p_json.value("albumTitle").toString());
    setRowObject(row, object);
    fileSystemModel->setData(fileSystemModel->index(row, 0, rootIndex()), p_pixmap, Qt::DecorationRole);
}

// ---- Library records and play ----

std::unique_ptr<DataPopup> MediaFileTree::findLibraryTrackByName(const QString &p_fileName)
{
    // The record is never null. When the library has no such file it stays empty, and callers test
    // getData() or getTitle() to tell.
    auto record = std::make_unique<DataPopup>();
    const QVariantList rows = FrameWidget::queryLirk(SQL_TREE_TRACK_BY_NAME, {p_fileName});
    if (!rows.isEmpty())
        record->setJsonData(QJsonObject::fromVariantMap(rows.first().toMap()));
    return record;
}

std::unique_ptr<DataPopup> MediaFileTree::findLibraryTrack(int p_row)
{
    const QJsonObject row = rowObject(p_row);
    // A folder has no library record; it gets an empty one without a query.
    if (!row.value("isFile").toBool())
        return std::make_unique<DataPopup>();
    return findLibraryTrackByName(row.value("fileName").toString());
}

// The form of a track that the cloud requests and playlists use, as opposed to
// getNetworkFolderTrackJson(), which describes the file on its share for the device.
QJsonObject MediaFileTree::getCloudTrackJson(const DataPopup &p_record)
{
    QJsonObject track = FrameWidget::playlistAddTrack(p_record, p_record.getAlbum_art());
    track.insert("thumbnail", p_record.getAlbum_art());
    return track;
}

QString MediaFileTree::deviceImageText(const QString &p_path) const
{
    // All three values go in with one arg() call, so a "%2" inside the path is kept as text and
    // not taken for a place to fill.
    return QStringLiteral("http://%1:%2%3").arg(global.device.getDeviceIP(), global.port_img, p_path);
}

// Describes a file row as the device needs it to open the file from the share itself, credentials
// included. A folder gives an empty object, which rootTracks() uses to skip it.
QJsonObject MediaFileTree::getNetworkFolderTrackJson(int p_row)
{
    const QJsonObject row = rowObject(p_row);
    if (!row.value("isFile").toBool())
        return QJsonObject();
    const std::unique_ptr<DataPopup> record = findLibraryTrack(p_row);
    const QString host = hostOf(rootPath);
    return QJsonObject{{"name", row.value("fileName").toString()},
                       {"path", smbUrlOf(rootPath, smbId, smbPw, true) + QLatin1Char('/')},
                       {"smbParamPath", smbUrlOf(QStringLiteral("//") + host, smbId, smbPw, true) + QLatin1Char('/')},
                       {"ip", host},
                       {"id", smbId},
                       {"pw", smbPw},
                       {"ext", row.value("filePath").toString().section(QLatin1Char('.'), -1)},
                       {"thumbnail", deviceImageText(record->getAlbum_art())},
                       {"isCloud", false},
                       {"isDir", false},
                       {"isFile", true},
                       {"isNetworkAdd", false},
                       {"isServer", true},
                       {"isThumbNailGetting", false},
                       {"isUp", false}};
}

// Collects the files of the shown folder in list order and leaves out its sub-folders. Each file
// costs a library query for its album art, so a large folder takes longer.
QJsonArray MediaFileTree::rootTracks()
{
    QJsonArray tracks;
    const int count = rootRowCount();
    for (int row = 0; row < count; row++) {
        const QJsonObject track = getNetworkFolderTrackJson(row);
        if (!track.isEmpty())
            tracks.append(track);
    }
    return tracks;
}

void MediaFileTree::requestNetworkPlay(const QJsonArray &p_tracks, bool p_flagShuffle)
{
    // The device's queue is never replaced by nothing.
    if (p_tracks.isEmpty()) {
        ToastMsg::show(this, QString(), tr("There is no file to play."));
        return;
    }
    // The list is sent in its shown order even for shuffle play; only the "shuffle" value differs.
    const QJsonObject body{{"music", p_tracks},
                           {"musicPlayType", 15},
                           {"playType", flagMusic ? 20 : 21},
                           {"shuffle", p_flagShuffle ? 1 : 0},
                           {"lirkToken", global.device.getDeviceLirkToken()},
                           {"mainMenuCode", 3}};
    // The answer ends in slot_responseHttp(), which ignores this request's id: nothing in the list
    // depends on it.
    auto *http = NetworkHttp::create(this, &MediaFileTree::slot_responseHttp);
    // A device command: never with the member's Authorization.
    http->request(HTTP_NETWORK_PLAY, DeviceApi::controlUrl(DeviceApi::music_network_play).toString(), body, true,
                  false);
}

void MediaFileTree::slot_clickedPlayAll()
{
    requestNetworkPlay(rootTracks(), false);
}

void MediaFileTree::slot_clickedPlayShuffle()
{
    requestNetworkPlay(rootTracks(), true);
}

// ---- Favourites ----

bool MediaFileTree::isLoggedIn() const
{
    return !global.user.getAccessToken().isEmpty();
}

// Prepares a request about one row and marks it with the root and file it is for.
// slot_responseHttp() needs both to find the row again, so requests whose answer changes a row
// must be made here.
NetworkHttp *MediaFileTree::createRowRequest(int p_row)
{
    auto *http = NetworkHttp::create(this, &MediaFileTree::slot_responseHttp);
    http->setProperty(TREE_PROP_INDEX, p_row);
    http->setProperty(TREE_PROP_UUID, rootGeneration.toString());
    http->setProperty(TREE_PROP_FILEPATH, rowObject(p_row).value("filePath").toString());
    return http;
}

void MediaFileTree::slot_reqFavorites(int p_index)
{
    if (!isLoggedIn() || p_index < 0 || p_index >= rootRowCount())
        return;
    // A UNC file path loses one of its two leading slashes here, as the
    // device's library keeps the share's files.
    QStringList parts = rowObject(p_index).value("filePath").toString().split(QLatin1Char('/'));
    // "//nas/Music/a.mp3" splits into two empty parts, "nas", "Music" and "a.mp3". Dropping the
    // first leaves "/nas/Music/a.mp3", and the query looks for a library path with that ending.
    parts.removeFirst();
    const QString suffix = parts.join(QLatin1Char('/'));
    // The suffix is escaped so that "_" and "%" in a file name stand for themselves; only the "%"
    // put in front is a wildcard.
    const QVariantList rows =
        FrameWidget::queryLirk(SQL_TREE_DATA_BY_SUFFIX, {QLatin1Char('%') + SqliteHelper::likeEscaped(suffix)});
    const QString data = rows.isEmpty() ? QString() : rows.first().toMap().value("_data").toString();
    // The cloud is asked by the library's path, so for a file the library does not have no request
    // is sent and the row stays as it is.
    if (data.isEmpty())
        return;
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("url", data);
    createRowRequest(p_index)->request(
        HTTP_FAVORITE_GET,
        CloudApi::url(global.api_legacyV3, global.cloudPaths.track_isFavorite).toString(QUrl::FullyEncoded), body,
        true, true);
}

void MediaFileTree::responseIsFavorite(int p_row, const QJsonObject &p_reply)
{
    // A reply without the key, such as an error, says nothing about the file and must not clear
    // its heart.
    if (!p_reply.contains(QLatin1String("favorite")))
        return;
    QJsonObject object = rowObject(p_row);
    object.insert("favorites", p_reply.value(QLatin1String("favorite")).toBool());
    setRowObject(p_row, object);
}

// Switches the heart at once and sends the change afterwards; responseChangeFavorite() switches it
// back if the cloud refuses. It can only work for a file with a library record, since the request
// is built from that record.
void MediaFileTree::toggleFavorite(int p_row)
{
    const std::unique_ptr<DataPopup> record = findLibraryTrack(p_row);
    // Nobody logged in, or a file the library does not know: nothing can change.
    if (!isLoggedIn() || record->getData().isEmpty()) {
        ToastMsg::show(this, QString(), tr("Unable to change the Favorites."));
        return;
    }
    QJsonObject object = rowObject(p_row);
    // A row whose state was never loaded has no "favorites" key and counts as no favourite, so its
    // first click adds it.
    const bool flagFavorite = !object.value("favorites").toBool();
    object.insert("favorites", flagFavorite);
    setRowObject(p_row, object);

    QJsonObject track = getCloudTrackJson(*record);
    track.insert("isFavorite", flagFavorite);
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("url", track.value("url"));
    body.insert("favorite", flagFavorite);
    body.insert("tracks", QJsonArray{track});
    NetworkHttp *http = createRowRequest(p_row);
    // The reply handler needs the requested state to know what to restore, so it is set before the
    // request is sent.
    http->setProperty(TREE_PROP_FAVORITE, flagFavorite);
    const QString path = flagFavorite ? global.cloudPaths.track_favoriteAdd : global.cloudPaths.track_favoriteDelete;
    http->request(flagFavorite ? HTTP_FAVORITE_ADD : HTTP_FAVORITE_DELETE,
                  CloudApi::url(global.api_legacyV3_beta, path).toString(QUrl::FullyEncoded), body, true, true);
    // Only a new favourite needs its picture in the cloud. The upload starts without waiting for
    // the answer to the request above.
    if (flagFavorite)
        uploadThumbnail(record->getAlbum_art(), record->getData());
}

void MediaFileTree::responseChangeFavorite(int p_row, bool p_flagRequested, const QJsonObject &p_reply)
{
    // The row already shows the requested state, so an accepted change needs no further work.
    if (CloudApi::isFavoriteChangeAccepted(p_reply))
        return;
    QJsonObject object = rowObject(p_row);
    // The state before the click was the opposite of the one requested: a refused add sets false,
    // a refused delete sets true.
    object.insert("favorites", !p_flagRequested);
    setRowObject(p_row, object);
    ToastMsg::show(this, QString(), tr("Unable to change the Favorites."));
}

// Hands the picture's device address to the upload service, together with the play path it belongs
// to. Without a path, a valid address or the service it quietly does nothing, as the picture is
// only an extra to the change itself.
void MediaFileTree::uploadThumbnail(const QString &p_thumbPath, const QString &p_playUrl)
{
    const QUrl imageUrl = DeviceApi::fileUrl(p_thumbPath);
    if (p_playUrl.isEmpty() || !imageUrl.isValid() || !treeServices().uploadThumbnail)
        return;
    treeServices().uploadThumbnail(this, imageUrl.toString(), p_playUrl);
}

void MediaFileTree::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    const QObject *http = sender();
    // Only the three favourite requests carry the properties read below; an answer to a play
    // command stops here.
    if (!http || (p_id != HTTP_FAVORITE_GET && p_id != HTTP_FAVORITE_ADD && p_id != HTTP_FAVORITE_DELETE))
        return;
    // A reply for a root or a file no longer shown changes nothing.
    if (http->property(TREE_PROP_UUID).toString() != rootGeneration.toString())
        return;
    // The row is looked up by path at the time of the answer, because the number it had when the
    // request left may now belong to another file.
    const int row = rowOfPath(http->property(TREE_PROP_FILEPATH).toString());
    if (row < 0)
        return;
    if (p_id == HTTP_FAVORITE_GET)
        responseIsFavorite(row, p_jsonObject);
    else
        responseChangeFavorite(row, http->property(TREE_PROP_FAVORITE).toBool(), p_jsonObject);
}

// ---- Cloud playlists and the option popup ----

void MediaFileTree::showPlaylistChooser(const QString &p_fileName)
{
    if (!proc_addPlaylist)
        return;
    const std::unique_ptr<DataPopup> record = findLibraryTrackByName(p_fileName);
    QJsonArray tracks;
    if (!record->getData().isEmpty())
        tracks.append(FrameWidget::playlistAddTrack(*record, record->getAlbum_art()));
    // The choice comes back later through the adder's signals, so the track waits on the adder as
    // properties. All three are written even for an unknown file, or those of the previous choice
    // would be added instead.
    proc_addPlaylist->setProperty(TREE_PROP_THUMBPATH, record->getAlbum_art());
    proc_addPlaylist->setProperty(TREE_PROP_PLAYURL, record->getData());
    proc_addPlaylist->setProperty(TREE_PROP_TRACK, tracks.toVariantList());
    proc_addPlaylist->showDlgOfPlaylist();
}

void MediaFileTree::slot_playlistClicked(int p_playlistno)
{
    auto *adder = qobject_cast<AbstractPlaylistAdder *>(sender());
    if (!adder)
        return;
    // Zero or less stands for no existing playlist: the name dialog opens, and
    // slot_newPlaylistNameEdited() goes on with the same stored track.
    if (p_playlistno <= 0) {
        adder->showDlgOfNewPlaylist();
        return;
    }
    const QJsonArray tracks = QJsonArray::fromVariantList(adder->property(TREE_PROP_TRACK).toList());
    // A file the library does not know has nothing to add.
    if (tracks.isEmpty()) {
        ToastMsg::show(this, QString(), tr("It cannot be added to the playlist."));
        return;
    }
    adder->requestAddTracks(p_playlistno, tracks);
    const QString thumbPath = adder->property(TREE_PROP_THUMBPATH).toString();
    if (!thumbPath.isEmpty())
        uploadThumbnail(thumbPath, adder->property(TREE_PROP_PLAYURL).toString());
}

void MediaFileTree::slot_newPlaylistNameEdited(QString p_name)
{
    auto *adder = qobject_cast<AbstractPlaylistAdder *>(sender());
    if (!adder)
        return;
    const QJsonArray tracks = QJsonArray::fromVariantList(adder->property(TREE_PROP_TRACK).toList());
    // The picture of the last clicked row becomes the cover only from 100 pixels of width. A row
    // without a picture has a null pixmap of width 0 and takes the other branch.
    if (pixmap_lastClicked.width() >= 100)
        adder->requestCreatePlaylist(pixmap_lastClicked, adder->property(TREE_PROP_PLAYURL).toString(), p_name,
                                     tracks);
    else
        adder->requestCreatePlaylist(p_name, tracks);
}

void MediaFileTree::showOptionPopup(int p_row)
{
    const std::unique_ptr<DataPopup> record = findLibraryTrack(p_row);
    // A file without a library record has no title, and no popup opens for it.
    if (record->getTitle().isEmpty())
        return;
    // The track goes along in two forms: "op_data" as the device plays it from the share,
    // "music_plylist_add" as the cloud playlists take it.
    const QJsonObject data{{"op_mainTitle", record->getTitle()},
                           {"op_subTitle", record->getArtist()},
                           {"op_type", 12},
                           {"op_albumImg", record->getAlbum_art()},
                           {"op_cntStar", 0},
                           {"op_data", QJsonArray{getNetworkFolderTrackJson(p_row)}},
                           {"music_plylist_add", QJsonArray{getCloudTrackJson(*record)}},
                           {"mainMenuCode", 3},
                           {"isAlbum", false}};
    // Sent through the shared Linker and not a signal of this widget, so the popup's owner needs
    // no connection to the tree.
    emit linker->signal_clickedHoverItem(QStringLiteral("more"), data);
}

// ---- Folder rows ----

void MediaFileTree::openFolder(int p_row)
{
    // The name and path are read before reRoot(), since after it p_row would mean a row of the new
    // folder. smbId and smbPw stay, as the folder lies on the same share.
    const QJsonObject row = rowObject(p_row);
    const QString path = row.value("filePath").toString();
    reRoot(path);
    emit signal_clickedDirName(row.value("fileName").toString(), path);
}

void MediaFileTree::addFavoriteFolder(int p_row)
{
    if (!treeServices().addFavoriteFolder)
        return;
    // The device keeps the favourite: no credentials in it.
    const QString name = rowObject(p_row).value("fileName").toString();
    const QString path = smbUrlOf(rootPath, QString(), QString(), false) + QLatin1Char('/') + name + QLatin1Char('/');
    treeServices().addFavoriteFolder(this, name, path);
}

void MediaFileTree::addNetworkFolder(int p_row)
{
    if (!treeServices().addNetworkFolder)
        return;
    const QString address = smbUrlOf(rootPath, QString(), QString(), false) + QLatin1Char('/')
                            + rowObject(p_row).value("fileName").toString();
    treeServices().addNetworkFolder(this, address, smbId, smbPw);
}

void MediaFileTree::slot_delegateClicked(int p_index, int p_btnType)
{
    // The row comes from the delegate and is checked against the present root, so a click that no
    // longer matches a row is dropped.
    if (p_index < 0 || p_index >= rootRowCount())
        return;
    const QModelIndex index = fileSystemModel->index(p_index, 0, rootIndex());
    // Kept for later: if this click leads to a new playlist, slot_newPlaylistNameEdited() takes
    // the cover from here.
    pixmap_lastClicked = fileSystemModel->data(index, Qt::DecorationRole).value<QPixmap>();
    const QJsonObject row = rowObject(p_index);
    // Videos have no playlists, favourites, item menu or bookmarks.
    if (row.value("isFile").toBool()) {
        // The music conditions stand here as well as in the delegate's setup. Playing a single
        // file by its row works in both kinds of tree.
        if (p_btnType == FileDelegate::BtnAddPlayList && flagMusic)
            showPlaylistChooser(row.value("fileName").toString());
        else if (p_btnType == FileDelegate::BtnFav && flagMusic)
            toggleFavorite(p_index);
        else if (p_btnType == FileDelegate::BtnMenu && flagMusic)
            showOptionPopup(p_index);
        else if (p_btnType == FileDelegate::BtnRow)
            requestNetworkPlay(QJsonArray{getNetworkFolderTrackJson(p_index)}, false);
        // Ends here for a file even when no button matched, so that a file never reaches the
        // folder actions below.
        return;
    }
    // A bookmark needs a music tree; adding a network folder and opening one work for videos too.
    if (p_btnType == FileDelegate::BtnBookmark && flagMusic)
        addFavoriteFolder(p_index);
    else if (p_btnType == FileDelegate::BtnFolderAdd)
        addNetworkFolder(p_index);
    else if (p_btnType == FileDelegate::BtnRow)
        openFolder(p_index);
}
