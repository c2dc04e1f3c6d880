/*
 * Pages the favourite playlists into tiles. The base class is given the request through
 * requestPage(), and each accepted reply is added to list_playlist and to the flow layout. A tile
 * carries its index in that list, which the click slot uses to find the record.
 */
#include "tidal/tidalmytidalplaylistall.h"

#include "widget/flowlayout.h"

namespace tidal {

namespace {
// The tiles are created with this number and the menu slot compares against it, so both must use
// the same constant.
const int MYTIDALPLAYLISTALL_SECTION = 1;
} // namespace

TidalMyTidalPlaylistAll::TidalMyTidalPlaylistAll(QWidget *parent)
    : AbstractTidalMyListAll(tr("Playlist by TIDAL"), tr("Sort"), Tiles, parent)
{
    setSection_ofDeletableTiles(MYTIDALPLAYLISTALL_SECTION);
}

void TidalMyTidalPlaylistAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                  ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myFavoritePlaylists, this, &TidalMyTidalPlaylistAll::slot_applyResult_myFavoritePlaylists);
    p_proc->request_list_myFavoritePlaylists(p_order, p_direction, p_limit, p_offset);
}

void TidalMyTidalPlaylistAll::slot_applyResult_myFavoritePlaylists(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool p_lastPage)
{
    // Read before the append, so that the new tiles go on counting where the old ones stopped:
    // after 30 held playlists the next tile has index 30.
    const int start = list_playlist.size();
    if (!notePageArrived(p_lastPage))
        return;
    list_playlist.append(p_list);
    createList_itemPlaylist(p_list, AbstractItem::Square_186x186, flowLayout(), start, MYTIDALPLAYLISTALL_SECTION);
}

void TidalMyTidalPlaylistAll::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    // sender() is null when the slot is called directly rather than by a signal; then nothing
    // happens.
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMyTidalPlaylistAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == MYTIDALPLAYLISTALL_SECTION)
        proc_optMorePopup_playlist(list_playlist, p_index, p_section, p_clickMode);
}

} // namespace tidal
