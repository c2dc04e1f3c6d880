/*
 * Shows two lists one after the other in a single flow layout, each with its own section number
 * and its own indexes. flag_lastPageCreated decides which list the next page comes from: while it
 * is false this class pages the created playlists itself, afterwards the base class pages the
 * favourites through requestPage(). Clicks and menu choices find their list again through
 * listOf().
 */
#include "tidal/tidalmyplaylistall.h"

#include "widget/flowlayout.h"

namespace tidal {

TidalMyPlaylistAll::TidalMyPlaylistAll(QWidget *parent)
    : AbstractTidalMyListAll(tr("My Playlists"), tr("Sort"), Tiles, parent)
{
    setSection_ofDeletableTiles(Section_Created);
}

void TidalMyPlaylistAll::clearHeld()
{
    list_created.clear();
    list_favorite.clear();
    // Sends the next load back to the created playlists; left true, it would skip them and go
    // straight to the favourites.
    flag_lastPageCreated = false;
}

void TidalMyPlaylistAll::request_nextPage()
{
    // From here on the base class does the paging. countHeld() gives it the favourites alone, so
    // the created playlists do not shift the offset.
    if (flag_lastPageCreated)
        AbstractTidalMyListAll::request_nextPage();
    else if (!flagReqMore)
        request_myCreatedPlaylists();
}

void TidalMyPlaylistAll::request_myCreatedPlaylists()
{
    // Set before the request goes out, so that further wheel steps do not ask for the same offset
    // twice.
    flagReqMore = true;
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_myCreatedPlaylists, this,
            &TidalMyPlaylistAll::slot_applyResult_myCreatedPlaylists);
    proc->request_list_myCreatedPlaylists(selectedOrder(), selectedDirection(), PAGE_SIZE, list_created.size(),
                                          QJsonObject());
}

void TidalMyPlaylistAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myFavoritePlaylists, this,
            &TidalMyPlaylistAll::slot_applyResult_myFavoritePlaylists);
    p_proc->request_list_myFavoritePlaylists(p_order, p_direction, p_limit, p_offset);
}

void TidalMyPlaylistAll::slot_applyResult_myCreatedPlaylists(QList<tidal::PlaylistItemData> p_list, QJsonArray,
                                                             bool p_lastPage)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // A failed page comes as an empty last page: the favourites follow.
    flag_lastPageCreated = p_lastPage;
    // Must stay below the check of the sender: a late reply of an earlier load would otherwise
    // release the guard of the current one.
    flagReqMore = false;
    // Taken before the append: with 50 playlists held and 20 arriving, the new tiles start at
    // index 50, their place in list_created.
    const int start = list_created.size();
    list_created.append(p_list);
    // Runs for an empty list too, unlike the favourites below.
    createList_itemPlaylist(p_list, AbstractItem::Square_186x186, flowLayout(), start, Section_Created);
}

void TidalMyPlaylistAll::slot_applyResult_myFavoritePlaylists(QList<tidal::PlaylistItemData> p_list, QJsonArray,
                                                              bool p_lastPage)
{
    const int start = list_favorite.size();
    // On false the reply is dropped before the list or the tiles change.
    if (!notePageArrived(p_lastPage))
        return;
    list_favorite.append(p_list);
    // The created playlists already told when there are none at all.
    if (!p_list.isEmpty())
        createList_itemPlaylist(p_list, AbstractItem::Square_186x186, flowLayout(), start, Section_Favorite);
}

// Gives null for an unknown section, which both callers test before they use the list.
const QList<PlaylistItemData> *TidalMyPlaylistAll::listOf(int p_section) const
{
    if (p_section == Section_Created)
        return &list_created;
    return p_section == Section_Favorite ? &list_favorite : nullptr;
}

void TidalMyPlaylistAll::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<AbstractItem *>(sender());
    const QList<PlaylistItemData> *list = tile ? listOf(tile->section()) : nullptr;
    if (list)
        proc_clickedItemPlaylist(*list, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMyPlaylistAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                       int p_section)
{
    if (const QList<PlaylistItemData> *list = listOf(p_section))
        proc_optMorePopup_playlist(*list, p_index, p_section, p_clickMode);
}

} // namespace tidal
