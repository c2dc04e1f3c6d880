/*
 * Pages the playlists found under a given path into tiles. The path comes in through
 * requestPage(), so one class serves different lists. Replies add to list_playlist, and the tiles
 * carry their index in it for the clicks and the menu.
 */
#include "tidal/tidalplaylistall.h"

#include "tidal/proccommon.h"
#include "widget/flowlayout.h"

namespace tidal {

namespace {
const int LIST_PLAYLIST_SECTION = 1;
} // namespace

TidalPlaylistAll::TidalPlaylistAll(QWidget *parent)
    : AbstractTidalListAll(" ", parent)
{
}

void TidalPlaylistAll::requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_playlists, this, &TidalPlaylistAll::slot_applyResult_playlists);
    p_proc->request_list_playlists(p_path, p_limit, p_offset);
}

void TidalPlaylistAll::slot_applyResult_playlists(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool p_lastPage)
{
    const int start = list_playlist.size();
    // The number of arrived playlists is passed along too, which the member's own list pages do
    // not do. On false nothing is added.
    if (!notePageArrived(p_lastPage, p_list.size()))
        return;
    list_playlist.append(p_list);
    createList_itemPlaylist(p_list, AbstractItem::Square_186x186, flowLayout(), start, LIST_PLAYLIST_SECTION);
}

void TidalPlaylistAll::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The cast gives null when the sender is no tile, and the click is then ignored.
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalPlaylistAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == LIST_PLAYLIST_SECTION)
        proc_optMorePopup_playlist(list_playlist, p_index, p_section, p_clickMode);
}

} // namespace tidal
