/*
 * Shows one row of albums and one of playlists, each filled by a request that setActivePage()
 * sends when loads calls for it. The reply slots tell loads whether anything came, keep the items
 * and build tiles numbered from 0. Section numbers link button, request state and tiles, and a
 * tile's index is its position in the list of its row, so list and tiles are cleared and filled
 * together.
 */
#include "tidal/tidalmaster.h"

#include "tidal/proccommon.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>

namespace tidal {

namespace {
const int MASTER_SECTION_PLAYLISTS = 1;
const int MASTER_SECTION_ALBUMS = 3;
const int MASTER_ROW_LIMIT = 10;
const char *const MASTER_PATH_ALBUMS = "master/recommended/albums";
const char *const MASTER_PATH_PLAYLISTS = "master/recommended/playlists";
// Each title is used for the row heading and for its "View All" page, which keeps the two alike.
const char *const MASTER_TITLE_ALBUMS = "New Albums";
const char *const MASTER_TITLE_PLAYLISTS = "New Playlist";
} // namespace

TidalMaster::TidalMaster(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    addSubTitleRow(MASTER_TITLE_ALBUMS, tr("View All"), MASTER_SECTION_ALBUMS);
    hl_albums = addHorizontalScroll_forAlbum();
    addSubTitleRow(MASTER_TITLE_PLAYLISTS, tr("View All"), MASTER_SECTION_PLAYLISTS);
    hl_playlists = addHorizontalScroll_forPlaylist();
}

void TidalMaster::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    // Both calls are made before the test: written inside one short-circuit condition, the second
    // begin() could be skipped and its row left without a request.
    const bool albums = loads.begin(MASTER_SECTION_ALBUMS);
    const bool playlists = loads.begin(MASTER_SECTION_PLAYLISTS);
    if (!albums && !playlists)
        return;
    // One client can serve both rows because albums and playlists come back through different
    // signals. A second row of albums would need a client of its own.
    auto *proc = new ProcCommon(this);
    if (albums) {
        list_album.clear();
        UiUtil::clearLayout(hl_albums);
        connect(proc, &ProcCommon::completeReq_list_albums, this, &TidalMaster::slot_applyResult_albums);
        proc->request_list_albums(MASTER_PATH_ALBUMS, MASTER_ROW_LIMIT, 0);
    }
    if (playlists) {
        list_playlist.clear();
        UiUtil::clearLayout(hl_playlists);
        connect(proc, &ProcCommon::completeReq_list_playlists, this, &TidalMaster::slot_applyResult_playlists);
        proc->request_list_playlists(MASTER_PATH_PLAYLISTS, MASTER_ROW_LIMIT, 0);
    }
}

void TidalMaster::slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    // An empty reply is reported as not filled, so the row stays due for another try.
    loads.finish(MASTER_SECTION_ALBUMS, !p_list.isEmpty());
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, hl_albums, 0, MASTER_SECTION_ALBUMS);
}

void TidalMaster::slot_applyResult_playlists(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool)
{
    loads.finish(MASTER_SECTION_PLAYLISTS, !p_list.isEmpty());
    list_playlist.append(p_list);
    createList_itemPlaylist(p_list, AbstractItem::Square_200x200, hl_playlists, 0, MASTER_SECTION_PLAYLISTS);
}

void TidalMaster::slot_clickBtn_subTitle_side(int btnId)
{
    if (btnId == MASTER_SECTION_ALBUMS)
        movePage_albumAllView({MASTER_PATH_ALBUMS, MASTER_TITLE_ALBUMS});
    else if (btnId == MASTER_SECTION_PLAYLISTS)
        movePage_playlistAllView({MASTER_PATH_PLAYLISTS, MASTER_TITLE_PLAYLISTS});
}

void TidalMaster::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // There is one album list, so the section need not choose between lists as it must for two
    // album rows.
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMaster::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMaster::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // The popup passes index and section as arguments, so sender() is not needed; an unknown
    // section is ignored.
    if (p_section == MASTER_SECTION_PLAYLISTS)
        proc_optMorePopup_playlist(list_playlist, p_index, p_section, p_clickMode);
    else if (p_section == MASTER_SECTION_ALBUMS)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
}

} // namespace tidal
