#include "tidal/tidalmain.h"

#include "core/constants.h"
#include "core/global.h"
#include "widget/topmenubar.h"
#include "tidal/proccommon.h"
#include "tidal/proclirkplay_withtidal.h"
#include "tidal/tidalalbumdetail.h"
#include "tidal/tidalalbumlistall.h"
#include "tidal/tidalartistdetail.h"
#include "tidal/tidalartistlistall.h"
#include "tidal/tidaldevicesession.h"
#include "tidal/tidalexplore.h"
#include "tidal/tidalgenreschoose.h"
#include "tidal/tidalgenresmain.h"
#include "tidal/tidalhome.h"
#include "tidal/tidalmaster.h"
#include "tidal/tidalmoodsmain.h"
#include "tidal/tidalmyalbumall.h"
#include "tidal/tidalmyartistall.h"
#include "tidal/tidalmycollection.h"
#include "tidal/tidalmyplaylistall.h"
#include "tidal/tidalmyplaylistdetail.h"
#include "tidal/tidalmyplaylistedit.h"
#include "tidal/tidalmytidalplaylistall.h"
#include "tidal/tidalmytrackall.h"
#include "tidal/tidalmyvideoall.h"
#include "tidal/tidalnewmain.h"
#include "tidal/tidalplaylistall.h"
#include "tidal/tidalplaylistdetail.h"
#include "tidal/tidalrisingmain.h"
#include "tidal/tidalsearchalbumall.h"
#include "tidal/tidalsearchartistall.h"
#include "tidal/tidalsearchmain.h"
#include "tidal/tidalsearchplaylistall.h"
#include "tidal/tidalsearchtrackall.h"
#include "tidal/tidalsearchvidelall.h"
#include "tidal/tidalsettings.h"
#include "tidal/tidaltop20main.h"
#include "tidal/tidaltrackslistall.h"
#include "tidal/tidalvideo.h"
#include "tidal/tidalvideolistall.h"
#include "widget/searchword.h"

#include <QJsonArray>
#include <QMutexLocker>
#include <QStackedWidget>

namespace tidal {

namespace {

const int MAINMENU_TIDAL = 9;

using TidalPages = common::SectionPages<AbstractTidalSubWidget>;

template <class Page>
AbstractTidalSubWidget *makeTidalPage()
{
    return TidalPages::make<Page>();
}

// The six tabs show the section's menu bar.
const TidalPages::Table &tidalPageTable()
{
    static const TidalPages::Table table{
        {PAGECODE_T_HOME, {&makeTidalPage<TidalHome>, true}},
        {PAGECODE_T_EXPLORE, {&makeTidalPage<TidalExplore>, true}},
        {PAGECODE_T_EXPLORE_GENRES_ALL, {&makeTidalPage<TidalGenresChoose>, false}},
        {PAGECODE_T_EXPLORE_GENRES_MAIN, {&makeTidalPage<TidalGenresMain>, false}},
        {PAGECODE_T_EXPLORE_MOODS_MAIN, {&makeTidalPage<TidalMoodsMain>, false}},
        {PAGECODE_T_EXPLORE_NEW_MAIN, {&makeTidalPage<TidalNewMain>, false}},
        {PAGECODE_T_EXPLORE_TOP_MAIN, {&makeTidalPage<TidalTop20Main>, false}},
        {PAGECODE_T_EXPLORE_RISING_MAIN, {&makeTidalPage<TidalRisingMain>, false}},
        {PAGECODE_T_VIDEO, {&makeTidalPage<TidalVideo>, true}},
        {PAGECODE_T_MASTER, {&makeTidalPage<TidalMaster>, true}},
        {PAGECODE_T_SETTINGS, {&makeTidalPage<TidalSettings>, true}},
        {PAGECODE_T_PLAYLIST_DETAIL, {&makeTidalPage<TidalPlaylistDetail>, false}},
        {PAGECODE_T_ALBUM_DETAIL, {&makeTidalPage<TidalAlbumDetail>, false}},
        {PAGECODE_T_TRACK_ALL_LIST_VIEW, {&makeTidalPage<TidalTracksListAll>, false}},
        {PAGECODE_T_PLAYLIST_ALL_LIST_VIEW, {&makeTidalPage<TidalPlaylistAll>, false}},
        {PAGECODE_T_ALBUM_ALL_LIST_VIEW, {&makeTidalPage<TidalAlbumListAll>, false}},
        {PAGECODE_T_ARTIST_ALL_LIST_VIEW, {&makeTidalPage<TidalArtistListAll>, false}},
        {PAGECODE_T_ARTIST_DETAIL, {&makeTidalPage<TidalArtistDetail>, false}},
        {PAGECODE_T_VIDEO_ALL_LIST_VIEW, {&makeTidalPage<TidalVideoListAll>, false}},
        {PAGECODE_T_MY_COLLECTION, {&makeTidalPage<TidalMycollection>, true}},
        {PAGECODE_T_MY_COLLECTION_PLAYLIST_ALL_TIDAL, {&makeTidalPage<TidalMyTidalPlaylistAll>, false}},
        {PAGECODE_T_MY_COLLECTION_PLAYLIST_ALL_LIST, {&makeTidalPage<TidalMyPlaylistAll>, false}},
        {PAGECODE_T_MY_COLLECTION_PLAYLIST_DETAIL, {&makeTidalPage<TidalMyPlaylistDetail>, false}},
        {PAGECODE_T_MY_COLLECTION_PLAYLIST_EDIT, {&makeTidalPage<TidalMyPlaylistEdit>, false}},
        {PAGECODE_T_MY_COLLECTION_ALBUM_ALL_LIST, {&makeTidalPage<TidalMyAlbumAll>, false}},
        {PAGECODE_T_MY_COLLECTION_ARTIST_ALL_LIST, {&makeTidalPage<TidalMyArtistAll>, false}},
        {PAGECODE_T_MY_COLLECTION_TRACK_ALL_LIST, {&makeTidalPage<TidalMyTrackAll>, false}},
        {PAGECODE_T_MY_COLLECTION_VIDEO_ALL_LIST, {&makeTidalPage<TidalMyVideoAll>, false}},
        {PAGECODE_T_SEARCH_MAIN, {&makeTidalPage<TidalSearchMain>, false}},
        {PAGECODE_T_SEARCH_TRACK_ALL_VIEW, {&makeTidalPage<TidalSearchTrackAll>, false}},
        {PAGECODE_T_SEARCH_ARTIST_ALL_VIEW, {&makeTidalPage<TidalSearchArtistAll>, false}},
        {PAGECODE_T_SEARCH_ALBUM_ALL_VIEW, {&makeTidalPage<TidalSearchAlbumAll>, false}},
        {PAGECODE_T_SEARCH_PLAYLIST_ALL_VIEW, {&makeTidalPage<TidalSearchPlaylistAll>, false}},
        {PAGECODE_T_SEARCH_VIDEO_ALL_VIEW, {&makeTidalPage<TidalSearchVidelAll>, false}},
    };
    return table;
}

QJsonObject tidalMenuEntry(const QString &p_name, const QString &p_code)
{
    return QJsonObject{{"name", p_name}, {"code", p_code}};
}

} // namespace

TidalMain::TidalMain(QWidget *parent)
    : AbstractMainContent(parent), pages(tidalPageTable())
{
    mainMenuCode = MAINMENU_TIDAL;
    if (!global.user_forTidal.isLogined()) {
        // Not awaited: the settings page shows meanwhile.
        auto *play = new ProcLirkPlay_withTidal(this);
        connect(play, &ProcLirkPlay_withTidal::signal_completeReq_get_session_info, this,
                &TidalMain::slot_completeReq_get_session_info);
        play->request_get_session_info();
    }
    QMutexLocker locker(&mutex);
    moveFirstPage();
}

void TidalMain::moveFirstPage()
{
    const QString code = global.user_forTidal.isLogined() ? PAGECODE_T_HOME : PAGECODE_T_SETTINGS;
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, code}});
}

void TidalMain::search(QString text)
{
    goToMoveNewOrderPage(
        QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_SEARCH_MAIN}, {KEY_DATA, common::getJson_fromSearchWord(text)}});
}

void TidalMain::slot_clickedMoveSubPage(const QJsonObject &p_jsonData)
{
    goToMoveNewOrderPage(
        QJsonObject{{KEY_PAGE_CODE, p_jsonData.value(KEY_PAGE_CODE).toString()}, {KEY_DATA, p_jsonData}});
}

void TidalMain::slot_completeReq_get_session_info(tidal::LirkSessionInfo_forTidal sessionInfo)
{
    if (!sessionInfo.authorization_token.isEmpty() && !sessionInfo.sessionId.isEmpty()) {
        takeOverDeviceSession(sessionInfo);
        auto *proc = new ProcCommon(this);
        proc->request_getListGenres();
        proc->request_getListMoods();
    }
    QMutexLocker locker(&mutex);
    moveFirstPage();
}

void TidalMain::movePageOnly(QString pageCode, QJsonObject p_data)
{
    QString code = pageCode;
    QJsonObject data = p_data;
    if (global.user_forTidal.isLogined()) {
        global.user_forTidal.setEnteredMain(true);
    } else {
        code = PAGECODE_T_SETTINGS;
        data = QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_SETTINGS}};
    }

    const QJsonObject title{{"name", tr("Tidal")}, {KEY_MAIN_CODE, MAINMENU_TIDAL}};
    const QJsonArray subMenus{tidalMenuEntry(tr("Home"), PAGECODE_T_HOME),
                              tidalMenuEntry(tr("Explore"), PAGECODE_T_EXPLORE),
                              tidalMenuEntry(tr("Video"), PAGECODE_T_VIDEO),
                              tidalMenuEntry(tr("Master"), PAGECODE_T_MASTER),
                              tidalMenuEntry(tr("My collection"), PAGECODE_T_MY_COLLECTION),
                              tidalMenuEntry(tr("Setting"), PAGECODE_T_SETTINGS)};

    AbstractMainContent::movePageOnly(code, data);
    // The full-screen page has its own bar.
    if (code == PAGECODE_PLAYFULLSCREEN)
        return;
    topMenuBar->setSelectedSubMenu(code);
    topMenuBar->setDataTopMenuBar(title, subMenus);

    AbstractTidalSubWidget *page = pageOf(code);
    if (!page)
        return;
    topMenuBar->setVisible(pages.topMenuShown(code));
    TidalPages::show(page, stackedWidget_content, data);
}

AbstractTidalSubWidget *TidalMain::pageOf(const QString &p_pageCode)
{
    return pages.pageOf(p_pageCode, stackedWidget_content, this, SLOT(slot_clickedMoveSubPage(QJsonObject)));
}

} // namespace tidal
