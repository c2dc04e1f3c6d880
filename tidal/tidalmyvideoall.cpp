/*
 * Pages the favourite videos into wide tiles. requestPage() ties the reply to the result slot,
 * which adds the accepted records to list_video and builds tiles with matching indexes. Clicks and
 * menu choices look the video up in that list.
 */
#include "tidal/tidalmyvideoall.h"

#include "widget/flowlayout.h"

namespace tidal {

namespace {
const int MYVIDEOALL_SECTION = 1;
} // namespace

// Unlike the playlist pages, this one names no section of deletable tiles.
TidalMyVideoAll::TidalMyVideoAll(QWidget *parent)
    : AbstractTidalMyListAll(tr("My Videos"), tr("sort"), Tiles, parent)
{
}

void TidalMyVideoAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                  ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myFavoriteVideos, this, &TidalMyVideoAll::slot_applyResult_myFavoriteVideos);
    p_proc->request_list_myFavoriteVideos(p_order, p_direction, p_limit, p_offset);
}

void TidalMyVideoAll::slot_applyResult_myFavoriteVideos(QList<tidal::VideoItemData> p_list, bool p_lastPage)
{
    // Must be read before the append: it is the index of the first new tile.
    const int start = list_video.size();
    if (!notePageArrived(p_lastPage))
        return;
    list_video.append(p_list);
    createList_itemVideo(p_list, AbstractItem::Ractangle_251x139, flowLayout(), start, MYVIDEOALL_SECTION);
}

void TidalMyVideoAll::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, p_clickMode, tile->getIndex(), tile->section());
}

void TidalMyVideoAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // Choices made for another section number are ignored.
    if (p_section == MYVIDEOALL_SECTION)
        proc_optMorePopup_video(list_video, p_index, p_clickMode);
}

} // namespace tidal
