/*
 * Fills an artist page one slice at a time: requestPage asks for a slice, the answer is appended
 * to list_artist and drawn as tiles, and a click or menu choice on a tile leads back into that
 * list by index.
 */
#include "tidal/tidalartistlistall.h"

#include "tidal/proccommon.h"
#include "widget/flowlayout.h"

namespace tidal {

namespace {
const int LIST_ARTIST_SECTION = 0;
} // namespace

TidalArtistListAll::TidalArtistListAll(QWidget *parent)
    : AbstractTidalListAll(" ", parent)
{
}

void TidalArtistListAll::requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_artists, this, &TidalArtistListAll::slot_applyResult_artists);
    p_proc->request_list_artists(p_path, p_limit, p_offset);
}

void TidalArtistListAll::slot_applyResult_artists(QList<tidal::ArtistItemData> p_list, bool p_lastPage)
{
    // Taken before the append, so that tile indexes continue the list: with 50 artists held, the
    // first new tile gets index 50 and finds its own entry in list_artist.
    const int start = list_artist.size();
    if (!notePageArrived(p_lastPage))
        return;
    list_artist.append(p_list);
    createList_itemArtist(p_list, AbstractItem::Square_180x180, flowLayout(), start, LIST_ARTIST_SECTION);
}

void TidalArtistListAll::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void TidalArtistListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == LIST_ARTIST_SECTION)
        proc_optMorePopup_artist(list_artist, p_index, p_clickMode);
}

} // namespace tidal
