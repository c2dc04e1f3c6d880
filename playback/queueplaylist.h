#pragma once
// The play-queue panel that floats over the content, beside the bottom bar:
// the device's queue of one source at a time (music, LirkTube, TIDAL, Bugs,
// Qobuz), chosen by a column of source icons. Rows play from a click; in edit
// mode they are checked and deleted, and every change goes to the device at
// once. The queue and its position come from the panel's own queue
// requests, sent when it is shown, when the source changes, after an
// answered edit of the music or LirkTube queue, and while it is shown when
// the now-playing state moves to another item of the source shown.
#include "core/httpresult.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QUrl>
#include <QVector>
#include <QWidget>

class ClickableLabel;
class DeviceReadBack;
class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QueueItemDelegate;

class QueuePlayList : public QWidget
{
    Q_OBJECT
public:
    explicit QueuePlayList(QWidget *parent = nullptr);

    // Set just before the bottom bar's queue button shows the panel: the
    // next show takes the source from the selected left-menu entry.
    bool flagSetMenuOnShow = false;

    // What the panel shows: the source code, the position of the playing
    // row (-1 for none) and whether it is in edit mode.
    QString getCurrMenuCode() const { return currMenuCode; }
    int getCurrPosition() const { return currPosition; }
    bool isEditMode() const { return flagEditMode; }
    // The title of the row marked playing; empty when none is.
    QString playingTitle() const;

    // The record type of each source, which also selects its queue request.
    enum RecordType { Type_Music = 0, Type_LirkTube = 1, Type_Tidal = 2, Type_Bugs = 3, Type_Qobuz = 4 };

    // Request ids of the device requests.
    enum HttpRequestType {
        Http_PlayMusicRow = 41,
        Http_PlayLirkTubeRow = 42,
        Http_QueueMusic = 51,
        Http_QueueLirkTube = 52,
        Http_QueueTidal = 53,
        Http_QueueBugs = 54,
        Http_QueueQobuz = 55,
        Http_ModifyMusic = 61,
        Http_ModifyLirkTube = 62,
    };

signals:
    // Escape: the shell closes the panel.
    void signal_escaped();

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_changedQueueMenu();
    void slot_thumbnailDownloaded();
    void slot_clickedEdit();
    void slot_clickedDelete();
    void slot_clickedAllSelected();

protected:
    // A press inside the panel must not reach the home layout, which closes
    // the floating panels on a press in its own area.
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The record behind one row.
    struct QueueItemData {
        int type = Type_Music;
        bool isDirect = false;
        bool isShare = false;
        QString title;
        QString artist;
        QString thumbnail;
        bool isPlay = false;
    };

    void setUIControl();
    QWidget *createTitleBar();
    QWidget *createEditBar();
    QWidget *createIconColumn();
    void selectSourceIcon(const QString &p_code);
    void changeSource(const QString &p_code);
    void leaveEditAndRequest();
    void followNowPlaying();

    void requestQueue();
    void responseQueue(const HttpResult &p_result, int p_generation);
    void applyQueue(int p_type, const QJsonObject &p_reply);
    void rebuildRows(int p_type, const QJsonArray &p_entries);
    QList<QueueItemData> makeRecords(int p_type, const QJsonArray &p_entries) const;
    QList<QueueItemData> records_music(const QJsonArray &p_entries) const;
    void clearRows();
    void appendRow(int p_index);

    QUrl thumbnailUrl(const QString &p_thumbnail) const;
    void requestThumbnails();
    void resetThumbnails();

    QVariantMap rowMap(int p_row) const;
    void setRowMap(int p_row, const QVariantMap &p_map);
    void setRowValue(int p_row, const QString &p_key, const QVariant &p_value);
    bool isRowChecked(int p_row) const;
    void markPlaying(int p_position);
    void renumberRows();
    void removeRow(int p_row);
    void updateAllSelected();

    void setEditMode(bool p_flagOn);
    void playAt(int p_row);
    // A delete the device would not get now: the rows stay as the device
    // holds them, and the user is told.
    bool isHeldBack() const;
    void deleteRow(int p_row);
    void deleteRow_service(int p_row);
    void deleteChecked_service();
    void deleteChecked_own();
    void deleteSelected(int p_position, const QJsonArray &p_remaining);
    void sendServiceDelete(int p_totalCnt, const QJsonArray &p_positions, const QJsonArray &p_items);
    void requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body);
    // A row's play: its mark follows what the device took.
    void sendPlay(int p_id, const QString &p_endpoint, const QJsonObject &p_body, int p_row);
    // Keeps the play-on-device object of one service request; those whose
    // requests have been answered go.
    void keepServiceProc(QObject *p_proc);

    QJsonArray &cacheOf(const QString &p_code);
    void clearCaches();
    int currType() const;

    QString currMenuCode;
    int currPosition = -1;
    bool flagEditMode = false;
    bool flagAllSelected = false;

    QueueItemDelegate *delegate = nullptr;
    QListWidget *listWidget = nullptr;
    QPushButton *btn_ok = nullptr;
    QPushButton *btn_edit = nullptr;
    QCheckBox *checkbox_allSelected = nullptr;
    QPushButton *btn_delete = nullptr;
    QWidget *widget_editMode = nullptr;
    QList<ClickableLabel *> list_icon;
    QList<QPointer<QObject>> list_serviceProc;

    QList<QueueItemData> list_queueItem;
    QJsonArray jsonArr_music;
    QJsonArray jsonArr_lirkTube;
    QJsonArray jsonArr_tidal;
    QJsonArray jsonArr_bugs;
    QJsonArray jsonArr_qobuz;

    // Thumbnails load in batches of at most 30, the next batch once every
    // download of the current one has finished. A rebuild of the rows starts
    // a new generation: downloads of an older one are ignored.
    QList<QUrl> list_thumbnailUrl;
    int thumbnailNextStart = 0;
    int thumbnailStarted = 0;
    int thumbnailFinished = 0;
    int thumbnailGeneration = 0;
    QHash<QObject *, QPersistentModelIndex> thumbnailRows;

    // Only the answer to the latest queue request of the source shown is applied.
    int queueGeneration = 0;
    DeviceReadBack *readBack = nullptr;
};
