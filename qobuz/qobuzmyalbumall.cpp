/*
 * Loads the user's favourite albums page by page and shows them as tiles. The base class calls
 * requestPage() with order and offset, the reply is appended to list_album, and clicks and menu
 * choices find their album there by the tile's index.
 */
#include "qobuz/qobuzmyalbumall.h"

#include "widget/flowlayout.h"

namespace qobuz {

namespace {
const int MYALBUM_SECTION = 1;
} // namespace

QobuzMyAlbumAll::QobuzMyAlbumAll(QWidget *parent)
    : AbstractQobuzMyListAll(tr("releases"), tr("sort"), Tiles, parent)
{
}

void QobuzMyAlbumAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                  ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myFavoriteAlbums, this,
            &QobuzMyAlbumAll::slot_applyResult_myFavoriteAlbums);
    p_proc->request_getList_myFavoriteAlbums(p_order, p_direction, p_limit, p_offset);
}

void QobuzMyAlbumAll::slot_applyResult_myFavoriteAlbums(QList<qobuz::AlbumItemData> p_list, QJsonArray,
                                                        bool p_lastPage)
{
    // Taken before the append, so tile indexes match list positions: with 50 albums held, the next
    // page starts at 50.
    const int start = list_album.size();
    // On false the page is dropped whole, with neither list nor tiles touched.
    if (!notePageArrived(p_lastPage))
        return;
    list_album.append(p_list);
    createItems_album(p_list, tidal::AbstractItem::Square_200x200, flowLayout(), start, MYALBUM_SECTION);
}

void QobuzMyAlbumAll::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzMyAlbumAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // The index is a position in list_album only for tiles made with this section number.
    if (p_section == MYALBUM_SECTION)
        proc_optMore_albumInList(list_album, p_index, p_clickMode);
}

} // namespace qobuz
