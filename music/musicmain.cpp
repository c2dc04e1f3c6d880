/*
 * Turns clicks, searches and menu choices of the music section into page changes. The slots wrap a
 * page code and optional data into a message for the base's goToMoveNewOrderPage, and movePageOnly
 * takes a code and offers it to three routers in turn: section, detail and list pages. The router
 * that knows the code creates the page if it does not exist yet, connects its signals that one
 * time, and lets showPage set the top bar, hand over the data and bring the page to the front.
 * Pages stay alive between visits, so each visit has to hand over fresh data.
 */
#include "music/musicmain.h"

#include "core/constants.h"
#include "core/linker.h"
#include "music/albumdetail.h"
#include "music/artistinfo.h"
#include "music/composerinfo.h"
#include "music/genreinfo.h"
#include "music/metainfo.h"
#include "music/musicalbum.h"
#include "music/musiccategory.h"
#include "music/musiccollection.h"
#include "music/musice_playlist.h"
#include "music/musicfolder.h"
#include "music/musicfolder_editfavor.h"
#include "music/musichome.h"
#include "music/musiclist_collectiontrack.h"
#include "music/musiclist_group.h"
#include "music/musiclist_one.h"
#include "music/musicsearch.h"
#include "widget/toastmsg.h"
#include "widget/topmenubar.h"

#include <QMutexLocker>
#include <QStackedWidget>

namespace {

const int MAINMENU_MUSIC = 1;
const int SEARCH_MIN_LENGTH = 2;

// The view-all grids: list type of each code.
const QMap<QString, int> &listTypes()
{
    // The numbers are values of MusicList_Group::ListType, from 3 (Type_RecentPlayed) to 9
    // (Type_SearchArtist), and must change along with that enum. The map also decides which codes
    // routeListPage treats as grids; types 0 to 2 have no code here.
    static const QMap<QString, int> types{
        {PAGECODE_M_VA_PLAYALBUM, 3},     {PAGECODE_M_VA_ADDEDALBUM, 4},   {PAGECODE_M_VA_MYPLAYLIST, 5},
        {PAGECODE_M_VA_FRIENDPLAYLIST, 6}, {PAGECODE_M_VA_RECOMMENDARTIST, 7}, {PAGECODE_M_VA_SEARCHALBUM, 8},
        {PAGECODE_M_VA_SEARCHARTIST, 9},
    };
    return types;
}

QJsonObject pageMessage(const QString &p_code, const QJsonValue &p_data = QJsonValue::Undefined)
{
    // An undefined p_data leaves the data key out altogether, while an empty text or array is
    // still stored. Readers of the message get an empty text or array from a missing key.
    QJsonObject message{{KEY_PAGE_CODE, p_code}};
    if (!p_data.isUndefined())
        message.insert(KEY_DATA, p_data);
    return message;
}

} // namespace

MusicMain::MusicMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    // Held to the end of the constructor, so also while the home page is made and first shown. The
    // mutex is not recursive: code reached from here must not lock it again.
    QMutexLocker locker(&mutex_construct);
    mainMenuCode = MAINMENU_MUSIC;
    connect(linker, &Linker::signal_search, this, &MusicMain::slot_search);

    // The home is the one page routeSectionPage shows without creating it, so it has to exist
    // before the first move below.
    createPageOnFirstUse(musicHome);
    connect(musicHome, &MusicHome::signal_clickedViewAll, this, &MusicMain::slot_clickedViewAll);
    goToMoveNewOrderPage(pageMessage(PAGECODE_M_HOME));
}

QJsonObject MusicMain::sectionTitle() const
{
    return QJsonObject{{"name", tr("Music")}, {KEY_MAIN_CODE, MAINMENU_MUSIC}};
}

QJsonArray MusicMain::sectionSubMenus() const
{
    // Each code listed here has a branch in routeSectionPage, which also passes it to the bar as
    // the selected sub-menu. A new sub-menu needs both.
    auto item = [](const QString &p_name, const QString &p_code) {
        return QJsonObject{{"name", p_name}, {"code", p_code}};
    };
    return QJsonArray{item(tr("Home"), PAGECODE_M_HOME), item(tr("Classification"), PAGECODE_M_SORT),
                      item(tr("Album"), PAGECODE_M_ALBUM), item(tr("Folder"), PAGECODE_M_FOLDER),
                      item(tr("My collection"), PAGECODE_M_MY)};
}

QJsonObject MusicMain::titleNamed(const QString &p_name) const
{
    QJsonObject title = sectionTitle();
    // The insert replaces the section's own name; the main-menu code stays in the title.
    title.insert("name", p_name);
    return title;
}

void MusicMain::movePageOnly(QString pageCode, QJsonObject data)
{
    // The folder page's favourite bar sits on the top bar: gone before any page shows.
    if (musicFolder)
        musicFolder->hideFavoriteBar();
    // musicFolder is null until the folder page is first visited, hence the test above. The top
    // bar is shown again on every move, also for codes that none of the routers knows.
    topMenuBar->show();
    AbstractMainContent::movePageOnly(pageCode, data);

    // Codes without a page ("fileInfo", "multi", the full-screen view) keep the bar and page as they are.
    if (!routeSectionPage(pageCode, data) && !routeDetailPage(pageCode, data))
        routeListPage(pageCode, data);
}

template <class Page, class HandOver>
void MusicMain::showPage(Page *p_page, const QString &p_code, const QJsonObject &p_title, const QJsonArray &p_subMenus,
                         HandOver p_handOver)
{
    // The bar is set before the hand-over because a page may name itself through
    // signal_changedMenuName while it takes its data; set afterwards, the empty title of a detail
    // page would wipe that name. The page comes to the front last, already holding its data or
    // with its request started. p_handOver runs once, before this returns, so the callers' lambdas
    // can capture their locals by reference.
    topMenuBar->setSelectedSubMenu(p_code);
    topMenuBar->setDataTopMenuBar(p_title, p_subMenus);
    p_handOver();
    stackedWidget_content->setCurrentWidget(p_page);
}

template <class Page>
void MusicMain::connectMenuName(Page *p_page)
{
    // To be called only when the page has just been created: a second connection would deliver
    // every name change twice. It is a template because the signal is declared by each page class,
    // not by a common base.
    connect(p_page, &Page::signal_changedMenuName, topMenuBar, &TopMenuBar::slot_changedMenuNameText);
}

bool MusicMain::routeSectionPage(const QString &p_code, const QJsonObject &p_data)
{
    const QJsonObject title = sectionTitle();
    const QJsonArray subMenus = sectionSubMenus();
    if (p_code == PAGECODE_M_HOME) {
        showPage(musicHome, p_code, title, subMenus, [] {});
    } else if (p_code == PAGECODE_M_SORT) {
        // createPageOnFirstUse gives true only on the visit that creates the page, which keeps
        // these connections to one each. The other branches and routers rely on the same result.
        if (createPageOnFirstUse(musicCategory))
            connect(musicCategory, &AbstractPage::clickedSubTab, this, &MusicMain::goToMoveNewOrderPage_subStep);
        showPage(musicCategory, p_code, title, subMenus, [&] { musicCategory->setDataABSPage(p_data); });
    } else if (p_code == PAGECODE_M_ALBUM) {
        createPageOnFirstUse(musicAlbum);
        showPage(musicAlbum, p_code, title, subMenus, [&] { musicAlbum->setInitData(); });
    } else if (p_code == PAGECODE_M_FOLDER) {
        if (createPageOnFirstUse(musicFolder, topMenuBar, true)) {
            connect(musicFolder, &AbstractPage::clickedSubTab, this, &MusicMain::goToMoveNewOrderPage_subStep);
            connect(musicFolder, &MusicFolder::signal_clickedFavoriteFolderEdit, this,
                    &MusicMain::slot_clickedFavoriteFolderEdit);
            // The bar is shared by all pages of the section, so once the folder page exists this
            // signal reaches it whichever page is in front.
            connect(topMenuBar, &TopMenuBar::signal_clickedSameSubMenu, musicFolder,
                    &MusicFolder::slot_goToInitiPageFolder);
        }
        showPage(musicFolder, p_code, title, subMenus, [&] { musicFolder->setDataABSPage(p_data); });
    } else if (p_code == PAGECODE_M_MY) {
        if (createPageOnFirstUse(musicCollection))
            connect(musicCollection, &MusicCollection::signal_clickedViewAll, this, &MusicMain::slot_clickedViewAll);
        showPage(musicCollection, p_code, title, subMenus, [&] { musicCollection->checkLoginAndRequestData(); });
    } else {
        return false;
    }
    return true;
}

bool MusicMain::routeDetailPage(const QString &p_code, const QJsonObject &p_data)
{
    // Detail pages hide the section title until they name themselves.
    const QJsonObject noTitle;
    // Most pages here take the whole message and pick out what they need; the search page gets
    // only the text under the data key, and the favourite editor only the array.
    const QJsonArray noMenus;
    if (p_code == PAGECODE_M_SEARCH) {
        if (createPageOnFirstUse(musicSearch)) {
            connect(musicSearch, &MusicSearch::signal_clickedViewAll, this, &MusicMain::slot_clickedViewAllForSearch);
            connectMenuName(musicSearch);
        }
        showPage(musicSearch, p_code, noTitle, noMenus,
                 [&] { musicSearch->setSearchText(p_data.value(KEY_DATA).toString()); });
    } else if (p_code == PAGECODE_M_ALBUMINFO) {
        if (createPageOnFirstUse(albumDetail)) {
            connect(albumDetail, &AbstractPage::clickedSubTab, this, &MusicMain::goToMoveNewOrderPage_subStep);
            connect(albumDetail, &AlbumDetail::signal_clickedMovePage, this, &MusicMain::goToMoveNewOrderPage);
            connectMenuName(albumDetail);
        }
        showPage(albumDetail, p_code, noTitle, noMenus, [&] { albumDetail->setDataABSPage(p_data); });
    } else if (p_code == PAGECODE_M_PLAYLISTINFO) {
        if (createPageOnFirstUse(musicPlaylist))
            connectMenuName(musicPlaylist);
        showPage(musicPlaylist, p_code, noTitle, noMenus, [&] { musicPlaylist->setData(p_data); });
    } else if (p_code == PAGECODE_M_ARTISTINFO) {
        if (createPageOnFirstUse(artistInfo))
            connectMenuName(artistInfo);
        showPage(artistInfo, p_code, noTitle, noMenus, [&] { artistInfo->setData(p_data); });
    } else if (p_code == PAGECODE_M_GENREINFO) {
        if (createPageOnFirstUse(genreInfo))
            connectMenuName(genreInfo);
        showPage(genreInfo, p_code, noTitle, noMenus, [&] { genreInfo->setData(p_data); });
    } else if (p_code == PAGECODE_M_COMPOSERINFO) {
        if (createPageOnFirstUse(composerInfo))
            connectMenuName(composerInfo);
        showPage(composerInfo, p_code, noTitle, noMenus, [&] { composerInfo->setData(p_data); });
    } else if (p_code == PAGECODE_M_METAINFO) {
        createPageOnFirstUse(metaInfo);
        showPage(metaInfo, p_code, titleNamed(tr("Meta Info")), noMenus, [&] { metaInfo->setData(p_data); });
    } else if (p_code == PAGECODE_M_EDIT_FAVORITE) {
        // This page alone is shown before it gets its rows.
        createPageOnFirstUse(musicFolderEditFavor);
        showPage(musicFolderEditFavor, p_code, titleNamed(tr("Favorite Edit")), noMenus, [] {});
        // Data that is missing or not an array arrives as an empty array, so the editor is then
        // given no rows.
        musicFolderEditFavor->setData(p_data.value(KEY_DATA).toArray());
    } else {
        return false;
    }
    return true;
}

bool MusicMain::routeListPage(const QString &p_code, const QJsonObject &p_data)
{
    const QJsonArray noMenus;
    const QString text = p_data.value(KEY_DATA).toString();
    if (listTypes().contains(p_code)) {
        // A reference into the map: a code seen for the first time gets a null entry, and
        // createPageOnFirstUse stores the new page straight into it, so the next visit finds it.
        // Nothing may add to or remove from the map while the reference is in use.
        MusicList_Group *&group = map_listGroup[p_code];
        const int listType = listTypes().value(p_code);
        createPageOnFirstUse(group, listType);
        const bool isSearch = p_code == PAGECODE_M_VA_SEARCHALBUM || p_code == PAGECODE_M_VA_SEARCHARTIST;
        // Only marks the texts for translation; the tr call below looks them up at each visit, so
        // the static map does not freeze the language. Every code in listTypes other than the two
        // search codes needs an entry, as a missing one yields a null pointer.
        static const QMap<QString, const char *> titles{
            {PAGECODE_M_VA_PLAYALBUM, QT_TR_NOOP("Recently played album")},
            {PAGECODE_M_VA_ADDEDALBUM, QT_TR_NOOP("Recently added albums")},
            {PAGECODE_M_VA_MYPLAYLIST, QT_TR_NOOP("My playlist")},
            {PAGECODE_M_VA_FRIENDPLAYLIST, QT_TR_NOOP("Friend playlist")},
            {PAGECODE_M_VA_RECOMMENDARTIST, QT_TR_NOOP("Recommended Artist")},
        };
        const QString name = isSearch ? text : tr(titles.value(p_code));
        showPage(group, p_code, titleNamed(name), noMenus, [&] {
            // There is one grid per code, not per search text, so a later search reuses the page
            // and must replace its text. Both calls empty the grid and read it again.
            if (isSearch)
                group->setSearchText(text);
            else
                group->slot_myPlaylistChanged();
        });
    } else if (p_code == PAGECODE_M_VA_COLLECTIONTRACK) {
        createPageOnFirstUse(musicListCollectionTrack, this);
        showPage(musicListCollectionTrack, p_code, titleNamed(tr("track")), noMenus,
                 [&] { musicListCollectionTrack->slot_favoriteTrackChanged(); });
    } else if (p_code == PAGECODE_M_VA_SEARCHTRACK) {
        createPageOnFirstUse(musicListSearchTrack, this);
        // The same text is the title on the bar and the filter of the list.
        showPage(musicListSearchTrack, p_code, titleNamed(text), noMenus, [&] { musicListSearchTrack->setData(text); });
    } else {
        return false;
    }
    return true;
}

void MusicMain::slot_clickedViewAll(QString p_viewAllMode)
{
    // The mode is itself a page code, so a new "View All" needs no change here, only a route.
    goToMoveNewOrderPage(pageMessage(p_viewAllMode));
}

void MusicMain::slot_clickedViewAllForSearch(QString p_text, QString p_viewAllMode)
{
    // The text travels under the data key, where routeListPage picks it up again for the search
    // grids and the track list.
    goToMoveNewOrderPage(pageMessage(p_viewAllMode, p_text));
}

void MusicMain::slot_clickedFavoriteFolderEdit(QJsonArray p_jsonArrFavor)
{
    // The array is wrapped as the message's data and unwrapped again in routeDetailPage.
    goToMoveNewOrderPage(pageMessage(PAGECODE_M_EDIT_FAVORITE, p_jsonArrFavor));
}

void MusicMain::slot_search(QString p_text)
{
    // The length counts UTF-16 units, spaces included: "a" only brings up the notice and leaves
    // the page as it is, "ab" opens the search page.
    if (p_text.length() < SEARCH_MIN_LENGTH) {
        ToastMsg::show(this, QString(), tr("Please enter at least 2 characters for the search term."));
        return;
    }
    goToMoveNewOrderPage(pageMessage(PAGECODE_M_SEARCH, p_text));
}
