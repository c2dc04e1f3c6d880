/*
 * Lays out the main page, with the left menu, one section and the play bar, and floats the remote,
 * queue, volume, suggestion and download panels above it. A menu change builds a new section in
 * place of the old one; page orders, searches and track data then go to whichever section
 * currentContent names. Device, database and session work is left to three helper objects, whose
 * signals come back here as panels, dialogs and toasts. Opening one of the remote, queue or volume
 * panels closes the others, and the buttons that open them are kept in step.
 */
#include "home/homemain.h"

#include "bugs/bugsmain.h"
#include "core/abstractmaincontent.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/usertable.h"
#include "home/deviceconnection.h"
#include "home/mediadbrefresh.h"
#include "home/remotewidget.h"
#include "home/sectionbottom.h"
#include "home/sectionleft.h"
#include "home/servicesessionstart.h"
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

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QMutexLocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const int BOTTOM_HEIGHT = 100;
// Top edge of the suggestions, remote and queue panels; the volume panel is placed from the bottom
// edge instead.
const int PANEL_TOP = 70;

// A menu code is a single character whose code point is the menu's number, not its digits: 13
// gives the one character U+000D, not the text "13".
QString menuCode(int p_code)
{
    return QString(QChar(p_code));
}

// Reverses menuCode. An empty or longer string gives -1, which belongs to no section, so the text
// "13" is refused.
int menuNumber(const QString &p_menuCode)
{
    return p_menuCode.size() == 1 ? p_menuCode.at(0).unicode() : -1;
}

bool hasSection(const QString &p_menuCode)
{
    // Must list the same numbers as the cases of createSection. A number missing there would hand
    // changedLeftMainMenu a null section; one missing here could not be opened.
    static const QList<int> codes{1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13};
    return codes.contains(menuNumber(p_menuCode));
}

// Dynamic property on dlg_disconnect. True means the dialog is not to be opened any more, either
// because it was shown or because the device answered.
const char *const PROPERTY_FLAG_SHOWN = "flagShown";

} // namespace

HomeMain::HomeMain(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , connection(new DeviceConnection(this))
    , mediaDbRefresh(new MediaDbRefresh(this))
    , serviceSessions(new ServiceSessionStart(this))
{
    connect(connection, &DeviceConnection::signal_failed, this, &HomeMain::slot_showDlgOfDisconnect);
    connect(connection, &DeviceConnection::signal_answered, this, &HomeMain::slotDeviceAnswered);
    connect(connection, &DeviceConnection::signal_stale, this, &HomeMain::slot_startDownloadDB);
    connect(connection, &DeviceConnection::signal_message, this, &HomeMain::slotMessage);
    connect(mediaDbRefresh, &MediaDbRefresh::signal_downloading, this, &HomeMain::downloadingDB);
    connect(mediaDbRefresh, &MediaDbRefresh::signal_converted, this, &HomeMain::slot_completedViewToTable);
    connect(mediaDbRefresh, &MediaDbRefresh::signal_failed, this, &HomeMain::failDownload);
    connect(linker, &Linker::signal_requestDownloadDB, this, &HomeMain::slot_startDownloadDB);
    connect(linker, &Linker::signal_logined, this, &HomeMain::slot_changedLoginInfo);
    connect(linker, &Linker::signal_devicePowerChanged, this, &HomeMain::slot_changedDevicePower);
    connect(linker, &Linker::signal_search, this, &HomeMain::slot_search);
    connect(linker, &Linker::signal_searchSuggestionsChanged, this, &HomeMain::slot_searchSuggestionsChanged);
    connect(linker, &Linker::signal_searchBarFocusChanged, this, &HomeMain::slot_searchBarFocusChanged);
    connect(linker, &Linker::signal_change_device_state, this, &HomeMain::slot_change_device_state);

    if (!global.device.getDeviceIP().isEmpty()) {
        // Each pass ends itself within its limit, counted from the stored
        // login's read: a limit from here would lose it to a slow store.
        startServiceSessions();
    } else {
        // The flag is tested when the timer fires, so a device that answers within these five
        // seconds keeps the dialog away.
        QTimer::singleShot(5000, Qt::PreciseTimer, this, &HomeMain::slot_showDlgOfDisconnect);
    }

    // Must come before the first menu change, which uses the content layout, the panels and the
    // play bar created there.
    setUIControl();
    sectionLeft->clickedMenu(menuCode(1));
    // Whichever page opens a dialog, a modal one blocks this window as it
    // shows, and any other takes the focus from it.
    window()->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &HomeMain::closeRemoteBehind);

    // No password stays in clear in the file, whether or not it is used
    // for automatic login.
    UserTable::readLoginAsync(this, [](const QString &, const QString &) {});
}

HomeMain::~HomeMain()
{
    // Its children are destroyed after this body, and the search field
    // losing its focus then would call a slot of a half-destroyed page; so
    // would the focus window changing as its windows go.
    disconnect(linker, nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
}

void HomeMain::setUIControl()
{
    sectionLeft = new SectionLeft(this);
    sectionBottom = new SectionBottom(this);
    sectionBottom->setFixedHeight(BOTTOM_HEIGHT);

    // Holds the current section and nothing else; changedLeftMainMenu empties it on each change.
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

    // The panels from here on are in no layout: they lie over the page, are placed by the place
    // methods or resizeEvent, and have to be raised to stay above a section created later.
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
    // The remote's four keys below each open a page of the settings section through
    // changePageSetting.
    connect(remoteWidget, &RemoteWidget::clickedRemoteVU, this, &HomeMain::slot_changedPageSetting_VU);
    connect(remoteWidget, &RemoteWidget::clickedRemoteEXTE, this, &HomeMain::slot_changedPageSetting_InputOutput);
    connect(remoteWidget, &RemoteWidget::clickedRemoteEXTH, this, &HomeMain::slot_changedPageSetting_HDMI);
    connect(remoteWidget, &RemoteWidget::clickedRemoteEXTT, this, &HomeMain::slot_changedPageSetting_Timer);
    connect(remoteWidget, &RemoteWidget::connectNewDevice, this, &HomeMain::connectDevice);
    connect(remoteWidget, &RemoteWidget::signal_escaped, this, &HomeMain::hideRemotePanel);
    connect(queuePlayList, &QueuePlayList::signal_escaped, this, &HomeMain::hideQueuePanel);
    connect(volumnControl, &VolumnControl::signal_escaped, this, &HomeMain::hideVolumnPanel);
    connect(downloadProgress, &DownloadProgress::signal_clickedRefresh, this, &HomeMain::slot_clickedDBRefreshBtn);

    dlg_disconnect = new DialogConfirm(this, 0);
    dlg_disconnect->hide();
    // Lets slot_showDlgOfDisconnect open the dialog once.
    dlg_disconnect->setProperty(PROPERTY_FLAG_SHOWN, false);
    dlg_disconnect->setTitle(tr("LIRK equipmemnt connection failure"));
    dlg_disconnect->setText(tr("Plase activate the network connection of the purchased LIRK device."));
}

// ---- Sections -------------------------------------------------------------

AbstractMainContent *HomeMain::createSection(const QString &p_menuCode)
{
    // The new section is a child of this page. The caller uses the result without a null test and
    // relies on hasSection having refused every number that would reach the default.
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
    // Set before the section is built, so a repeated call for the same menu returns at the test
    // above.
    currMenuCode = p_menuCode;
    AbstractMainContent *content = createSection(p_menuCode);

    // The outgoing section could still emit while it is being removed; cut off first, it can no
    // longer open panels or change the menu through the slots below.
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

    // Has to follow the new currentContent: it also resets the remote button, and that must reach
    // the new section, not the one just removed.
    closeFloatingPanels();
    sectionBottom->setQueueBtnOff();
    // The new section was created after the download bar and so lies above it until the bar is
    // raised again.
    downloadProgress->raise();
}

// Goes by the left menu, not straight to changedLeftMainMenu, so that the menu takes part in the
// change. The current menu, or a code without a section, changes nothing.
void HomeMain::selectMenu(const QString &p_menuCode)
{
    if (p_menuCode != currMenuCode && hasSection(p_menuCode))
        sectionLeft->clickedMenu(p_menuCode);
}

// The order goes to whatever section is current after selectMenu, so the menu change has to be
// complete when that returns. If the code is refused, the section already shown gets the order.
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
    // The fallback -1 becomes the character U+FFFF, number 65535, which hasSection refuses: the
    // order then stays with the section shown.
    moveToPageOfMenu(menuCode(JsonUtil::getInt(p_jsonObject, "mainMenuCode", -1)), p_jsonObject);
}

// p_change names the SettingMain method to run once the settings section is up. The cast drops the
// call if another section is still current.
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

// Unlike moveToPageOfMenu this leaves the menu alone: the full-screen player opens inside the
// section shown.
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

// Returns nothing to the section that asked; track data from the play bar reaches it through
// slot_changedCurrPlayTrack.
void HomeMain::slot_getCurrPlayData()
{
    sectionBottom->getCurrPlayData();
}

// Reached by the linker's login signal and by a section's signal_changeMyInfo; both reload the
// profile's playlists in the left menu.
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

// Panel and button change together; hiding the panel alone would leave the play bar's button lit.
// The two methods below follow the same rule.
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

void HomeMain::closeRemoteBehind(QWindow *p_dialog)
{
    // Left open behind a dialog of this window, the panel would take the
    // first click after it as its own to close.
    if (p_dialog && p_dialog->type() == Qt::Dialog && remoteWidget->isVisible()
        && p_dialog->transientParent() == window()->windowHandle())
        hideRemotePanel();
}

// WindowBlocked reaches the window that a modal dialog blocks, and modalWindow() then names that
// dialog. The event is passed on, not swallowed.
bool HomeMain::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == window() && p_event->type() == QEvent::WindowBlocked)
        closeRemoteBehind(QGuiApplication::modalWindow());
    return QWidget::eventFilter(p_watched, p_event);
}

// Clicks that no child widget has taken arrive here, so a click beside an open panel closes it.
void HomeMain::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    closeFloatingPanels();
}

void HomeMain::placeSuggestions()
{
    // No taller than its rows: an empty dark box would hide the page.
    suggestionsBar->setGeometry(width() - 577, PANEL_TOP, 500, suggestionsBar->fittedHeight(height() - 185));
}

void HomeMain::placeRemote()
{
    // On a low window the panel ends above the play bar and scrolls its keys.
    const int room = height() - PANEL_TOP - sectionBottom->height();
    // Worked through with the play bar at 100: a page 800 high leaves 630, which the panel takes;
    // one 1000 high leaves 830, and the panel stops at 767.
    remoteWidget->setGeometry(width() - 953, PANEL_TOP, 953, qMin(767, room));
}

void HomeMain::placeQueue()
{
    // The 900 is cut to the fixed height set in resizeEvent: on a page 800 high that is 620, so
    // the panel ends at 690, ten pixels above the play bar.
    queuePlayList->setGeometry(width() - 550, PANEL_TOP, 550, 900);
}

void HomeMain::placeVolumn()
{
    // The bottom edge is 110 above the page's, ten clear of the play bar: a page 800 high puts the
    // panel from 134 to 690.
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
    // Hidden directly, not through hideRemotePanel, which would also deselect the button in the
    // section whose click has just asked for the panel.
    remoteWidget->hide();
    if (p_flagShow)
        showRemotePanel();
}

void HomeMain::clickedBottomQueueIcon(bool p_flagShow)
{
    // Hidden directly for the same reason as in showRemote: hideQueuePanel would switch off the
    // button just pressed. slot_clickedBottomVolumn does likewise with its own panel.
    queuePlayList->hide();
    suggestionsBar->hide();
    hideRemotePanel();
    hideVolumnPanel();
    if (p_flagShow) {
        queuePlayList->flagSetMenuOnShow = true;
        placeQueue();
        queuePlayList->show();
        queuePlayList->raise();
        // Keeps the play bar above the panel just raised, wherever the two overlap.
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

// Gaining focus shows the rows last set, at a place worked out afresh.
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
    // The suggestions are the second element; the first is not read. A reply of ["ab", ["abc",
    // "abd"]] shows two rows, an empty second element hides the bar, and fewer than two elements
    // leave it as it is.
    if (reply.size() < 2)
        return;
    const QJsonArray suggestions = reply.at(1).toArray();
    if (suggestions.isEmpty()) {
        suggestionsBar->hide();
        return;
    }
    // Rows first, then the placing through the focus slot, since the bar's height is fitted to its
    // rows.
    suggestionsBar->setSuggestions(suggestions);
    slot_searchBarFocusChanged(true);
}

void HomeMain::resizeForWindow(int p_width)
{
    // A width of 1200 still gets the narrow menu, 1201 the wide one. The panels hang from the
    // right and bottom edges, so all four are placed again.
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
    // Sets the height that placeQueue's 900 is cut to, leaving room for the play bar plus 80
    // pixels.
    queuePlayList->setFixedHeight(height() - sectionBottom->height() - 80);
    const int left = sectionLeft->width();
    const int room = width() - left;
    // The bar is 500 wide when the space beside the menu is at least 1230; below that it shrinks,
    // so a space of 1000 gives 250.
    downloadProgress->setGeometry(left + 160, 7, room >= 1230 ? 500 : room - 750, 55);
}

// ---- Device connection and member session -----------------------------------

void HomeMain::connectDevice(QString p_ip)
{
    if (p_ip.isEmpty())
        return;
    connection->connectDevice(p_ip);
    // If an answer comes in time, slotDeviceAnswered has set the flag and the timer's call returns
    // at once. signal_failed leads to the same slot without waiting.
    QTimer::singleShot(5000, Qt::PreciseTimer, this, &HomeMain::slot_showDlgOfDisconnect);
}

void HomeMain::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    connection->slot_responseHttp(p_id, p_jsonObject);
}

bool HomeMain::hasLocalDb()
{
    return MediaDbRefresh::hasLocalDb();
}

void HomeMain::slotDeviceAnswered()
{
    // Set even if the dialog was never open, so that a timer still running finds it. Hiding an
    // open dialog ends its exec() without the result 1, and the remote panel stays closed.
    dlg_disconnect->setProperty(PROPERTY_FLAG_SHOWN, true);
    if (dlg_disconnect->isVisible())
        dlg_disconnect->hide();
}

void HomeMain::slotMessage(const QString &p_text)
{
    ToastMsg::show(this, QString(), p_text);
}

void HomeMain::slot_showDlgOfDisconnect()
{
    // At most once a run, and never after a good connection.
    if (dlg_disconnect->property(PROPERTY_FLAG_SHOWN).toBool())
        return;
    // Set before exec(), whose event loop lets another timer or failure call this slot while the
    // dialog is open.
    dlg_disconnect->setProperty(PROPERTY_FLAG_SHOWN, true);
    if (dlg_disconnect->exec() != 1)
        return;
    // No section button was clicked here, so the button has to be selected by the extra call.
    // showRemote leaves it untouched.
    showRemote(true);
    setContentRemoteBtnSelected(true);
}

// Also follows the standby notice: DialogWakeUp emits this signal once its power request is
// answered.
void HomeMain::slot_changedDevicePower()
{
    requestGetLirkUserInfo();
}

void HomeMain::requestGetLirkUserInfo()
{
    connection->requestGetLirkUserInfo();
}

// The TIDAL and Qobuz sessions kept by the device start here.
void HomeMain::startServiceSessions()
{
    startTidalSession();
    startQobuzSession();
}

void HomeMain::startTidalSession()
{
    serviceSessions->startTidalSession();
}

void HomeMain::startQobuzSession()
{
    serviceSessions->startQobuzSession();
}

void HomeMain::slot_change_device_state()
{
    serviceSessions->slot_change_device_state();
}

void HomeMain::slot_sectionleft_active()
{
    serviceSessions->slot_sectionleft_active();
}

// ---- Media database ---------------------------------------------------------

qint64 HomeMain::getStoredDbFileSize()
{
    return MediaDbRefresh::storedDbFileSize();
}

void HomeMain::slot_startDownloadDB()
{
    // When start() declines, no download bar comes up.
    if (!mediaDbRefresh->start(global.device.getDbFileSize()))
        return;
    downloadProgress->show();
    downloadProgress->raise();
}

void HomeMain::downloadingDB(qint64 p_received, qint64 p_total)
{
    downloadProgress->setProgress(p_received, p_total);
}

void HomeMain::slot_completedViewToTable()
{
    // A library is already in use: the download bar's own refresh signal is emitted for it, which
    // runs slot_clickedDBRefreshBtn through the connection made in setUIControl.
    if (hasLocalDb()) {
        emit downloadProgress->signal_clickedRefresh();
        return;
    }
    downloadProgress->hide();
    slot_clickedDBRefreshBtn();
    // Asked again because replacing the copy can fail; without a library in place nothing is
    // announced.
    if (!hasLocalDb())
        return;
    emit linker->signal_change_device_state();
    requestGetLirkUserInfo();
    emit linker->signal_finishedViewToTable();
    ToastMsg::show(this, QString(), tr("DB download complete."));
}

void HomeMain::slot_clickedDBRefreshBtn()
{
    // On failure the download bar stays as it is and signal_connected is not sent.
    if (!mediaDbRefresh->replaceCopy())
        return;
    downloadProgress->hide();
    emit linker->signal_connected();
}

void HomeMain::failDownload()
{
    // Tells a failed first download from a failed refresh; just the first still needs the user
    // info request at the end.
    const bool flagFirst = !hasLocalDb();
    downloadProgress->hide();
    // Above 0 it is the size limit in bytes that stopped the download. The shift by 20 turns it
    // into whole megabytes: 524288000 is shown as 500.
    const qint64 overBound = mediaDbRefresh->overBound();
    if (overBound > 0)
        ToastMsg::show(this, QString(),
                       tr("The device's media database would take more than %1 MB on this PC once converted, "
                          "so it was not taken. The library stays as it was.")
                           .arg(overBound >> 20));
    else
        ToastMsg::show(this, QString(), tr("DB download failed."));
    // Without a library the member session still comes along.
    if (flagFirst)
        requestGetLirkUserInfo();
}
