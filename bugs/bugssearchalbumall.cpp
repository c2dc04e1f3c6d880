/*
 * Runs an album search page by page on top of the tile list base: sendPage asks, the result slot
 * appends and draws, and clicks, popups and likes find their album by its index in list_item.
 */
#include "bugs/bugssearchalbumall.h"

#include "bugs/procbugsapi.h"

namespace bugs {

BugsSearchAlbumAll::BugsSearchAlbumAll(QWidget *parent)
    : AbstractBugsTileListAll(VerticalScroll, " ", 1, parent)
{
}

void BugsSearchAlbumAll::setActivePage_bugs()
{
    activateSearchList(tr("Serach Results - Album"));
}

void BugsSearchAlbumAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_albums, this, &BugsSearchAlbumAll::slot_applyResult_albums);
    p_client->request_search_album(search_word, p_page, PAGE_SIZE, ProcBugsAPI::BugsSearch_Sort::exact);
}

void BugsSearchAlbumAll::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool p_lastPage)
{
    // The index of the first new tile, or a negative number when the page was not taken and
    // nothing may be drawn.
    const int start = appendPage(sender(), p_list, p_lastPage);
    if (start >= 0)
        fillTiles_albums(p_list, tidal::AbstractItem::Square_186x186, flowLayout, start, section);
}

void BugsSearchAlbumAll::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    const int index = clickedTileIndex(sender());
    // A negative index means that no tile of this list sent the click.
    if (index >= 0)
        proc_clickedItemAlbum(list_item, p_clickMode, index, section);
}

void BugsSearchAlbumAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == section)
        proc_optMorePopup_album(list_item, p_index, p_clickMode);
}

void BugsSearchAlbumAll::updateFavorite_album(const bugs::ItemPositionData &p_position)
{
    // The record is changed first, and the tile's heart follows only if that succeeded.
    if (applyLike_album(list_item, p_position))
        showTileFavorite(p_position);
}

} // namespace bugs
