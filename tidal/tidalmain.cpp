/*
 * Describes the TIDAL section to AbstractServiceMain: which class makes the page of each code,
 * which pages to open first and what the menu holds. The constructor opens a first page at once.
 * Without a login it also asks the device for a session, and the reply leads to a second choice of
 * first page, after taking the session over if it is complete. The login state is not held here
 * but in global.user_forTidal, which the overrides read and mark.
 */
#include "tidal/tidalmain.h"

#include "core/constants.h"
#include "core/global.h"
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

#include <QJsonArray>

namespace tidal {

namespace {

// Goes into both mainMenuCode and the menu title, which must name the same section.
const int MAINMENU_TIDAL = 9;

// The six tabs show the section's menu bar.
const QHash<QString, SectionPages::Entry> &tidalPageTable()
{
    // Built at the first call and then shared for the rest of the program, so the reference
    // returned stays valid. An entry holds a pointer to a make function, not a page, so filling
    // the table creates no widget. The flag is true for the tabs and false for the pages reached
    // from them.
    static const QHash<QString, SectionPages::Entry> table{
        {PAGECODE_T_HOME, {&SectionPages::make<TidalHome>, true}},
        {PAGECODE_T_EXPLORE, {&SectionPages::make<TidalExplore>, true}},
        {PAGECODE_T_EXPLORE_GENRES_ALL, {&SectionPages::make<TidalGenresChoose>, false}},
        {PAGECODE_T_EXPLORE_GENRES_MAIN, {&SectionPages::make<TidalGenresMain>, false}},
        {PAGECODE_T_EXPLORE_MOODS_MAIN, {&SectionPages::make<TidalMoodsMain>, false}},
        {PAGECODE_T_EXPLORE_NEW_MAIN, {&SectionPages::make<TidalNewMain>, false}},
        {PAGECODE_T_EXPLORE_TOP_MAIN, {&SectionPages::make<TidalTop20Main>, false}},
        {PAGECODE_T_EXPLORE_RISING_MAIN, {&SectionPages::make<TidalRisingMain>, false}},
        {PAGECODE_T_VIDEO, {&SectionPages::make<TidalVideo>, true}},
        {PAGECODE_T_MASTER, {&SectionPages::make<TidalMaster>, true}},
        {PAGECODE_T_SETTINGS, {&SectionPages::make<TidalSettings>, true}},
        {PAGECODE_T_PLAYLIST_DETAIL, {&SectionPages::make<TidalPlaylistDetail>, false}},
        {PAGECODE_T_ALBUM_DETAIL, {&SectionPages::make<TidalAlbumDetail>, false}},
        {PAGECODE_T_TRACK_ALL_LIST_VIEW, {&SectionPages::make<TidalTracksListAll>, false}},
        {PAGECODE_T_PLAYLIST_ALL_LIST_VIEW, {&SectionPages::make<TidalPlaylistAll>, false}},
        {PAGECODE_T_ALBUM_ALL_LIST_VIEW, {&SectionPages::make<TidalAlbumListAll>, false}},
        {PAGECODE_T_ARTIST_ALL_LIST_VIEW, {&SectionPages::make<TidalArtistListAll>, false}},
        {PAGECODE_T_ARTIST_DETAIL, {&SectionPages::make<TidalArtistDetail>, false}},
        {PAGECODE_T_VIDEO_ALL_LIST_VIEW, {&SectionPages::make<TidalVideoListAll>, false}},
        {PAGECODE_T_MY_COLLECTION, {&SectionPages::make<TidalMycollection>, true}},
        {PAGECODE_T_MY_COLLECTION_PLAYLIST_ALL_TIDAL, {&SectionPages::make<TidalMyTidalPlaylistAll>, false}},
        {PAGECODE_T_MY_COLLECTION_PLAYLIST_ALL_LIST, {&SectionPages::make<TidalMyPlaylistAll>, false}},
        {PAGECODE_T_MY_COLLECTION_PLAYLIST_DETAIL, {&SectionPages::make<TidalMyPlaylistDetail>, false}},
        {PAGECODE_T_MY_COLLECTION_PLAYLIST_EDIT, {&SectionPages::make<TidalMyPlaylistEdit>, false}},
        {PAGECODE_T_MY_COLLECTION_ALBUM_ALL_LIST, {&SectionPages::make<TidalMyAlbumAll>, false}},
        {PAGECODE_T_MY_COLLECTION_ARTIST_ALL_LIST, {&SectionPages::make<TidalMyArtistAll>, false}},
        {PAGECODE_T_MY_COLLECTION_TRACK_ALL_LIST, {&SectionPages::make<TidalMyTrackAll>, false}},
        {PAGECODE_T_MY_COLLECTION_VIDEO_ALL_LIST, {&SectionPages::make<TidalMyVideoAll>, false}},
        {PAGECODE_T_SEARCH_MAIN, {&SectionPages::make<TidalSearchMain>, false}},
        {PAGECODE_T_SEARCH_TRACK_ALL_VIEW, {&SectionPages::make<TidalSearchTrackAll>, false}},
        {PAGECODE_T_SEARCH_ARTIST_ALL_VIEW, {&SectionPages::make<TidalSearchArtistAll>, false}},
        {PAGECODE_T_SEARCH_ALBUM_ALL_VIEW, {&SectionPages::make<TidalSearchAlbumAll>, false}},
        {PAGECODE_T_SEARCH_PLAYLIST_ALL_VIEW, {&SectionPages::make<TidalSearchPlaylistAll>, false}},
        {PAGECODE_T_SEARCH_VIDEO_ALL_VIEW, {&SectionPages::make<TidalSearchVidelAll>, false}},
    };
    return table;
}

} // namespace

// The base gets the page table and the codes of the home, settings and search pages; settings is
// the one shown while there is no login.
TidalMain::TidalMain(QWidget *parent)
    : AbstractServiceMain(tidalPageTable(), {PAGECODE_T_HOME, PAGECODE_T_SETTINGS, PAGECODE_T_SEARCH_MAIN}, parent)
{
    // Set ahead of moveFirstPage(), so the code is in place before a page opens.
    mainMenuCode = MAINMENU_TIDAL;
    // A member already logged in skips the device request and goes straight to the first page.
    if (!global.user_forTidal.isLogined()) {
        // Not awaited: the settings page shows meanwhile.
        auto *play = new ProcLirkPlay_withTidal(this);
        // Connected before the request is sent, so that no reply can come before the slot listens.
        connect(play, &ProcLirkPlay_withTidal::signal_completeReq_get_session_info, this,
                &TidalMain::slot_completeReq_get_session_info);
        play->request_get_session_info();
    }
    // Called from this constructor body, where virtual calls reach the overrides below; during the
    // base constructor they would not.
    moveFirstPage();
}

void TidalMain::slot_completeReq_get_session_info(tidal::LirkSessionInfo_forTidal sessionInfo)
{
    // Both values are required: a reply with a token but an empty session id counts as no session,
    // and only moveFirstPage() runs.
    if (!sessionInfo.authorization_token.isEmpty() && !sessionInfo.sessionId.isEmpty()) {
        // The session is taken over first, so that the two requests and the page choice below run
        // with it in place. No slot is connected to the genre and mood requests, as this class
        // does not use their replies itself.
        takeOverDeviceSession(sessionInfo);
        auto *proc = new ProcCommon(this);
        proc->request_getListGenres();
        proc->request_getListMoods();
    }
    // Runs on either outcome, so the first page is chosen anew from the login state as it stands
    // now.
    moveFirstPage();
}

bool TidalMain::isServiceLogined() const
{
    // Read afresh at each call, so a login made elsewhere counts from the next question on.
    return global.user_forTidal.isLogined();
}

void TidalMain::enteredWithLogin()
{
    // The mark is kept on the shared user object, not in this widget.
    global.user_forTidal.setEnteredMain(true);
}

QJsonObject TidalMain::menuTitle() const
{
    return QJsonObject{{"name", tr("Tidal")}, {KEY_MAIN_CODE, MAINMENU_TIDAL}};
}

QJsonArray TidalMain::menuTabs() const
{
    // These are the six codes flagged true in tidalPageTable(). A tab added here needs that flag
    // there too, or its page would open without the menu bar it was chosen from.
    return QJsonArray{menuEntry(tr("Home"), PAGECODE_T_HOME),
                      menuEntry(tr("Explore"), PAGECODE_T_EXPLORE),
                      menuEntry(tr("Video"), PAGECODE_T_VIDEO),
                      menuEntry(tr("Master"), PAGECODE_T_MASTER),
                      menuEntry(tr("My collection"), PAGECODE_T_MY_COLLECTION),
                      menuEntry(tr("Setting"), PAGECODE_T_SETTINGS)};
}

} // namespace tidal
