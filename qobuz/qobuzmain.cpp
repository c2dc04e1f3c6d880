/*
 * Routes the Qobuz section: a table maps each page code to the function that makes its page, and
 * the base class gets that table and carries out the moves. A section opened without a login asks
 * the device for a session and moves to its first page without waiting. The reply, if it names a
 * token and a user, is taken over as the session, and the first page is chosen again. Moves asked
 * for by the pages pass through slot_clickedMoveSubPage(), which gives a genre message without a
 * page code the general genre page before the base class sees it.
 */
#include "qobuz/qobuzmain.h"

#include "core/constants.h"
#include "core/global.h"
#include "qobuz/proccommon.h"
#include "qobuz/proclirkplay_withqobuz.h"
#include "qobuz/qobuzalbumdetail.h"
#include "qobuz/qobuzalbumlistall.h"
#include "qobuz/qobuzappearsonlistall.h"
#include "qobuz/qobuzartistdetail.h"
#include "qobuz/qobuzartistlistall.h"
#include "qobuz/qobuzexplore.h"
#include "qobuz/qobuzgenreschoose.h"
#include "qobuz/qobuzgenresmain.h"
#include "qobuz/qobuzhome.h"
#include "qobuz/qobuzlastreleaselist.h"
#include "qobuz/qobuzmyalbumall.h"
#include "qobuz/qobuzmyartistall.h"
#include "qobuz/qobuzmycollection.h"
#include "qobuz/qobuzmyfavorites.h"
#include "qobuz/qobuzmyplaylistall.h"
#include "qobuz/qobuzmyplaylistdetail.h"
#include "qobuz/qobuzmyplaylistedit.h"
#include "qobuz/qobuzmytrackall.h"
#include "qobuz/qobuznewmain.h"
#include "qobuz/qobuzplaylistall.h"
#include "qobuz/qobuzplaylistdetail.h"
#include "qobuz/qobuzsearchalbumall.h"
#include "qobuz/qobuzsearchartistall.h"
#include "qobuz/qobuzsearchmain.h"
#include "qobuz/qobuzsearchplaylistall.h"
#include "qobuz/qobuzsearchtrackall.h"
#include "qobuz/qobuzsettings.h"
#include "qobuz/qobuzdevicesession.h"
#include "qobuz/qobuztop20main.h"
#include "qobuz/qobuztrackslistall.h"


namespace qobuz {

namespace {

// Serves both as mainMenuCode and as the main code in menuTitle(), so the two cannot differ.
const int MAINMENU_QOBUZ = 11;

using Pages = tidal::SectionPages;


// The four tabs show the section's menu bar; a code without a page class
// is known and leaves the page shown.
const QHash<QString, Pages::Entry> &qobuzPageTable()
{
    // Built once, on the first call, and kept until the program ends, so the reference handed to
    // the base class stays valid. Codes may share a class: all the genre codes but the chooser
    // make QobuzGenresMain, and several album lists make QobuzAlbumListAll, so such a page has to
    // learn from its message what to show. The order of the rows does not matter, but a code
    // entered twice would keep only its last row.
    static const QHash<QString, Pages::Entry> table{
        {PAGECODE_Q_HOME, {&Pages::make<QobuzHome>, true}},
        {PAGECODE_Q_EXPLORE, {&Pages::make<QobuzExplore>, true}},
        {PAGECODE_Q_EXPLORE_GENRES_ALL, {&Pages::make<QobuzGenresChoose>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_MAIN, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_POP, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_JAZZ, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_CLASSIC, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_ELECTRO, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_SOUL, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_FOLK, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_HIPHOP, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_COUNTRY, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_METAL, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_BLUES, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_LATIN, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_SOUNDTRACKS, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_WORLD, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_GENRES_OTHER, {&Pages::make<QobuzGenresMain>, false}},
        {PAGECODE_Q_EXPLORE_MOODS_MAIN, {}},
        {PAGECODE_Q_EXPLORE_NEW_MAIN, {&Pages::make<QobuzNewMain>, false}},
        {PAGECODE_Q_EXPLORE_TOP_MAIN, {&Pages::make<QobuzTop20Main>, false}},
        {PAGECODE_Q_EXPLORE_RISING_MAIN, {}},
        {PAGECODE_Q_VIDEO, {}},
        {PAGECODE_Q_MASTER, {}},
        {PAGECODE_Q_SETTINGS, {&Pages::make<QobuzSettings>, true}},
        {PAGECODE_Q_PLAYLIST_DETAIL, {&Pages::make<QobuzPlaylistDetail>, false}},
        {PAGECODE_Q_ALBUM_DETAIL, {&Pages::make<QobuzAlbumDetail>, false}},
        {PAGECODE_Q_TRACK_ALL_LIST_VIEW, {&Pages::make<QobuzTracksListAll>, false}},
        {PAGECODE_Q_PLAYLIST_ALL_LIST_VIEW, {&Pages::make<QobuzPlaylistAll>, false}},
        {PAGECODE_Q_APPEARSON_ALL_LIST_VIEW, {&Pages::make<QobuzAppearsonListAll>, false}},
        {PAGECODE_Q_ARTIST_RELEASE_LIST_VIEW, {&Pages::make<QobuzLastReleaseList>, false}},
        {PAGECODE_Q_ALBUM_ALL_LIST_VIEW, {&Pages::make<QobuzAlbumListAll>, false}},
        {PAGECODE_Q_CLASSIC_ALL_LIST_VIEW, {&Pages::make<QobuzAlbumListAll>, false}},
        {PAGECODE_Q_STILL_TRENDING_ALL_LIST_VIEW, {&Pages::make<QobuzAlbumListAll>, false}},
        {PAGECODE_Q_PRESS_AWARDS_ALL_LIST_VIEW, {&Pages::make<QobuzAlbumListAll>, false}},
        {PAGECODE_Q_TOP_RELEASE_ALL_LIST_VIEW, {&Pages::make<QobuzAlbumListAll>, false}},
        {PAGECODE_Q_ARTIST_ALL_LIST_VIEW, {&Pages::make<QobuzArtistListAll>, false}},
        {PAGECODE_Q_ARTIST_DETAIL, {&Pages::make<QobuzArtistDetail>, false}},
        {PAGECODE_Q_VIDEO_ALL_LIST_VIEW, {}},
        {PAGECODE_Q_MY_COLLECTION, {&Pages::make<QobuzMycollection>, true}},
        {PAGECODE_Q_MY_COLLECTION_PLAYLIST_ALL_LIST, {&Pages::make<QobuzMyPlaylistAll>, false}},
        {PAGECODE_Q_MY_COLLECTION_PLAYLIST_DETAIL, {&Pages::make<QobuzMyPlaylistDetail>, false}},
        {PAGECODE_Q_MY_COLLECTION_PLAYLIST_EDIT, {&Pages::make<QobuzMyPlaylistEdit>, false}},
        {PAGECODE_Q_MY_COLLECTION_FAVORITES, {&Pages::make<QobuzMyFavorites>, false}},
        {PAGECODE_Q_MY_COLLECTION_ALBUM_ALL_LIST, {&Pages::make<QobuzMyAlbumAll>, false}},
        {PAGECODE_Q_MY_COLLECTION_ARTIST_ALL_LIST, {&Pages::make<QobuzMyArtistAll>, false}},
        {PAGECODE_Q_MY_COLLECTION_TRACK_ALL_LIST, {&Pages::make<QobuzMyTrackAll>, false}},
        {PAGECODE_Q_MY_COLLECTION_VIDEO_ALL_LIST, {}},
        {PAGECODE_Q_SEARCH_MAIN, {&Pages::make<QobuzSearchMain>, false}},
        {PAGECODE_Q_SEARCH_TRACK_ALL_VIEW, {&Pages::make<QobuzSearchTrackAll>, false}},
        {PAGECODE_Q_SEARCH_ARTIST_ALL_VIEW, {&Pages::make<QobuzSearchArtistAll>, false}},
        {PAGECODE_Q_SEARCH_ALBUM_ALL_VIEW, {&Pages::make<QobuzSearchAlbumAll>, false}},
        {PAGECODE_Q_SEARCH_PLAYLIST_ALL_VIEW, {&Pages::make<QobuzSearchPlaylistAll>, false}},
        {PAGECODE_Q_SEARCH_VIDEO_ALL_VIEW, {}},
    };
    return table;
}

} // namespace

// The base class is given the page table and the codes of the home, settings and search pages. The
// first move is made in this body and not in the base constructor, because virtual calls reach the
// overrides of QobuzMain only once the base part is complete.
QobuzMain::QobuzMain(QWidget *parent)
    : AbstractServiceMain(qobuzPageTable(), {PAGECODE_Q_HOME, PAGECODE_Q_SETTINGS, PAGECODE_Q_SEARCH_MAIN}, parent)
{
    // Set before the first move below, so that the section already has its menu code when a page
    // opens.
    mainMenuCode = MAINMENU_QOBUZ;
    if (!global.user_forQobuz.isLogined()) {
        // Not awaited: the settings page shows meanwhile.
        auto *play = new ProcLirkPlay_withQobuz(this);
        // Connected before the request is sent, so the reply cannot come before there is a
        // receiver.
        connect(play, &ProcLirkPlay_withQobuz::signal_completeReq_get_session_info, this,
                &QobuzMain::slot_completeReq_get_session_info);
        play->request_get_session_info();
    }
    // Runs with or without a login. Without one, the reply to the session request leads to a
    // second call.
    moveFirstPage();
}

// Handles the device's answer to the request made in the constructor. It is connected only when no
// user was logged in at that time.
void QobuzMain::slot_completeReq_get_session_info(qobuz::LirkSessionInfo_forQobuz sessionInfo)
{
    // Both values are needed. An answer with a token but no user id, or the reverse, counts as no
    // session: nothing is taken over and no genres are requested.
    if (!sessionInfo.user_auth_token.isEmpty() && !sessionInfo.user_id.isEmpty()) {
        // Comes before the genre request, so that the request goes out with the session in place.
        takeOverDeviceSession(sessionInfo);
        (new ProcCommon(this))->request_getListGenres();
    }
    // Stands outside the condition: after a takeover the first page is chosen anew with the login,
    // and without a session the choice is simply made again.
    moveFirstPage();
}

// Passes a page's move on to the base class, completing it first where a genre came without a page
// code. For example, a message with genre_id 5 and no page code goes on with genre_id 5 and
// PAGECODE_Q_EXPLORE_GENRES_MAIN, while one that names the jazz page goes on unchanged.
void QobuzMain::slot_clickedMoveSubPage(const QJsonObject &p_jsonData)
{
    // toString() gives an empty string for a missing code and also for one that is not a string,
    // so both count as no code. For genre_id only the presence of the key is tested, so a value of
    // 0 passes too.
    if (p_jsonData.value(KEY_PAGE_CODE).toString().isEmpty() && p_jsonData.contains("genre_id")) {
        // The message arrives as a const reference, so the code is added to a copy and the
        // sender's object stays as it was. The other keys, genre_id among them, travel along.
        QJsonObject genre = p_jsonData;
        genre.insert(KEY_PAGE_CODE, PAGECODE_Q_EXPLORE_GENRES_MAIN);
        tidal::AbstractServiceMain::slot_clickedMoveSubPage(genre);
        return;
    }
    // The class name in the call is needed: without it this override would call itself without
    // end.
    tidal::AbstractServiceMain::slot_clickedMoveSubPage(p_jsonData);
}

bool QobuzMain::isServiceLogined() const
{
    // Read from the global user at each call and not stored here, so a login or logout made
    // elsewhere counts from the next call on.
    return global.user_forQobuz.isLogined();
}

QJsonObject QobuzMain::menuTitle() const
{
    return QJsonObject{{"name", tr("Qobuz")}, {KEY_MAIN_CODE, MAINMENU_QOBUZ}};
}

QJsonArray QobuzMain::menuTabs() const
{
    // These codes are the rows of the page table whose second value is true. A new tab needs such
    // a row as well, or its page would open without the menu bar.
    return QJsonArray{menuEntry(tr("Home"), PAGECODE_Q_HOME), menuEntry(tr("Explore"), PAGECODE_Q_EXPLORE),
                      menuEntry(tr("My collection"), PAGECODE_Q_MY_COLLECTION),
                      menuEntry(tr("Setting"), PAGECODE_Q_SETTINGS)};
}

} // namespace qobuz
