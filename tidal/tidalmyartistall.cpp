/*
 * Supplies the artist part of a sorted list loaded page by page: requestPage() sends what the base
 * class asks for, and the reply slot keeps the artists and adds their tiles.
 */
#include "tidal/tidalmyartistall.h"

#include "widget/flowlayout.h"

namespace tidal {

namespace {
// Zero is a real section here, not a sign of none.
const int MYARTISTALL_SECTION = 0;
} // namespace

TidalMyArtistAll::TidalMyArtistAll(QWidget *parent)
    : AbstractTidalMyListAll(tr("My Artists"), tr("sort"), Tiles, parent)
{
}

void TidalMyArtistAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                  ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myFavoriteArtists, this, &TidalMyArtistAll::slot_applyResult_myFavoriteArtists);
    p_proc->request_list_myFavoriteArtists(p_order, p_direction, p_limit, p_offset);
}

void TidalMyArtistAll::slot_applyResult_myFavoriteArtists(QList<tidal::ArtistItemData> p_list, bool p_lastPage)
{
    // The count before the append is the first new index: after 30 artists, the next tile is 30.
    const int start = list_artist.size();
    // A refused page must leave both list and tiles untouched, or later indexes would miss their
    // artists.
    if (!notePageArrived(p_lastPage))
        return;
    list_artist.append(p_list);
    createList_itemArtist(p_list, AbstractItem::Square_180x180, flowLayout(), start, MYARTISTALL_SECTION);
}

void TidalMyArtistAll::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMyArtistAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == MYARTISTALL_SECTION)
        proc_optMorePopup_artist(list_artist, p_index, p_clickMode);
}

} // namespace tidal
