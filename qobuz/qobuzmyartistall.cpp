/*
 * Shows the user's favourite artists as tiles that grow with each page. A request connects its
 * reply slot first, the slot appends the artists to list_artist and makes their tiles, and later
 * clicks and menu choices use the tile's index to look the artist up in that list.
 */
#include "qobuz/qobuzmyartistall.h"

#include "widget/flowlayout.h"

namespace qobuz {

namespace {
const int MYARTIST_SECTION = 0;
} // namespace

// The second text in tr() is a note that tells translators which meaning is wanted; it is not
// shown.
QobuzMyArtistAll::QobuzMyArtistAll(QWidget *parent)
    : AbstractQobuzMyListAll(tr("My Artists", "the artists the member marked as favourites"), tr("sort"), Tiles, parent)
{
}

void QobuzMyArtistAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                   ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myFavoriteArtists, this,
            &QobuzMyArtistAll::slot_applyResult_myFavoriteArtists);
    p_proc->request_getList_myFavoriteArtists(p_order, p_direction, p_limit, p_offset);
}

void QobuzMyArtistAll::slot_applyResult_myFavoriteArtists(QList<qobuz::ArtistItemData> p_list, bool p_lastPage)
{
    // The old size is the first new tile's index: 20 artists held and 10 arriving gives indexes 20
    // to 29.
    const int start = list_artist.size();
    if (!notePageArrived(p_lastPage))
        return;
    list_artist.append(p_list);
    createItems_artist(p_list, tidal::AbstractItem::Square_180x180, flowLayout(), start, MYARTIST_SECTION);
}

void QobuzMyArtistAll::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzMyArtistAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                     int p_section)
{
    if (p_section == MYARTIST_SECTION)
        proc_optMore_artistInList(list_artist, p_index, p_clickMode);
}

} // namespace qobuz
