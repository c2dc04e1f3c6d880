/*
 * Runs the settings section: a menu on the left, a stack of pages beside it, and a folder page
 * that takes the place of both. movePageOnly turns a page code into a page by asking three routers
 * in turn until one accepts it. Pages are made on their first visit and kept, except the
 * input/output page, which is rebuilt each time. shownPageCode remembers the last code a router
 * accepted, so that a refused move can put the menu's selection back.
 */
#include "setting/settingmain.h"

#include "core/constants.h"
#include "core/global.h"
#include "core/abstractfolderpage.h"
#include "setting/leftmenubar.h"
#include "setting/settingappinfo.h"
#include "setting/settingcountry.h"
#include "setting/settingdisplay.h"
#include "setting/settingfriendpage.h"
#include "setting/settinghdmi.h"
#include "setting/settinghostedpages.h"
#include "setting/settinginputoutput.h"
#include "setting/settinglanguage.h"
#include "setting/settinglib.h"
#include "setting/settingmypage.h"
#include "setting/settingtimer.h"
#include "setting/settingvideo.h"
#include "setting/settingvu.h"
#include "widget/toastmsg.h"
#include "widget/topmenubar.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const int MAINMENU_SETTING = 13;
// What a 1024-pixel window leaves beside the narrow main menu (80) and the
// settings menu (260).
const int SETTING_PAGE_MIN_WIDTH = 684;
const int SETTING_PAGE_MAX_WIDTH = 990;
const int SETTING_IO_TOAST_MS = 4000;
const int OPTYPE_MUSIC_PLAYLIST = 2;
const int OPTYPE_LIRKTUBE_PLAYLIST = 23;
const int OPTYPE_LIRKTUBE_VIEWALL_PLAYLIST = 24;

const QString SETTING_MYPAGE = QStringLiteral("myPage");
const QString SETTING_MEDIALIB_SUB = QStringLiteral("mediaLib_sub");
const QString SETTING_INPUTOUTPUT = QStringLiteral("inputOutput");

void limitWidth(QWidget *p_page)
{
    p_page->setMinimumWidth(SETTING_PAGE_MIN_WIDTH);
    p_page->setMaximumWidth(SETTING_PAGE_MAX_WIDTH);
}

} // namespace

SettingMain::SettingMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = MAINMENU_SETTING;
    setUIControl();

    // routeSettingPage uses this page without creating it, so it must exist before the first move
    // at the end of the constructor.
    createPageOnFirstUse(settingMyPage);
    settingMyPage->setMinimumWidth(SETTING_PAGE_MIN_WIDTH);
    // slot_clickedViewAll has two overloads, one taking a page code and one taking an object;
    // qOverload names the one that fits each signal.
    connect(settingMyPage, &SettingMyPage::signal_clickedViewAll_music, this,
            qOverload<QString>(&SettingMain::slot_clickedViewAll));
    connect(settingMyPage, &SettingMyPage::signal_clickedViewAll_lirktube, this,
            qOverload<QJsonObject>(&SettingMain::slot_clickedViewAll));
    connect(settingMyPage, &SettingMyPage::signal_changeMyInfoData, this, &AbstractMainContent::signal_changeMyInfo);

    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, SETTING_MYPAGE}});
}

void SettingMain::setUIControl()
{
    // The stack sits directly in vl_content until now. It is taken out, which does not delete it,
    // so that it can go into the container next to the menu.
    vl_content->removeWidget(stackedWidget_content);

    leftMenuBar = new LeftMenuBar();
    scrollArea_menu = new QScrollArea();
    scrollArea_menu->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_menu->setWidget(leftMenuBar);
    // A section lower than the menu shows a bar beside it, within the same
    // width, so the last entries can be reached without a wheel.
    scrollArea_menu->setWidgetResizable(true);
    scrollArea_menu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_menu->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_menu->setFixedWidth(leftMenuBar->maximumWidth());
    scrollArea_menu->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    UiUtil::styleScrollBars(scrollArea_menu);

    widget_container = new QWidget();
    widget_container->setContentsMargins(0, 0, 0, 0);
    auto *hl_container = new QHBoxLayout(widget_container);
    hl_container->setContentsMargins(0, 0, 0, 0);
    hl_container->setSpacing(0);
    // The stretch of 0 against 9 gives all spare width to the pages, while the menu keeps its
    // fixed width.
    hl_container->addWidget(scrollArea_menu, 0);
    hl_container->addWidget(stackedWidget_content, 9);
    vl_content->addWidget(widget_container, 9);

    // The folder page lies in vl_content next to the container, not in the stack, so movePageOnly
    // switches between the two by hiding one and showing the other.
    musicFolder = AbstractFolderPage::create(this, true);
    musicFolder->hide();
    vl_content->addWidget(musicFolder, 0);

    connect(leftMenuBar, &LeftMenuBar::changedSubMenu, this, &SettingMain::goToMoveNewOrderPage);
    stackedWidget_content->setMinimumWidth(SETTING_PAGE_MIN_WIDTH);
}

QWidget *SettingMain::menuArea() const
{
    return scrollArea_menu;
}

QWidget *SettingMain::folderPage() const
{
    return musicFolder;
}

QWidget *SettingMain::currentPage() const
{
    return stackedWidget_content->currentWidget();
}

void SettingMain::movePageOnly(QString pageCode, QJsonObject data)
{
    const QJsonObject title{{"name", tr("Setting")}, {KEY_MAIN_CODE, MAINMENU_SETTING}};
    // An earlier move may have hidden the menu, so each move starts by showing it again. The
    // routers run later in this method and hide it where their page needs the room.
    topMenuBar->show();
    scrollArea_menu->show();
    AbstractMainContent::movePageOnly(pageCode, data);
    leftMenuBar->setSelectedMenu(pageCode);
    // Set before the routers run, because routePlayListInfo replaces this title with an empty one.
    topMenuBar->setDataTopMenuBar(title, QJsonArray());

    // The folder page starts from its root on each visit. The early return leaves the routers
    // unasked and shownPageCode at the page before it.
    if (pageCode == SETTING_MEDIALIB_SUB) {
        musicFolder->goToRootPage();
        musicFolder->show();
        widget_container->hide();
        return;
    }
    musicFolder->hide();
    widget_container->show();
    // Only the menu gives way here; no router is asked, and shownPageCode keeps its value.
    if (pageCode == PAGECODE_PLAYFULLSCREEN) {
        scrollArea_menu->hide();
        return;
    }
    // The || stops at the first router that accepts the code. If all of them return false, as for
    // an unknown code or a refused input/output page, shownPageCode still names the page on
    // screen.
    if (routeSettingPage(pageCode, data) || routeDeviceOptionPage(pageCode) || routeHostedPage(pageCode, data))
        shownPageCode = pageCode;
}

void SettingMain::showPage(QWidget *p_page)
{
    stackedWidget_content->setCurrentWidget(p_page);
}

// A settings page, made and width-limited on its first visit.
template <class Page>
Page *SettingMain::settingPage(Page *&p_page)
{
    // p_page is a reference to the caller's member, so a new page is stored there and the next
    // visit finds it. The limits are set only when the page was just made.
    if (createPageOnFirstUse(p_page))
        limitWidth(p_page);
    return p_page;
}

bool SettingMain::routeSettingPage(const QString &p_code, const QJsonObject &p_data)
{
    if (p_code == SETTING_MYPAGE) {
        // The page is kept between visits, so its login state is brought up to date each time it
        // is shown.
        settingMyPage->refreshLoginState();
        showPage(settingMyPage);
    } else if (p_code == QLatin1String("friend")) {
        // Read before settingPage fills the pointer. The signal is connected only for a new page;
        // a second connection would make one click move twice.
        const bool flagNew = !settingFriendPage;
        settingPage(settingFriendPage);
        if (flagNew)
            connect(settingFriendPage, &AbstractPage::clickedSubTab, this,
                    &SettingMain::goToMoveNewOrderPage_subStep);
        settingFriendPage->setDataABSPage(p_data);
        showPage(settingFriendPage);
    } else if (p_code == QLatin1String("mediaLib")) {
        const bool flagNew = !settingLib;
        settingPage(settingLib);
        if (flagNew)
            connect(settingLib, &SettingLib::changedSubMenu, this, &SettingMain::goToMoveNewOrderPage);
        showPage(settingLib);
        // Runs on each visit, not only the first: it empties the list and asks the device again,
        // so the rows appear when the reply comes.
        settingLib->requestLibraryList();
    } else if (p_code == QLatin1String("countryOption")) {
        settingPage(settingCountry)->loadPodcastCountry();
        showPage(settingCountry);
    } else if (p_code == QLatin1String("languageOption")) {
        showPage(settingPage(settingLanguage));
    } else if (p_code == QLatin1String("appInfo")) {
        showPage(settingPage(settingAppInfo));
    } else if (p_code == QLatin1String("playListInfo")) {
        routePlayListInfo(p_data);
    } else if (p_code == SETTING_INPUTOUTPUT) {
        // Passes on the result instead of always reporting success, since this page can be refused
        // for the connected model.
        return routeInputOutput();
    } else {
        return false;
    }
    return true;
}

// Takes the codes of the pages that show a device option. The request goes out on each visit, so a
// page kept from earlier asks again, and the page is shown without waiting for the reply.
bool SettingMain::routeDeviceOptionPage(const QString &p_code)
{
    if (p_code == QLatin1String("display")) {
        settingPage(settingDisplay)->requestDisplayValue();
        showPage(settingDisplay);
    } else if (p_code == QLatin1String("videoOption")) {
        settingPage(settingVideo)->requestVideoSetting();
        showPage(settingVideo);
    } else if (p_code == QLatin1String("hdmiOption")) {
        settingPage(settingHDMI)->requestControlInfo();
        showPage(settingHDMI);
    } else if (p_code == QLatin1String("timerOption")) {
        settingPage(settingTimer)->requestSleepTime();
        showPage(settingTimer);
    } else if (p_code == QLatin1String("vuOption")) {
        settingPage(settingVU)->requestVuMode();
        showPage(settingVU);
    } else {
        return false;
    }
    return true;
}

// p_page refers to the caller's member, so a page is created and added to the stack once and then
// reused. Unlike settingPage, this sets no width limits.
QWidget *SettingMain::hostedPage(QWidget *&p_page, int p_kind)
{
    if (!p_page) {
        p_page = SettingHostedPages::create(SettingHostedPages::Kind(p_kind));
        stackedWidget_content->addWidget(p_page);
    }
    return p_page;
}

bool SettingMain::routeHostedPage(const QString &p_code, const QJsonObject &p_data)
{
    using Hosted = SettingHostedPages;
    // Left unset until a branch matches; the last else returns before it is read. The pointer to
    // the page member lets the code below serve every kind alike.
    Hosted::Kind kind;
    QWidget **page = nullptr;
    QJsonObject handOver = p_data;
    if (p_code == PAGECODE_M_VA_MYPLAYLIST) {
        kind = Hosted::MyPlaylistsPage;
        page = &myPlaylists;
    } else if (p_code == QLatin1String("viewAll_home_playList")) {
        kind = Hosted::LirkTubeViewAllPage;
        page = &lirkTubeViewAll;
        // This page's content is one level down: slot_clickedViewAll puts the whole object it
        // receives under KEY_DATA, and here it is taken out again.
        handOver = p_data.value(KEY_DATA).toObject();
    } else if (p_code == PAGECODE_M_ALBUMINFO) {
        kind = Hosted::AlbumDetailPage;
        page = &albumDetail;
    } else if (p_code == PAGECODE_M_ARTISTINFO) {
        kind = Hosted::ArtistInfoPage;
        page = &artistInfo;
    } else if (p_code == PAGECODE_M_METAINFO) {
        kind = Hosted::MetaInfoPage;
        page = &metaInfo;
    } else {
        return false; // "fileInfo" and unknown codes keep the current page
    }
    // Read before hostedPage fills the pointer, so that the album page's signal is connected only
    // once. The cast is needed because the member is held as a plain QWidget.
    const bool flagNew = !*page;
    hostedPage(*page, kind);
    if (flagNew && kind == Hosted::AlbumDetailPage)
        if (auto *abstractPage = qobject_cast<AbstractPage *>(*page))
            connect(abstractPage, &AbstractPage::clickedSubTab, this, &SettingMain::goToMoveNewOrderPage_subStep);
    // Hosted pages use the menu's width as well; movePageOnly shows the menu again on the next
    // move.
    scrollArea_menu->hide();
    // The view-all page without "data" stays as it was last shown.
    if (kind != Hosted::LirkTubeViewAllPage || p_data.contains(KEY_DATA))
        Hosted::handOver(kind, *page, handOver);
    showPage(*page);
    return true;
}

void SettingMain::routePlayListInfo(const QJsonObject &p_data)
{
    // Going through QVariant accepts both the number 23 and the string "23", where QJsonValue's
    // own toInt would give 0 for the string. Without the key the music playlist (2) is taken.
    const int opType = p_data.contains("op_type") ? p_data.value("op_type").toVariant().toInt() : OPTYPE_MUSIC_PLAYLIST;
    // The view-all list's LirkTube playlist tiles send 24: the same page.
    if (opType == OPTYPE_LIRKTUBE_PLAYLIST || opType == OPTYPE_LIRKTUBE_VIEWALL_PLAYLIST) {
        hostedPage(lirkTubePlaylist, SettingHostedPages::LirkTubePlaylistPage);
        scrollArea_menu->hide();
        SettingHostedPages::handOver(SettingHostedPages::LirkTubePlaylistPage, lirkTubePlaylist,
                                     p_data.value("playList_info").toObject());
        showPage(lirkTubePlaylist);
        return;
    }
    if (!musicPlaylist) {
        hostedPage(musicPlaylist, SettingHostedPages::MusicPlaylistPage);
        // The member is a plain QWidget, so the signal is connected by name and looked up at run
        // time. This happens only when the page is made, and before the first hand-over, so a name
        // sent during that already reaches the title.
        connect(musicPlaylist, SIGNAL(signal_changedMenuName(QString)), topMenuBar,
                SLOT(slot_changedMenuNameText(QString)));
    }
    // The title stays hidden until the page names its playlist.
    topMenuBar->setSelectedSubMenu(QStringLiteral("playListInfo"));
    // Clears the title movePageOnly set just before. It must come before the hand-over, or it
    // could wipe out a name the page has already sent.
    topMenuBar->setDataTopMenuBar(QJsonObject(), QJsonArray());
    SettingHostedPages::handOver(SettingHostedPages::MusicPlaylistPage, musicPlaylist, p_data);
    showPage(musicPlaylist);
}

bool SettingMain::routeInputOutput()
{
    // Read on each visit, as another model may be connected by now.
    const QString deviceType = global.device.getDeviceType();
    if (deviceType != QLatin1String("DV237") && deviceType != QLatin1String("DV468")) {
        ToastMsg::showWithDuration(this, QString(),
                                   tr("Currently, only LIRK468 and DE237 are in service for setting function."),
                                   SETTING_IO_TOAST_MS);
        // movePageOnly has already marked the input/output entry. Coming from "display", for
        // example, the mark goes back to "display".
        leftMenuBar->setSelectedMenu(shownPageCode); // the page stays, and so does its entry
        return false;
    }
    // Built anew on each visit, for the model connected now.
    if (settingInputOutput) {
        stackedWidget_content->removeWidget(settingInputOutput);
        delete settingInputOutput;
        // createPageOnFirstUse makes a page only for an empty pointer, so without this the deleted
        // page would be used again.
        settingInputOutput = nullptr;
    }
    createPageOnFirstUse(settingInputOutput);
    // Its cards centre themselves in all the width there is.
    settingInputOutput->setMinimumWidth(SETTING_PAGE_MIN_WIDTH);
    settingInputOutput->requestInputOutputMode();
    showPage(settingInputOutput);
    return true;
}

void SettingMain::slot_clickedViewAll(QString p_viewAllMode)
{
    // The string is itself the page code, and no data goes with it.
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, p_viewAllMode}});
}

// "viewAllMode" names the page to open, and the whole object travels along under KEY_DATA, where
// routeHostedPage looks for it.
void SettingMain::slot_clickedViewAll(QJsonObject p_jsonData)
{
    goToMoveNewOrderPage(
        QJsonObject{{KEY_PAGE_CODE, p_jsonData.value("viewAllMode").toString()}, {KEY_DATA, p_jsonData}});
}

void SettingMain::showBackground()
{
    AbstractMainContent::showBackground();
    // The container exists only once setUIControl has run, so a call before that changes just the
    // base class's part.
    if (widget_container)
        widget_container->setStyleSheet(QStringLiteral("background-color:transparent;"));
}

void SettingMain::hideBackground()
{
    AbstractMainContent::hideBackground();
    if (widget_container)
        widget_container->setStyleSheet(QStringLiteral("background-color:#212121;"));
}

void SettingMain::changedPageSetting_HDMI()
{
    moveToSettingPage(QStringLiteral("hdmiOption"));
}

void SettingMain::changedPageSetting_InputOutput()
{
    moveToSettingPage(SETTING_INPUTOUTPUT);
}

void SettingMain::changedPageSetting_Timer()
{
    moveToSettingPage(QStringLiteral("timerOption"));
}

void SettingMain::changedPageSetting_VU()
{
    moveToSettingPage(QStringLiteral("vuOption"));
}

// The changedPageSetting_ methods all end here. The entry is marked and the move then goes through
// goToMoveNewOrderPage, the same slot a press in the menu reaches, so both ways open a page alike.
void SettingMain::moveToSettingPage(const QString &p_pageCode)
{
    leftMenuBar->setSelectedMenu(p_pageCode);
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, p_pageCode}});
}
