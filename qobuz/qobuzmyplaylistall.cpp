/*
 * Lists the playlists the user created, page by page, and handles their deletion. Replies extend
 * list_playlist and add tiles whose index is the position in that list. A deletion hides the tile
 * before the result is known, and the result either leaves it hidden or shows it again.
 */
#include "qobuz/qobuzmyplaylistall.h"

#include "core/jsonutil.h"
#include "widget/flowlayout.h"

namespace qobuz {

namespace {
const int MYPLAYLIST_SECTION = 1;
} // namespace

QobuzMyPlaylistAll::QobuzMyPlaylistAll(QWidget *parent)
    : AbstractQobuzMyListAll(tr("My Playlists"), tr("Sort"), Tiles, parent)
{
}

void QobuzMyPlaylistAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myCreatedPlaylists, this,
            &QobuzMyPlaylistAll::slot_applyResult_myCreatedPlaylists);
    p_proc->request_getList_myCreatedPlaylists(p_order, p_direction, p_limit, p_offset, QJsonObject());
}

void QobuzMyPlaylistAll::slot_applyResult_myCreatedPlaylists(QList<qobuz::PlaylistItemData> p_list, QJsonArray,
                                                             bool p_lastPage)
{
    // The size before the append is the index of the first new tile.
    const int start = list_playlist.size();
    if (!notePageArrived(p_lastPage))
        return;
    list_playlist.append(p_list);
    createItems_playlist(p_list, tidal::AbstractItem::Ractangle_384x186, flowLayout(), start, MYPLAYLIST_SECTION);
}

void QobuzMyPlaylistAll::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    // Tiles of another section are passed over, since their index would not refer to
    // list_playlist.
    if (tile && tile->section() == MYPLAYLIST_SECTION)
        proc_clicked_itemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzMyPlaylistAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                       int p_section)
{
    if (p_section == MYPLAYLIST_SECTION)
        proc_optMore_playlistInList(list_playlist, p_index, p_section, p_clickMode);
}

// Only hides the tile; its playlist stays in list_playlist. So the other positions do not shift:
// with index 3 hidden, the next tile is still 4, and the tile can be brought back by the same
// index.
void QobuzMyPlaylistAll::proc_preDelete(QJsonObject p_info)
{
    if (JsonUtil::getInt(p_info, "section") == MYPLAYLIST_SECTION)
        hideItemWidget(flowLayout(), JsonUtil::getInt(p_info, "index"), MYPLAYLIST_SECTION);
}

void QobuzMyPlaylistAll::proc_deleteDone(QJsonObject p_info, bool p_flagOk)
{
    // After a success nothing is left to do, as the tile is already hidden. A result for another
    // section is not this page's concern.
    if (p_flagOk || JsonUtil::getInt(p_info, "section") != MYPLAYLIST_SECTION)
        return;
    // Undoes proc_preDelete() with the same index and section from p_info.
    showItemWidget(flowLayout(), JsonUtil::getInt(p_info, "index"), MYPLAYLIST_SECTION);
    showToastMsg(tr("The playlist could not be deleted."));
}

} // namespace qobuz
