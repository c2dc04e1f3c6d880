/*
 * Shows a list of albums as tiles, page by page. The base class drives the paging through
 * requestPage, countHeld and clearHeld, while list_album holds the records behind the tiles. A
 * click or menu choice comes back with an index into that list.
 */
#include "tidal/tidalalbumlistall.h"

#include "tidal/proccommon.h"
#include "widget/flowlayout.h"

namespace tidal {

namespace {
const int LIST_ALBUM_SECTION = 1;
} // namespace

TidalAlbumListAll::TidalAlbumListAll(QWidget *parent)
    : TidalAlbumListAll("noname title", parent)
{
}

TidalAlbumListAll::TidalAlbumListAll(const QString &p_firstTitle, QWidget *parent)
    : AbstractTidalListAll(p_firstTitle, parent)
{
}

void TidalAlbumListAll::requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_albums, this, &TidalAlbumListAll::slot_applyResult_albums);
    p_proc->request_list_albums(p_path, p_limit, p_offset);
}

void TidalAlbumListAll::slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool p_lastPage)
{
    // The count is read before the page is appended, as it is the index of the page's first tile:
    // with 50 albums held, the new tiles start at 50. A page that notePageArrived rejects must
    // leave the list untouched.
    const int start = list_album.size();
    if (!notePageArrived(p_lastPage))
        return;
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_186x186, flowLayout(), start, LIST_ALBUM_SECTION);
}

void TidalAlbumListAll::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void TidalAlbumListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == LIST_ALBUM_SECTION)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
}

} // namespace tidal
