/*
 * Runs an artist search page by page on top of the tile list base. Records and tiles share one
 * numbering, which the click, popup and like handlers rely on to find the artist.
 */
#include "bugs/bugssearchartistall.h"

#include "bugs/procbugsapi.h"

namespace bugs {

BugsSearchArtistAll::BugsSearchArtistAll(QWidget *parent)
    : AbstractBugsTileListAll(VerticalScroll, " ", 1, parent)
{
}

void BugsSearchArtistAll::setActivePage_bugs()
{
    activateSearchList(tr("Search Result - Artist"));
}

void BugsSearchArtistAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_artists, this, &BugsSearchArtistAll::slot_applyResult_artists);
    p_client->request_search_artist(search_word, p_page, PAGE_SIZE, ProcBugsAPI::BugsSearch_Sort::exact);
}

void BugsSearchArtistAll::slot_applyResult_artists(QList<bugs::ArtistItemData> p_list, bool p_lastPage)
{
    const int start = appendPage(sender(), p_list, p_lastPage);
    // A page that was not taken gives a negative start; drawing it anyway would add tiles without
    // records behind them.
    if (start >= 0)
        fillTiles_artists(p_list, tidal::AbstractItem::Square_180x180, flowLayout, start, section);
}

void BugsSearchArtistAll::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    const int index = clickedTileIndex(sender());
    if (index >= 0)
        proc_clickedItemArtist(list_item, p_clickMode, index, section);
}

void BugsSearchArtistAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // The index counts within one section, so a choice made for another section is ignored.
    if (p_section == section)
        proc_optMorePopup_artist(list_item, p_index, p_clickMode);
}

void BugsSearchArtistAll::updateFavorite_artist(const bugs::ItemPositionData &p_position)
{
    // Null stands in for the list widget because artists are tiles here; the heart is therefore
    // set separately, once the record has changed.
    if (applyLike_artist(list_item, nullptr, p_position))
        showTileFavorite(p_position);
}

} // namespace bugs
