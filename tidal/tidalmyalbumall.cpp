/*
 * Supplies the album part of a sorted list loaded page by page: the base class hands requestPage()
 * the order, limit and offset, and this class sends the request, keeps the albums and builds their
 * tiles.
 */
#include "tidal/tidalmyalbumall.h"

#include "widget/flowlayout.h"

namespace tidal {

namespace {
const int MYALBUMALL_SECTION = 1;
} // namespace

TidalMyAlbumAll::TidalMyAlbumAll(QWidget *parent)
    : AbstractTidalMyListAll(tr("My Albums"), tr("sort"), Tiles, parent)
{
}

void TidalMyAlbumAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                  ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myFavoriteAlbums, this, &TidalMyAlbumAll::slot_applyResult_myFavoriteAlbums);
    p_proc->request_list_myFavoriteAlbums(p_order, p_direction, p_limit, p_offset);
}

void TidalMyAlbumAll::slot_applyResult_myFavoriteAlbums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool p_lastPage)
{
    // Taken before the append: with 30 albums held, new tiles are numbered from 30, where their
    // albums land in list_album.
    const int start = list_album.size();
    // A page turned down here adds neither albums nor tiles, so both stay in step.
    if (!notePageArrived(p_lastPage))
        return;
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_186x186, flowLayout(), start, MYALBUMALL_SECTION);
}

void TidalMyAlbumAll::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMyAlbumAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == MYALBUMALL_SECTION)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
}

} // namespace tidal
