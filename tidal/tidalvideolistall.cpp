/*
 * Appends each arriving page of videos to one growing list and adds its tiles to the flow layout.
 * Tile indexes run on across pages, so a click or menu choice finds its video directly in that
 * list.
 */
#include "tidal/tidalvideolistall.h"

#include "tidal/proccommon.h"
#include "widget/flowlayout.h"

namespace tidal {

namespace {
const int VIDEO_ALL_SECTION = 1;
const int VIDEO_ALL_PAGE_MAX = 30;
} // namespace

TidalVideoListAll::TidalVideoListAll(QWidget *parent)
    : AbstractTidalListAll(" ", parent)
{
}

void TidalVideoListAll::requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_videos, this, &TidalVideoListAll::slot_applyResult_videos);
    p_proc->request_list_videos(p_path, p_limit, p_offset);
}

void TidalVideoListAll::slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool p_lastPage)
{
    // Taken before the append, as the index of the page's first tile: 0 for the first page, 30
    // after one full page.
    const int start = list_video.size();
    // A page refused here leaves both list and tiles untouched.
    if (!notePageArrived(p_lastPage, p_list.size()))
        return;
    // The same cut page feeds list and tiles, which keeps their indexes equal.
    const QList<VideoItemData> page = p_list.mid(0, VIDEO_ALL_PAGE_MAX);
    list_video.append(page);
    createList_itemVideo(page, AbstractItem::Ractangle_251x139, flowLayout(), start, VIDEO_ALL_SECTION);
}

void TidalVideoListAll::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, p_clickMode, tile->getIndex(), tile->section());
}

void TidalVideoListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == VIDEO_ALL_SECTION)
        proc_optMorePopup_video(list_video, p_index, p_clickMode);
}

} // namespace tidal
