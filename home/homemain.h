#pragma once
// The home layout: the left menu beside the current section, the
// now-playing bar below and the panels that float over the content. It also
// connects the device and brings the member's session along; the local copy
// of the device's media database is kept current by its MediaDbRefresh.
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QWidget>

class AbstractMainContent;
class DeviceConnection;
class DialogConfirm;
class DownloadProgress;
class Linker;
class MediaDbRefresh;
class QHBoxLayout;
class QueuePlayList;
class QWindow;
class RemoteWidget;
class SectionBottom;
class SectionLeft;
class ServiceSessionStart;
class SettingMain;
class SuggestionsBar;
class VolumnControl;

class HomeMain : public QWidget
{
    Q_OBJECT
public:
    explicit HomeMain(QWidget *parent = nullptr);
    ~HomeMain() override;

    void resizeForWindow(int p_width);
    // The media database size stored at the last good download, 0 when none.
    qint64 getStoredDbFileSize();

public slots:
    void changedLeftMainMenu(QString p_menuCode);
    void connectDevice(QString p_ip);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_startDownloadDB();
    void downloadingDB(qint64 p_received, qint64 p_total);
    void slot_completedViewToTable();
    void clickedBottomQueueIcon(bool p_flagShow);
    void slot_clickedBottomVolumn(bool p_flagShow);
    void showRemote(bool p_flagShow);
    void slot_changedPageSetting_VU();
    void slot_changedPageSetting_InputOutput();
    void slot_changedPageSetting_HDMI();
    void slot_changedPageSetting_Timer();
    void slot_search(QString p_text);
    void slot_searchSuggestionsChanged(QJsonObject p_jsonObject);
    void slot_changedLoginInfo();
    void slot_changedDevicePower();
    void slot_changedSubMenu();
    void slot_changePagePlayList(QJsonObject p_jsonObject);
    void slot_changedMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_jsonObject);
    void slot_getCurrPlayData();
    void slot_clickedDBRefreshBtn();
    void slot_showPlayFullScreen(QJsonObject p_jsonData);
    void slot_changedCurrPlayTrack(QJsonObject p_jsonData);
    void slot_showDlgOfDisconnect();
    void slot_searchBarFocusChanged(bool p_flagHasFocus);
    void slot_change_device_state();
    void slot_sectionleft_active();

protected:
    // Watches this window only: a modal dialog blocking it.
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUIControl();
    AbstractMainContent *createSection(const QString &p_menuCode);
    void selectMenu(const QString &p_menuCode);
    void moveToPageOfMenu(const QString &p_menuCode, const QJsonObject &p_jsonObject);
    void changePageSetting(void (SettingMain::*p_change)());
    void setContentRemoteBtnSelected(bool p_flagSelected);
    void hideQueuePanel();
    void hideVolumnPanel();
    void hideRemotePanel();
    // Hides the remote panel when p_dialog is a dialog of this window.
    void closeRemoteBehind(QWindow *p_dialog);
    void closeFloatingPanels();
    void showRemotePanel();
    void placeSuggestions();
    void placeRemote();
    void placeQueue();
    void placeVolumn();
    void startServiceSessions();
    void startTidalSession();
    void startQobuzSession();

    void requestGetLirkUserInfo();
    void slotDeviceAnswered();
    void slotMessage(const QString &p_text);
    static bool hasLocalDb();
    void failDownload();

    Linker *linker = nullptr;
    // The connection and the member session.
    DeviceConnection *connection = nullptr;
    SectionLeft *sectionLeft = nullptr;
    SectionBottom *sectionBottom = nullptr;
    QHBoxLayout *hl_content = nullptr;
    DownloadProgress *downloadProgress = nullptr;
    RemoteWidget *remoteWidget = nullptr;
    SuggestionsBar *suggestionsBar = nullptr;
    QueuePlayList *queuePlayList = nullptr;
    VolumnControl *volumnControl = nullptr;
    AbstractMainContent *currentContent = nullptr;
    QString currMenuCode;
    DialogConfirm *dlg_disconnect = nullptr;
    QMutex mutex;

    // The download, check, conversion and replacement of the media database.
    MediaDbRefresh *mediaDbRefresh = nullptr;
    // The TIDAL and Qobuz sessions kept by the device and by the PC.
    ServiceSessionStart *serviceSessions = nullptr;
};
