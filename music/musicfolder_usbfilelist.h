#pragma once
// One folder of a drive attached to the device, as the device lists it:
// sub-folders and the files of the page's mode (music or video). Files are
// matched against the local copy of the device's library for their tags
// and cover, their cloud favourite is asked and changed, and they are
// played on the device, added to cloud playlists or offered to the item
// menu; a folder can be made a favourite folder of the device.
#include "core/stalereplyguard.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class DataNetworkFolder;
class Folder_TopDirPath;
class Proc_AddTackInPlayList;
class Proc_TrackRowFavorites;
class QListWidget;
class QPushButton;
class USBFileDelegate;

class MusicFolder_USBFileList : public QWidget
{
    Q_OBJECT
public:
    MusicFolder_USBFileList(QWidget *parent = nullptr, bool flagMusic = true);

    // Shows the folder of the record and asks the device for its entries.
    void setData(const QJsonObject &p_folder);

    static QStringList musicTypes();
    static QStringList videoTypes();

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_changedRootPath(QString p_dirName, QString p_dirPath);
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_thumbnailDownloaded();
    void slot_clickedPlayAll();
    void slot_clickedPlayShuffle();
    void slot_playlistClicked(int p_playlistno);
    void slot_newPlaylistNameEdited(QString p_name);

private:
    void initMediaSrcType();
    QWidget *createPlayButtons();
    void clearRows();
    void requestFolderList();
    void applyFolderList(const QJsonObject &p_reply);
    void appendRow(const QJsonObject &p_entry);
    QJsonObject findLibraryTrack(const QString &p_path);
    void clickedFavorite(int p_index);
    QJsonObject getNetworkFolderTrackJson(int p_index) const;
    QJsonArray getTrackJsonArray(int p_index) const;
    void requestPlay(const QJsonArray &p_items, bool p_flagShuffle);
    QJsonObject getCloudTrackJson(int p_index) const;
    void showPlaylistChooser(int p_index);
    void showOptionPopup(int p_index);
    void openFolder(int p_index);
    void addFavoriteFolder(int p_index);
    void uploadThumbnail(const QString &p_thumbPath, const QString &p_playUrl);

    QVariantMap rowMap(int p_index) const;
    void setRowValue(int p_index, const QString &p_key, const QVariant &p_value);
    bool isFileRow(int p_index) const;
    // A reply that still belongs to the rows shown: same listing, row there.
    bool isCurrentRow(const QObject *p_sender, int *p_index) const;
    QObject *tagged(QObject *p_object, int p_index) const;

    const int HTTP_FOLDER_LIST = 99;
    const int HTTP_PLAY = 98;

    bool flagMusic;
    QStringList list_mediaSrcType;
    DataNetworkFolder *dataCurrentFolder = nullptr;
    QList<DataNetworkFolder *> list_entry;
    // Which listing the rows belong to; replies of another are dropped.
    StaleReplyGuard replyGuard;
    QListWidget *listWidget = nullptr;
    USBFileDelegate *delegate = nullptr;
    QPixmap pixmap_lastClicked;
    Proc_AddTackInPlayList *proc_addPlaylist = nullptr;
    Proc_TrackRowFavorites *favorites = nullptr;
    Folder_TopDirPath *topDirPath = nullptr;
    QPushButton *btn_playAll = nullptr;
    QPushButton *btn_shuffle = nullptr;
};
