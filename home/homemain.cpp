#include "home/homemain.h"

#include "bugs/bugsmain.h"
#include "core/abstractmaincontent.h"
#include "core/cloudapi.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/netutil.h"
#include "core/networkhttp.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "core/sqliteviewtotable.h"
#include "home/appsettings.h"
#include "home/devicetable.h"
#include "home/remotewidget.h"
#include "home/sectionbottom.h"
#include "home/sectionleft.h"
#include "home/suggestionsbar.h"
#include "home/volumncontrol.h"
#include "lirktube/lirktubemain.h"
#include "music/musicmain.h"
#include "music/musicmain_2.h"
#include "playback/queueplaylist.h"
#include "podcast/podcastmain.h"
#include "qobuz/qobuzmain.h"
#include "radio/radiomain.h"
#include "setting/settingmain.h"
#include "spotify/spotifymain.h"
#include "tidal/tidalmain.h"
#include "video/videomain.h"
#include "widget/dialogconfirm.h"
#include "widget/downloadprogress.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QMutexLocker>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const int HTTP_USER_GET = 94;
const int HTTP_SET_LIRK_USER_INFO = 95;
const int HTTP_AUTH_LOGIN = 97;
const int HTTP_GET_LIRK_USER_INFO = 99;
const int HTTP_DEVICE_CONNECTED = 100;

const int BOTTOM_HEIGHT = 100;
const QByteArray SQLITE_HEADER("SQLite format 3\0", 16);
// The credential store entry of the member's password digest (table User).
const QString SECRET_MEMBER_PASSWORD = QStringLiteral("User.pw");

QString menuCode(int p_code)
{
    return QString(QChar(p_code));
}

int menuNumber(const QString &p_menuCode)
{
    return p_menuCode.size() == 1 ? p_menuCode.at(0).unicode() : -1;
}

bool hasSection(const QString &p_menuCode)
{
    static const QList<int> codes{1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13};
    return codes.contains(menuNumber(p_menuCode));
}

const char *const PROPERTY_FLAG_SHOWN = "flagShown";

} // namespace

HomeMain::HomeMain(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , netUtil(new NetUtil())
{
    connect(linker, &Linker::signal_requestDownloadDB, this, &HomeMain::slot_startDownloadDB);
    connect(linker, &Linker::signal_logined, this, &HomeMain::slot_changedLoginInfo);
    connect(linker, &Linker::signal_devicePowerChanged, this, &HomeMain::slot_changedDevicePower);
    connect(linker, &Linker::signal_search, this, &HomeMain::slot_search);
    connect(linker, &Linker::signal_searchSuggestionsChanged, this, &HomeMain::slot_searchSuggestionsChanged);
    connect(linker, &Linker::signal_searchBarFocusChanged, this, &HomeMain::slot_searchBarFocusChanged);
    connect(linker, &Linker::signal_change_device_state, this, &HomeMain::slot_change_device_state);

    if (!global.device.getDeviceIP().isEmpty()) {
        startServiceSessions();
        QTimer::singleShot(15000, this, &HomeMain::slot_sectionleft_active);
    } else {
        QTimer::singleShot(5000, Qt::PreciseTimer, this, &HomeMain::slot_showDlgOfDisconnect);
    }

    setUIControl();
    sectionLeft->clickedMenu(menuCode(1));
}

HomeMain::~HomeMain()
{
    delete netUtil;
    delete viewToTable;
}

void HomeMain::setUIControl()
{
    sectionLeft = new SectionLeft(this);
    sectionBottom = new SectionBottom(this);
    sectionBottom->setFixedHeight(BOTTOM_HEIGHT);

    hl_content = new QHBoxLayout();
    hl_content->setContentsMargins(0, 0, 0, 0);
    hl_content->setSpacing(0);

    auto *hl_row = new QHBoxLayout();
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->setSpacing(0);
    hl_row->addWidget(sectionLeft);
    hl_row->addLayout(hl_content);

    auto *vl_total = new QVBoxLayout();
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addLayout(hl_row);
    vl_total->addWidget(sectionBottom);
    setLayout(vl_total);

    remoteWidget = new RemoteWidget(this);
    remoteWidget->hide();
    suggestionsBar = new SuggestionsBar(this);
    suggestionsBar->hide();
    queuePlayList = new QueuePlayList(this);
    queuePlayList->hide();
    volumnControl = new VolumnControl(this);
    volumnControl->hide();
    downloadProgress = new DownloadProgress(100, this);
    downloadProgress->setGeometry(400, 7, 500, 55);
    downloadProgress->hide();

    connect(sectionLeft, &SectionLeft::changedMenu, this, &HomeMain::changedLeftMainMenu);
    connect(sectionLeft, &SectionLeft::signal_goPagePlayListDetail, this, &HomeMain::slot_changePagePlayList);
    connect(sectionBottom, &SectionBottom::clickedQueuePlayList, this, &HomeMain::clickedBottomQueueIcon);
    connect(sectionBottom, &SectionBottom::clickedVolumn, this, &HomeMain::slot_clickedBottomVolumn);
    connect(sectionBottom, &SectionBottom::signal_showPlayFullScreen, this, &HomeMain::slot_showPlayFullScreen);
    connect(sectionBottom, &SectionBottom::signal_changedCurrPlayTrack, this, &HomeMain::slot_changedCurrPlayTrack);
    connect(remoteWidget, &RemoteWidget::clickedRemoteVU, this, &HomeMain::slot_changedPageSetting_VU);
    connect(remoteWidget, &RemoteWidget::clickedRemoteEXTE, this, &HomeMain::slot_changedPageSetting_InputOutput);
    connect(remoteWidget, &RemoteWidget::clickedRemoteEXTH, this, &HomeMain::slot_changedPageSetting_HDMI);
    connect(remoteWidget, &RemoteWidget::clickedRemoteEXTT, this, &HomeMain::slot_changedPageSetting_Timer);
    connect(remoteWidget, &RemoteWidget::connectNewDevice, this, &HomeMain::connectDevice);
    connect(downloadProgress, &DownloadProgress::signal_clickedRefresh, this, &HomeMain::slot_clickedDBRefreshBtn);

    dlg_disconnect = new DialogConfirm(this, 0);
    dlg_disconnect->hide();
    dlg_disconnect->setProperty(PROPERTY_FLAG_SHOWN, false);
    dlg_disconnect->setTitle(tr("LIRK equipmemnt connection failure"));
    dlg_disconnect->setText(tr("Plase activate the network connection of the purchased LIRK device."));
}

// ---- Sections -------------------------------------------------------------

AbstractMainContent *HomeMain::createSection(const QString &p_menuCode)
{
    switch (menuNumber(p_menuCode)) {
    case 1: return new MusicMain(this);
    case 2: return new music::MusicMain_2(this);
    case 4: return new VideoMain(this);
    case 5: return new RadioMain(this);
    case 6: return new LirkTubeMain(this);
    case 8: return new PodCastMain(this);
    case 9: return new tidal::TidalMain(this);
    case 10: return new bugs::BugsMain(this);
    case 11: return new qobuz::QobuzMain(this);
    case 12: return new SpotifyMain(this);
    case 13: return new SettingMain(this);
    default: return nullptr;
    }
}

void HomeMain::changedLeftMainMenu(QString p_menuCode)
{
    // A code without a section would leave the content area empty: the
    // section shown stays.
    if (p_menuCode == currMenuCode || !hasSection(p_menuCode))
        return;

    QMutexLocker locker(&mutex);
    currMenuCode = p_menuCode;
    AbstractMainContent *content = createSection(p_menuCode);

    if (currentContent)
        QObject::disconnect(currentContent, nullptr, nullptr, nullptr);
    UiUtil::clearLayoutDeep(hl_content);

    hl_content->addWidget(content);
    connect(content, &AbstractMainContent::showRemoteWidget, this, &HomeMain::showRemote);
    connect(content, &AbstractMainContent::signal_changeMyInfo, this, &HomeMain::slot_changedLoginInfo);
    connect(content, &AbstractMainContent::changedSubMenu, this, &HomeMain::slot_changedSubMenu);
    connect(content, &AbstractMainContent::signal_mustChangeMainMenuAndMovePage, this,
            &HomeMain::slot_changedMainMenuAndMovePage);
    connect(content, &AbstractMainContent::signal_getCurrPlayData, this, &HomeMain::slot_getCurrPlayData);
    currentContent = content;

    closeFloatingPanels();
    sectionBottom->setQueueBtnOff();
    downloadProgress->raise();
}

void HomeMain::selectMenu(const QString &p_menuCode)
{
    if (p_menuCode != currMenuCode && hasSection(p_menuCode))
        sectionLeft->clickedMenu(p_menuCode);
}

void HomeMain::moveToPageOfMenu(const QString &p_menuCode, const QJsonObject &p_jsonObject)
{
    selectMenu(p_menuCode);
    if (currentContent)
        currentContent->goToMoveNewOrderPage(p_jsonObject);
}

void HomeMain::slot_changedMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_jsonObject)
{
    moveToPageOfMenu(menuCode(p_mainMenuCode), p_jsonObject);
}

void HomeMain::slot_changePagePlayList(QJsonObject p_jsonObject)
{
    moveToPageOfMenu(menuCode(JsonUtil::getInt(p_jsonObject, "mainMenuCode", -1)), p_jsonObject);
}

void HomeMain::changePageSetting(void (SettingMain::*p_change)())
{
    selectMenu(menuCode(13));
    if (auto *setting = qobject_cast<SettingMain *>(currentContent))
        (setting->*p_change)();
}

void HomeMain::slot_changedPageSetting_VU()
{
    changePageSetting(&SettingMain::changedPageSetting_VU);
}

void HomeMain::slot_changedPageSetting_InputOutput()
{
    changePageSetting(&SettingMain::changedPageSetting_InputOutput);
}

void HomeMain::slot_changedPageSetting_HDMI()
{
    changePageSetting(&SettingMain::changedPageSetting_HDMI);
}

void HomeMain::slot_changedPageSetting_Timer()
{
    changePageSetting(&SettingMain::changedPageSetting_Timer);
}

void HomeMain::slot_search(QString p_text)
{
    if (currentContent)
        currentContent->search(p_text);
}

void HomeMain::slot_showPlayFullScreen(QJsonObject p_jsonData)
{
    if (currentContent)
        currentContent->goToMoveNewOrderPage(p_jsonData);
}

void HomeMain::slot_changedCurrPlayTrack(QJsonObject p_jsonData)
{
    if (currentContent)
        currentContent->setDataPlayFullScreen(p_jsonData);
}

void HomeMain::slot_getCurrPlayData()
{
    sectionBottom->getCurrPlayData();
}

void HomeMain::slot_changedLoginInfo()
{
    sectionLeft->requestProfilePlayList();
}

void HomeMain::slot_changedSubMenu()
{
    closeFloatingPanels();
}

// ---- Floating panels --------------------------------------------------------

void HomeMain::setContentRemoteBtnSelected(bool p_flagSelected)
{
    if (currentContent)
        currentContent->setRemoteBtnSelected(p_flagSelected);
}

void HomeMain::hideQueuePanel()
{
    queuePlayList->hide();
    sectionBottom->setQueueBtnOff();
}

void HomeMain::hideVolumnPanel()
{
    volumnControl->hide();
    sectionBottom->setVolumnBtnOff();
}

void HomeMain::hideRemotePanel()
{
    remoteWidget->hide();
    setContentRemoteBtnSelected(false);
}

void HomeMain::closeFloatingPanels()
{
    suggestionsBar->hide();
    hideRemotePanel();
    hideQueuePanel();
    hideVolumnPanel();
}

void HomeMain::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    closeFloatingPanels();
}

void HomeMain::placeSuggestions()
{
    suggestionsBar->setGeometry(width() - 577, 70, 500, height() - 185);
}

void HomeMain::placeRemote()
{
    remoteWidget->setGeometry(width() - 953, 70, 953, 767);
}

void HomeMain::placeQueue()
{
    queuePlayList->setGeometry(width() - 550, 70, 550, 900);
}

void HomeMain::placeVolumn()
{
    volumnControl->setGeometry(width() - 90, height() - 666, 90, 556);
}

void HomeMain::showRemotePanel()
{
    placeRemote();
    remoteWidget->show();
    remoteWidget->raise();
}

void HomeMain::showRemote(bool p_flagShow)
{
    suggestionsBar->hide();
    hideQueuePanel();
    hideVolumnPanel();
    remoteWidget->hide();
    if (p_flagShow)
        showRemotePanel();
}

void HomeMain::clickedBottomQueueIcon(bool p_flagShow)
{
    queuePlayList->hide();
    suggestionsBar->hide();
    hideRemotePanel();
    hideVolumnPanel();
    if (p_flagShow) {
        queuePlayList->flagSetMenuOnShow = true;
        placeQueue();
        queuePlayList->show();
        queuePlayList->raise();
        sectionBottom->raise();
    }
}

void HomeMain::slot_clickedBottomVolumn(bool p_flagShow)
{
    volumnControl->hide();
    suggestionsBar->hide();
    hideRemotePanel();
    hideQueuePanel();
    if (p_flagShow) {
        placeVolumn();
        volumnControl->show();
        volumnControl->raise();
        sectionBottom->raise();
    }
}

void HomeMain::slot_searchBarFocusChanged(bool p_flagHasFocus)
{
    if (!p_flagHasFocus) {
        suggestionsBar->hide();
        return;
    }
    placeSuggestions();
    suggestionsBar->show();
    suggestionsBar->raise();
}

void HomeMain::slot_searchSuggestionsChanged(QJsonObject p_jsonObject)
{
    if (p_jsonObject.isEmpty()) {
        suggestionsBar->hide();
        return;
    }
    const QJsonArray reply = p_jsonObject.value("array").toArray();
    if (reply.size() < 2)
        return;
    const QJsonArray suggestions = reply.at(1).toArray();
    if (suggestions.isEmpty()) {
        suggestionsBar->hide();
        return;
    }
    suggestionsBar->setSuggestions(suggestions);
    slot_searchBarFocusChanged(true);
}

void HomeMain::resizeForWindow(int p_width)
{
    if (p_width > 1200)
        sectionLeft->setWideMode();
    else
        sectionLeft->setNarrowMode();
    placeSuggestions();
    placeRemote();
    placeQueue();
    placeVolumn();
}

void HomeMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    queuePlayList->setFixedHeight(height() - sectionBottom->height() - 80);
    const int left = sectionLeft->width();
    const int room = width() - left;
    downloadProgress->setGeometry(left + 160, 7, room >= 1230 ? 500 : room - 750, 55);
}

// ---- Device connection and member session -----------------------------------

void HomeMain::sendRequest(int p_id, const QString &p_url, const QJsonObject &p_json)
{
    auto *http = new NetworkHttp(this);
    connect(http, &NetworkHttp::response, this, &HomeMain::slot_responseHttp);
    http->request(p_id, p_url, p_json, true, false);
}

void HomeMain::connectDevice(QString p_ip)
{
    if (p_ip.isEmpty())
        return;
    sendRequest(HTTP_DEVICE_CONNECTED, DeviceApi::controlUrl(p_ip, DeviceApi::device_connected).toString(),
                QJsonObject{{"connectIP", netUtil->localIPv4()}});
    QTimer::singleShot(5000, Qt::PreciseTimer, this, &HomeMain::slot_showDlgOfDisconnect);
}

void HomeMain::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    switch (p_id) {
    case HTTP_DEVICE_CONNECTED: responseDeviceConnected(p_jsonObject); break;
    case HTTP_GET_LIRK_USER_INFO: responseGetLirkUserInfo(p_jsonObject); break;
    case HTTP_AUTH_LOGIN: responseAuthLogin(p_jsonObject); break;
    case HTTP_USER_GET: responseUserGet(p_jsonObject); break;
    default: break;
    }
    if (sender())
        sender()->deleteLater();
}

bool HomeMain::hasLocalDb()
{
    const QFileInfo file(SqliteHelper::pathLirk());
    return file.exists() && file.size() > 0;
}

void HomeMain::emitConnected()
{
    emit linker->signal_connected();
    emit linker->signal_change_device_state();
    requestGetLirkUserInfo();
}

void HomeMain::responseDeviceConnected(const QJsonObject &p_jsonObject)
{
    if (!JsonUtil::isFlagOk(p_jsonObject) || !p_jsonObject.contains("status") || !p_jsonObject.contains("data")) {
        slot_showDlgOfDisconnect();
        return;
    }
    dlg_disconnect->setProperty(PROPERTY_FLAG_SHOWN, true);
    if (dlg_disconnect->isVisible())
        dlg_disconnect->hide();

    global.device.setData(p_jsonObject.value("data").toObject());
    global.flagConnected = true;

    const qint64 storedSize = getStoredDbFileSize();
    const bool flagStale = storedSize != global.device.getDbFileSize() || !hasLocalDb();
    if (flagStale)
        slot_startDownloadDB();
    // The size is stored once a download has replaced the copy; until then
    // the old one stays, so that a failed download is tried again.
    DeviceTable::save(global.device, flagStale ? std::optional<qint64>(storedSize) : std::nullopt);

    if (hasLocalDb())
        emitConnected();
}

void HomeMain::slot_showDlgOfDisconnect()
{
    // At most once a run, and never after a good connection.
    if (dlg_disconnect->property(PROPERTY_FLAG_SHOWN).toBool())
        return;
    dlg_disconnect->setProperty(PROPERTY_FLAG_SHOWN, true);
    if (dlg_disconnect->exec() != 1)
        return;
    showRemote(true);
    setContentRemoteBtnSelected(true);
}

void HomeMain::slot_changedDevicePower()
{
    requestGetLirkUserInfo();
}

void HomeMain::requestGetLirkUserInfo()
{
    requestedUserInfoDeviceID = global.device.getDeviceID();
    sendRequest(HTTP_GET_LIRK_USER_INFO, DeviceApi::controlUrl(DeviceApi::get_lirk_user_info).toString(),
                QJsonObject{{"connectIP", netUtil->localIPv4()}});
}

bool HomeMain::isStoredDevice() const
{
    DataDevice stored;
    return !requestedUserInfoDeviceID.isEmpty() && requestedUserInfoDeviceID == global.device.getDeviceID()
        && DeviceTable::load(stored) && stored.getDeviceID() == requestedUserInfoDeviceID;
}

void HomeMain::responseGetLirkUserInfo(const QJsonObject &p_jsonObject)
{
    if (!JsonUtil::isFlagOk(p_jsonObject) || !p_jsonObject.contains("status") || !isStoredDevice()) {
        autoLogin();
        return;
    }
    const QString email = global.user.getEmail();
    if (p_jsonObject.contains("email") && !email.isEmpty() && email != p_jsonObject.value("email").toString())
        ToastMsg::show(this, QString(), tr("Your account information has been changed."));

    global.user.setData(p_jsonObject);
    if (global.user.isLogined())
        requestUserGet();
    else
        autoLogin();
}

void HomeMain::requestUserGet()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("username"), global.user.getUserName());
    auto *http = new NetworkHttp(this);
    connect(http, &NetworkHttp::response, this, &HomeMain::slot_responseHttp);
    http->request(HTTP_USER_GET, CloudApi::url(global.api_legacyMod, CloudApi::path_userGet).toString(QUrl::FullyEncoded), query, true, true);
}

void HomeMain::responseUserGet(const QJsonObject &p_jsonObject)
{
    // The session the device handed over stays only when the cloud knows it
    // as this very member.
    const QJsonObject member = p_jsonObject.value("member").toObject();
    if (JsonUtil::isFlagOk(p_jsonObject) && member.contains("username")
        && member.value("username").toString() == global.user.getUserName()) {
        emit linker->signal_logined();
        return;
    }
    refuseMemberSession();
}

void HomeMain::refuseMemberSession()
{
    ToastMsg::show(this, QString(), tr("Your account information has been changed.\nPlease log in again"));
    global.user.setData(QJsonObject());
    autoLogin();
}

void HomeMain::autoLogin()
{
    QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
    if (!settings.value(AppSettings::key_autoLogin, false).toBool())
        return;

    QString email;
    QString password;
    SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) {
        QVariantList rows;
        if (!p_sqlite.exec(QStringLiteral("SELECT * FROM User"), rows) || rows.isEmpty())
            return false;
        email = rows.first().toMap().value("email").toString();
        // A password kept in clear from before moves into the credential store now.
        password = SecretStore::readColumn(p_sqlite.getConnectionName(), QStringLiteral("User"), QStringLiteral("pw"),
                                           SECRET_MEMBER_PASSWORD);
        return true;
    });

    if (email.isEmpty() || password.isEmpty())
        return;
    sendRequest(HTTP_AUTH_LOGIN, CloudApi::url(global.api_legacyV3, CloudApi::path_authLogin).toString(QUrl::FullyEncoded),
                QJsonObject{{"user_name", email}, {"password", password}});
}

void HomeMain::responseAuthLogin(const QJsonObject &p_jsonObject)
{
    if (!CloudApi::isResultSuccess(p_jsonObject))
        return;
    global.user.setData(p_jsonObject);
    emit linker->signal_logined();
    requestSetLirkUserInfo();
}

void HomeMain::requestSetLirkUserInfo()
{
    sendRequest(HTTP_SET_LIRK_USER_INFO, DeviceApi::controlUrl(DeviceApi::set_lirk_user_info).toString(),
                QJsonObject{{"userName", global.user.getUserName()},
                            {"email", global.user.getEmail()},
                            {"accesskey", global.user.getAccessToken()}});
}

// The TIDAL and Qobuz sessions kept by the device start here.
void HomeMain::startServiceSessions()
{
}

void HomeMain::slot_change_device_state()
{
}

void HomeMain::slot_sectionleft_active()
{
}

// ---- Media database ---------------------------------------------------------

qint64 HomeMain::getStoredDbFileSize()
{
    qint64 size = 0;
    if (!DeviceTable::readDbFileSize(size))
        return 0;
    return size;
}

void HomeMain::slot_startDownloadDB()
{
    if (flagDownloadRunning)
        return;
    flagDownloadRunning = true;
    flagConvertedReady = false;
    downloadDbFileSize = global.device.getDbFileSize();

    downloadProgress->show();
    downloadProgress->raise();

    auto *downloader = new FileDownloader(DeviceApi::mediaDbUrl(), this);
    connect(downloader, &FileDownloader::signal_downloading, this, &HomeMain::downloadingDB);
    connect(downloader, &FileDownloader::downloaded, this, &HomeMain::downloadedDB);
}

void HomeMain::downloadingDB(qint64 p_received, qint64 p_total)
{
    downloadProgress->setProgress(p_received, p_total);
}

bool HomeMain::isDownloadUsable(const FileDownloader *p_downloader) const
{
    return p_downloader && p_downloader->isSucceeded() && p_downloader->downloadedData().startsWith(SQLITE_HEADER);
}

bool HomeMain::passesQuickCheck(const QString &p_path)
{
    const QString connectionName = QStringLiteral("lirk_check");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(p_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
                && query.value(0).toString() == QLatin1String("ok");
        }
    }
    SqliteHelper::removeConnection(connectionName);
    return ok;
}

void HomeMain::downloadedDB()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (downloader)
        downloader->deleteLater();
    qDebug() << "media database folder" << SqliteHelper::configFolder();

    if (!isDownloadUsable(downloader)) {
        failDownload();
        return;
    }
    QFile file(SqliteHelper::pathLirk_tmp());
    const bool written = file.open(QIODevice::WriteOnly) && file.write(downloader->downloadedData()) >= 0 && file.flush();
    file.close();
    if (!written || !passesQuickCheck(SqliteHelper::pathLirk_tmp())) {
        QFile::remove(SqliteHelper::pathLirk_tmp());
        failDownload();
        return;
    }

    viewToTable = new SqliteViewToTable();
    connect(viewToTable, &SqliteViewToTable::signal_finished, this, &HomeMain::slot_completedViewToTable);
    emit viewToTable->signal_viewToTable();
}

void HomeMain::slot_completedViewToTable()
{
    bool succeeded = false;
    if (viewToTable) {
        succeeded = viewToTable->succeeded();
        viewToTable->deleteLater();
        viewToTable = nullptr;
    }
    SqliteHelper::removeConnection(QStringLiteral("lirk_old"));
    if (!succeeded) {
        QFile::remove(SqliteHelper::pathLirk_tmp());
        failDownload();
        return;
    }
    flagConvertedReady = true;

    if (hasLocalDb()) {
        emit downloadProgress->signal_clickedRefresh();
        return;
    }
    downloadProgress->hide();
    slot_clickedDBRefreshBtn();
    if (!hasLocalDb())
        return;
    emit linker->signal_change_device_state();
    requestGetLirkUserInfo();
    emit linker->signal_finishedViewToTable();
    ToastMsg::show(this, QString(), tr("DB download complete."));
}

void HomeMain::slot_clickedDBRefreshBtn()
{
    // Only a converted download replaces the copy in use.
    if (!flagConvertedReady)
        return;
    flagConvertedReady = false;

    SqliteHelper::removeConnection(QStringLiteral("lirk"));
    if (!replaceFile(SqliteHelper::pathLirk_tmp(), SqliteHelper::pathLirk())) {
        QFile::remove(SqliteHelper::pathLirk_tmp());
        failDownload();
        return;
    }
    DeviceTable::writeDbFileSize(downloadDbFileSize);
    flagDownloadRunning = false;
    downloadProgress->hide();
    emit linker->signal_connected();
}

void HomeMain::failDownload()
{
    const bool flagFirst = !hasLocalDb();
    flagDownloadRunning = false;
    downloadProgress->hide();
    ToastMsg::show(this, QString(), tr("DB download failed."));
    // Without a library the member session still comes along.
    if (flagFirst)
        requestGetLirkUserInfo();
}

// Renames over the target in one step, so that readers see the old file or
// the new one, never none.
bool HomeMain::replaceFile(const QString &p_from, const QString &p_to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(p_from.utf16()), reinterpret_cast<const wchar_t *>(p_to.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    return std::rename(QFile::encodeName(p_from).constData(), QFile::encodeName(p_to).constData()) == 0;
#endif
}
