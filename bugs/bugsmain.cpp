/*
 * Routes navigation within the Bugs section and takes over the login session. A table maps page
 * codes to functions that make the pages; movePageOnly sets up the menu bar and lets SectionPages
 * show the page with its data. Pages ask for a move through slot_clickedMoveSubPage, which wraps
 * their object for goToMoveNewOrderPage, as search does for a search word. The session reply
 * arrives after the home page was requested, so its slot stores the login first and then activates
 * the shown page again.
 */
#include "bugs/bugsmain.h"

#include "bugs/abstractbugssubwidget.h"
#include "bugs/bugsalbumdetail.h"
#include "bugs/bugsalbumlistall_ofartist.h"
#include "bugs/bugsartistdetail.h"
#include "bugs/bugsexplore.h"
#include "bugs/bugshome.h"
#include "bugs/bugsmusicchart.h"
#include "bugs/bugsmusicrecently.h"
#include "bugs/bugsmyalbumdetail.h"
#include "bugs/bugsmycollection.h"
#include "bugs/bugsmylikemusic.h"
#include "bugs/bugspdalbumdetail.h"
#include "bugs/bugspdalbumlistall.h"
#include "bugs/bugssearchalbumall.h"
#include "bugs/bugssearchartistall.h"
#include "bugs/bugssearchmain.h"
#include "bugs/bugssearchpd_albumall.h"
#include "bugs/bugssearchtrackall.h"
#include "bugs/bugssearchvideoall.h"
#include "bugs/bugssettings.h"
#include "bugs/bugsthemeschoose.h"
#include "bugs/bugstracklistall_ofartist.h"
#include "bugs/bugstrackslistall.h"
#include "bugs/bugsvideolist_withtrack.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/procbugsapi.h"
#include "bugs/proclirkapi_withbugs.h"
#include "core/constants.h"
#include "core/global.h"
#include "widget/searchword.h"
#include "widget/topmenubar.h"

#include <QJsonArray>
#include <QMutexLocker>
#include <QStackedWidget>

namespace bugs {

namespace {

const int MAINMENU_BUGS = 10;

using BugsPages = tidal::SectionPages;

// Each instance is a plain function returning the common base pointer, so its address fits a table
// entry. Naming it there builds no page; that happens when the function is called.
template <class Page>
common::AbstractCommonSubWidget *makeBugsPage()
{
    return BugsPages::make<Page>();
}

// The four tabs show the section's menu bar.
const QHash<QString, BugsPages::Entry> &bugsPageTable()
{
    // Built on the first call and shared by later ones. A new page needs an entry here, with true
    // only if it is to show the section's menu bar.
    static const QHash<QString, BugsPages::Entry> table{
        {PAGECODE_BUGS_HOME, {&makeBugsPage<BugsHome>, true}},
        {PAGECODE_BUGS_HOME_MUSIC_RECENTLY, {&makeBugsPage<BugsMusicRecently>, false}},
        {PAGECODE_BUGS_HOME_MUSIC_CHART, {&makeBugsPage<BugsMusicChart>, false}},
        {PAGECODE_BUGS_EXPLORE, {&makeBugsPage<BugsExplore>, true}},
        {PAGECODE_BUGS_EXPLORE_CHOOSE_THEME, {&makeBugsPage<BugsThemesChoose>, false}},
        {PAGECODE_BUGS_MY_COLLECTION, {&makeBugsPage<BugsMyCollection>, true}},
        {PAGECODE_BUGS_MY_COLLECTION_LIKE_MUSIC, {&makeBugsPage<BugsMyLikeMusic>, false}},
        {PAGECODE_BUGS_SETTING, {&makeBugsPage<BugsSettings>, true}},
        {PAGECODE_BUGS_ALBUM_DETAIL, {&makeBugsPage<BugsAlbumDetail>, false}},
        {PAGECODE_BUGS_PD_ALBUM_DETAIL, {&makeBugsPage<BugsPDAlbumDetail>, false}},
        {PAGECODE_BUGS_MY_ALBUM_DETAIL, {&makeBugsPage<BugsMyAlbumDetail>, false}},
        {PAGECODE_BUGS_ARTIST_DETAIL, {&makeBugsPage<BugsArtistDetail>, false}},
        {PAGECODE_BUGS_TRACK_ALL_VIEW, {&makeBugsPage<BugsTracksListAll>, false}},
        {PAGECODE_BUGS_ALBUM_ALL_VIEW_OF_ARTIST, {&makeBugsPage<BugsAlbumListAll_ofArtist>, false}},
        {PAGECODE_BUGS_TRACK_ALL_VIEW_OF_ARTIST, {&makeBugsPage<BugsTrackListAll_ofArtist>, false}},
        {PAGECODE_BUGS_PD_ALBUM_ALL_VIEW, {&makeBugsPage<BugsPDAlbumListAll>, false}},
        {PAGECODE_BUGS_VIDEO_ALL_VIEW_OF_TRACK, {&makeBugsPage<BugsVideoList_withTrack>, false}},
        {PAGECODE_BUGS_SEARCH_MAIN, {&makeBugsPage<BugsSearchMain>, false}},
        {PAGECODE_BUGS_SEARCH_TRACK_ALL_VIEW, {&makeBugsPage<BugsSearchTrackAll>, false}},
        {PAGECODE_BUGS_SEARCH_ARTIST_ALL_VIEW, {&makeBugsPage<BugsSearchArtistAll>, false}},
        {PAGECODE_BUGS_SEARCH_ALBUM_ALL_VIEW, {&makeBugsPage<BugsSearchAlbumAll>, false}},
        {PAGECODE_BUGS_SEARCH_PD_ALBUM_ALL_VIEW, {&makeBugsPage<BugsSearchPD_AlbumAll>, false}},
        {PAGECODE_BUGS_SEARCH_VIDEO_ALL_VIEW, {&makeBugsPage<BugsSearchVideoAll>, false}},
    };
    return table;
}

QJsonObject bugsMenuEntry(const QString &p_name, const QString &p_code)
{
    return QJsonObject{{"name", p_name}, {"code", p_code}};
}

} // namespace

// The base is constructed before pages, which is handed its stackedWidget_content. The slot is
// named as text through SLOT, so renaming it or changing its parameter type is not caught by the
// compiler and has to be repeated here.
BugsMain::BugsMain(QWidget *parent)
    : AbstractMainContent(parent),
      pages(bugsPageTable(), stackedWidget_content, this, SLOT(slot_clickedMoveSubPage(QJsonObject)))
{
    mainMenuCode = MAINMENU_BUGS;
    // Asked whatever the login; the home page shows meanwhile.
    auto *play = new ProcLirkAPI_withBugs(this);
    // Connected before the request is sent, so that the reply finds its slot.
    connect(play, &ProcLirkAPI_withBugs::signal_completeReq_get_session_info, this,
            &BugsMain::slot_completeReq_get_session_info);
    play->request_get_session_info();

    QMutexLocker locker(&mutex);
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_BUGS_HOME}});
}

void BugsMain::search(QString text)
{
    goToMoveNewOrderPage(
        QJsonObject{{KEY_PAGE_CODE, PAGECODE_BUGS_SEARCH_MAIN}, {KEY_DATA, common::getJson_fromSearchWord(text)}});
}

void BugsMain::slot_clickedMoveSubPage(const QJsonObject &p_jsonData)
{
    // The code is lifted out for the router while the whole object goes along as the page's data.
    // From {KEY_PAGE_CODE: chart} comes the chart code plus that same object under KEY_DATA.
    goToMoveNewOrderPage(
        QJsonObject{{KEY_PAGE_CODE, p_jsonData.value(KEY_PAGE_CODE).toString()}, {KEY_DATA, p_jsonData}});
}

void BugsMain::slot_completeReq_get_session_info(bugs::LirkSessionInfo_forBugs sessionInfo)
{
    DataUser_forBugs &user = global.user_forBugs;
    // An empty access token means the device holds no Bugs login. Any earlier login is cleared,
    // and neither the activation nor the genre request below is reached.
    if (sessionInfo.BUGS_AccessToken.isEmpty()) {
        // The shown page turns to its panel at its next activation.
        user.clearLoginInfo();
        return;
    }
    // The login must be stored before the page is activated below, because activation passes
    // through the page's login gate.
    user.setLoginInfo(sessionInfo.BUGS_AccessToken, sessionInfo.BUGS_RefreshToken);
    user.nickname = sessionInfo.BUGS_Nickname;
    user.productName = sessionInfo.BUGS_ProductName;

    // The full-screen page may be the one shown.
    if (auto *page = qobject_cast<AbstractBugsSubWidget *>(stackedWidget_content->currentWidget()))
        page->setActivePage_bugs();

    // Asked only while the shared list is empty, so a later session reply does not load the genres
    // again. No signal is connected, as this class does not use the result itself.
    if (DataCommon_Bugs::instance()->list_genre_all.isEmpty())
        (new ProcBugsAPI(this))->request_getList_genres();
}

void BugsMain::movePageOnly(QString pageCode, QJsonObject p_data)
{
    const QJsonObject title{{"name", tr("Bugs")}, {KEY_MAIN_CODE, MAINMENU_BUGS}};
    // The codes are those of the four tabs, so setSelectedSubMenu can match the page code. A
    // detail page's code is in none of these entries.
    const QJsonArray subMenus{bugsMenuEntry(tr("Home"), PAGECODE_BUGS_HOME),
                              bugsMenuEntry(tr("Explore"), PAGECODE_BUGS_EXPLORE),
                              bugsMenuEntry(tr("My collection"), PAGECODE_BUGS_MY_COLLECTION),
                              bugsMenuEntry(tr("Setting"), PAGECODE_BUGS_SETTING)};

    // Runs for the full-screen page too, so it has to stay ahead of the early return.
    AbstractMainContent::movePageOnly(pageCode, p_data);
    // The full-screen page has its own bar.
    if (pageCode == PAGECODE_PLAYFULLSCREEN)
        return;
    topMenuBar->setSelectedSubMenu(pageCode);
    topMenuBar->setDataTopMenuBar(title, subMenus);

    // A move without KEY_DATA, such as the first one to the home page, gives the page an empty
    // object.
    pages.show(pageCode, p_data.value(KEY_DATA).toObject(), topMenuBar);
}

AbstractBugsSubWidget *BugsMain::pageOf(const QString &p_pageCode)
{
    // The cast keeps the null of an unknown code and also gives null for a page of another class.
    return qobject_cast<AbstractBugsSubWidget *>(pages.pageOf(p_pageCode));
}

} // namespace bugs
