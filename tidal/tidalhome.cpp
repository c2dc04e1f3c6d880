/*
 * Fills three rows of tiles, two of albums and one of playlists, from TIDAL requests sent when the
 * page becomes active. One section number ties a row together: it is the id of its "View All"
 * button, its key in loads and the section of its tiles. setActivePage() asks loads which rows
 * need a request, and each reply slot reports to loads, stores the items and builds the tiles.
 * Clicks and menu choices then find their item by section and index, so a list and its tiles must
 * stay in step.
 */
#include "tidal/tidalhome.h"

#include "tidal/proccommon.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>

namespace tidal {

namespace {
const int HOME_SECTION_SUGGESTED = 3;
const int HOME_SECTION_MASTER_ALBUMS = 5;
const int HOME_SECTION_MASTER_PLAYLISTS = 6;
const int HOME_ROW_LIMIT = 10;
// Each path serves both the row and its "View All" page, so the two show the same list.
const char *const HOME_PATH_SUGGESTED = "featured/recommended/albums";
const char *const HOME_PATH_MASTER_ALBUMS = "master/recommended/albums";
const char *const HOME_PATH_MASTER_PLAYLISTS = "master/recommended/playlists";
} // namespace

// Builds headings and empty rows only. The layouts must exist before setActivePage(), which clears
// and fills them.
TidalHome::TidalHome(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    addSubTitleRow(tr("Suggested Album For You"), tr("View All"), HOME_SECTION_SUGGESTED);
    hl_suggestedAlbums = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Master Quality Audio Albums"), tr("View All"), HOME_SECTION_MASTER_ALBUMS);
    hl_masterAlbums = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Master Quality Playlists"), tr("View All"), HOME_SECTION_MASTER_PLAYLISTS);
    hl_masterPlaylists = addHorizontalScroll_forPlaylist();
}

void TidalHome::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    // Each row is decided on its own: if only the playlists came back empty, the next visit sends
    // one request.
    if (loads.begin(HOME_SECTION_SUGGESTED)) {
        // List and tiles are emptied together, because the reply numbers its tiles from 0 again.
        list_suggestedAlbum.clear();
        UiUtil::clearLayout(hl_suggestedAlbums);
        // Each album row has its own ProcCommon: both reply through completeReq_list_albums, so a
        // shared one would deliver each reply to both slots.
        auto *proc = new ProcCommon(this);
        connect(proc, &ProcCommon::completeReq_list_albums, this, &TidalHome::slot_applyResult_albums_suggested);
        proc->request_list_albums(HOME_PATH_SUGGESTED, HOME_ROW_LIMIT, 0);
    }
    if (loads.begin(HOME_SECTION_MASTER_ALBUMS)) {
        list_masterAlbum.clear();
        UiUtil::clearLayout(hl_masterAlbums);
        auto *proc = new ProcCommon(this);
        connect(proc, &ProcCommon::completeReq_list_albums, this, &TidalHome::slot_applyResult_albums_master);
        proc->request_list_albums(HOME_PATH_MASTER_ALBUMS, HOME_ROW_LIMIT, 0);
    }
    if (loads.begin(HOME_SECTION_MASTER_PLAYLISTS)) {
        list_masterPlaylist.clear();
        UiUtil::clearLayout(hl_masterPlaylists);
        auto *proc = new ProcCommon(this);
        connect(proc, &ProcCommon::completeReq_list_playlists, this, &TidalHome::slot_applyResult_playlists_master);
        proc->request_list_playlists(HOME_PATH_MASTER_PLAYLISTS, HOME_ROW_LIMIT, 0);
    }
}

void TidalHome::slot_applyResult_albums_suggested(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    // An empty list is reported as not filled, which keeps the row open for another request.
    loads.finish(HOME_SECTION_SUGGESTED, !p_list.isEmpty());
    list_suggestedAlbum.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, hl_suggestedAlbums, 0, HOME_SECTION_SUGGESTED);
}

void TidalHome::slot_applyResult_albums_master(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    loads.finish(HOME_SECTION_MASTER_ALBUMS, !p_list.isEmpty());
    list_masterAlbum.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, hl_masterAlbums, 0, HOME_SECTION_MASTER_ALBUMS);
}

void TidalHome::slot_applyResult_playlists_master(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool)
{
    loads.finish(HOME_SECTION_MASTER_PLAYLISTS, !p_list.isEmpty());
    list_masterPlaylist.append(p_list);
    createList_itemPlaylist(p_list, AbstractItem::Square_200x200, hl_masterPlaylists, 0,
                            HOME_SECTION_MASTER_PLAYLISTS);
}

void TidalHome::slot_clickBtn_subTitle_side(int btnId)
{
    // The id is the section number given to addSubTitleRow(); an unknown one does nothing.
    if (btnId == HOME_SECTION_SUGGESTED)
        movePage_albumAllView({HOME_PATH_SUGGESTED, "Suggested Album for You"});
    else if (btnId == HOME_SECTION_MASTER_ALBUMS)
        movePage_albumAllView({HOME_PATH_MASTER_ALBUMS, "Master Quality Audio Albums"});
    else if (btnId == HOME_SECTION_MASTER_PLAYLISTS)
        movePage_playlistAllView({HOME_PATH_MASTER_PLAYLISTS, "Master Quality Playlist"});
}

void TidalHome::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // sender() is set only while a signal is being delivered; a direct call gets null and returns.
    auto *tile = qobject_cast<AbstractItem *>(sender());
    if (!tile)
        return;
    // Both album rows end here, so index 3 means a different album in section 3 than in section 5.
    const QList<AlbumItemData> &list =
        tile->section() == HOME_SECTION_SUGGESTED ? list_suggestedAlbum : list_masterAlbum;
    proc_clickedItemAlbum(list, p_clickMode, tile->getIndex(), tile->section());
}

void TidalHome::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemPlaylist(list_masterPlaylist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalHome::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == HOME_SECTION_SUGGESTED)
        proc_optMorePopup_album(list_suggestedAlbum, p_index, p_clickMode);
    else if (p_section == HOME_SECTION_MASTER_ALBUMS)
        proc_optMorePopup_album(list_masterAlbum, p_index, p_clickMode);
    else if (p_section == HOME_SECTION_MASTER_PLAYLISTS)
        proc_optMorePopup_playlist(list_masterPlaylist, p_index, p_section, p_clickMode);
}

} // namespace tidal
