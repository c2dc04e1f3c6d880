#pragma once
// One folder of a network share as the PC reaches it by its UNC path ("//",
// host, share, folders; "//" and a host alone list the host's shares): its
// sub-folders and the media files of the tree's mode, each file with the
// tags and picture read from the file itself and, for music, a heart that
// follows the member's cloud favourites. Files play on the device, which
// reaches the same share through an SMB URL built from the root and the
// credentials the root came with; music files also go to cloud playlists and
// the item menu; folders become device favourite folders or network folders.
//
// Credentials come only with setRootPath ("smb://id:password@host/share");
// they stay in the tree, for play. Every path the tree hands out to be shown,
// kept in a history or stored on the device is free of them.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QModelIndex>
#include <QPixmap>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>

class AbstractPlaylistAdder;
class DataPopup;
class FileDelegate;
class Linker;
class NetworkFileSystemModel;
class NetworkHttp;
class QListView;
class QPushButton;

class MediaFileTree : public QWidget
{
    Q_OBJECT
public:
    // What the tree needs of the sections above it; the application
    // registers them at start-up. One left empty does nothing.
    struct Services {
        // A cloud playlist adder, child of p_parent.
        std::function<AbstractPlaylistAdder *(QWidget *p_parent)> createPlaylistAdder;
        // Uploads the device picture p_imageUrl as the cloud thumbnail of the
        // track p_playUrl; the upload belongs to p_owner.
        std::function<void(QObject *p_owner, const QString &p_imageUrl, const QString &p_playUrl)> uploadThumbnail;
        // Runs the dialog that adds a device favourite folder.
        std::function<void(QWidget *p_parent, const QString &p_name, const QString &p_path)> addFavoriteFolder;
        // Runs the dialog that registers a network folder on the device.
        std::function<void(QWidget *p_parent, const QString &p_address, const QString &p_id, const QString &p_pw)>
            addNetworkFolder;
    };
    static void setServices(Services p_services);

    MediaFileTree(QWidget *parent, bool flagMusic);
    ~MediaFileTree() override;

    // A new root: an SMB URL with or without credentials, a UNC path or a
    // bare host address. The credentials of an SMB URL are kept for play.
    void setRootPath(QString p_dirName, QString p_dirPath);
    // A root from the path bar; the stored credentials stay.
    void changeRootPath(QString p_dirName, QString p_dirPath);

    QString getRootPath() const { return rootPath; }
    // The path last given to setRootPath, ending with "/".
    QString getRawPath() const { return rawPath; }
    QString getSmbId() const { return smbId; }
    QString getSmbPw() const { return smbPw; }
    // A new random value at every re-root; null before the first.
    QUuid getRootGeneration() const { return rootGeneration; }
    bool isMusic() const { return flagMusic; }

    // The SMB strings, as pure functions.
    // The UNC form: "//" host, share and folders, without credentials or a trailing "/".
    static QString toUncPath(const QString &p_path);
    // The credentials of an SMB URL (decoded); empty for any other path.
    static QString smbIdOf(const QString &p_rawPath);
    static QString smbPwOf(const QString &p_rawPath);
    // "smb://" + the root without its "//"; with credentials, "id:pw@" after
    // "smb://" (also when both are empty), each percent-encoded as a URL needs.
    static QString smbUrlOf(const QString &p_rootPath, const QString &p_id, const QString &p_pw,
                            bool p_flagCredentials);
    // The first component of the root after its "//".
    static QString hostOf(const QString &p_rootPath);

    // The item of the device's play list for a file row; {} for a folder row.
    QJsonObject getNetworkFolderTrackJson(int p_row);

signals:
    void signal_clickedDirName(QString p_dirName, QString p_dirPath);

private slots:
    void slot_directoryLoaded(QString p_path);
    void slot_reqThumbnail(int p_index, QString p_filePath, QString p_fileName);
    void slot_reqFavorites(int p_index);
    void slot_loadedMediaFile(QJsonObject p_json, QPixmap p_pixmap);
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedPlayAll();
    void slot_clickedPlayShuffle();
    void slot_playlistClicked(int p_playlistno);
    void slot_newPlaylistNameEdited(QString p_name);

private:
    struct PendingReader {
        int index;
        QString filePath;
        QString fileName;
    };

    void setUIControl();
    QWidget *createPlayButtons();
    void reRoot(const QString &p_rootPath);
    static bool isSameFolder(const QString &p_modelPath, const QString &p_path);
    // The model index of the root; invalid while the root is not reachable.
    QModelIndex rootIndex() const;
    // A path to hand out: an SMB URL loses its credentials.
    static QString withoutCredentials(const QString &p_path);

    int rootRowCount() const;
    QJsonObject rowObject(int p_row) const;
    void setRowObject(int p_row, const QJsonObject &p_rowObject);
    // The row of a file of the current root, or -1.
    int rowOfPath(const QString &p_filePath) const;

    void startReaders();
    void readerFinished();

    std::unique_ptr<DataPopup> findLibraryTrack(int p_row);
    std::unique_ptr<DataPopup> findLibraryTrackByName(const QString &p_fileName);
    static QJsonObject getCloudTrackJson(const DataPopup &p_record);
    QString deviceImageText(const QString &p_path) const;
    void requestNetworkPlay(const QJsonArray &p_tracks, bool p_flagShuffle);
    QJsonArray rootTracks();

    bool isLoggedIn() const;
    // A cloud request about one file, tagged with the root and the file.
    NetworkHttp *createRowRequest(int p_row);
    void responseIsFavorite(int p_row, const QJsonObject &p_reply);
    void toggleFavorite(int p_row);
    void responseChangeFavorite(int p_row, bool p_flagRequested, const QJsonObject &p_reply);
    void uploadThumbnail(const QString &p_thumbPath, const QString &p_playUrl);

    void showPlaylistChooser(const QString &p_fileName);
    void showOptionPopup(int p_row);
    void openFolder(int p_row);
    void addFavoriteFolder(int p_row);
    void addNetworkFolder(int p_row);

    const int HTTP_NETWORK_PLAY = 99;
    const int HTTP_FAVORITE_GET = 98;
    const int HTTP_FAVORITE_ADD = 58;
    const int HTTP_FAVORITE_DELETE = 57;

    Linker *linker = nullptr;
    bool flagMusic;
    QUuid rootGeneration;
    QString rawPath;
    QString rootPath;
    QString smbId;
    QString smbPw;
    bool flagRootFound = false;
    NetworkFileSystemModel *fileSystemModel = nullptr;
    FileDelegate *delegate = nullptr;
    QListView *listView = nullptr;
    QPushButton *btn_playAll = nullptr;
    QPushButton *btn_playShuffle = nullptr;
    QPixmap pixmap_lastClicked;
    AbstractPlaylistAdder *proc_addPlaylist = nullptr;
    // Readers wait here for a free place; a re-root drops the waiting ones.
    QList<PendingReader> list_pendingReader;
    int readersRunning = 0;
};
