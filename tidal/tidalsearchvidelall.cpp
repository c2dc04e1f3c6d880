#include "tidal/tidalsearchvidelall.h"

#include "tidal/proccommon.h"
#include "tidal/tidalsearchtext.h"
#include "widget/flowlayout.h"

namespace tidal {

namespace {
const int SEARCH_VIDEO_SECTION = 1;
} // namespace

TidalSearchVidelAll::TidalSearchVidelAll(QWidget *parent)
    : AbstractTidalListAll(" ", parent)
{
}

void TidalSearchVidelAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    AbstractTidalListAll::setJsonObject_forData(searchListAllData(p_jsonObj, tr("Search result"), " - Videos"));
}

void TidalSearchVidelAll::requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_videos, this, &TidalSearchVidelAll::slot_applyResult_videos);
    p_proc->request_search(p_text, p_limit, p_offset, ProcCommon::Videos);
}

void TidalSearchVidelAll::slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool p_lastPage)
{
    const int start = list_video.size();
    if (!notePageArrived(p_lastPage))
        return;
    list_video.append(p_list);
    createList_itemVideo(p_list, AbstractItem::Ractangle_251x139, flowLayout(), start, SEARCH_VIDEO_SECTION);
}

void TidalSearchVidelAll::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, p_clickMode, tile->getIndex(), tile->section());
}

void TidalSearchVidelAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int)
{
    // The page opens menus of its videos only.
    proc_optMorePopup_video(list_video, p_index, p_clickMode);
}

} // namespace tidal
