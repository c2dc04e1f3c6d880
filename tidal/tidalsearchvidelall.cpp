/*
 * Fills the video view-all list from a search. The page data is converted before the base sees it,
 * and a page request becomes a video search answered in the inherited slot.
 */
#include "tidal/tidalsearchvidelall.h"

#include "tidal/proccommon.h"
#include "service/searchtitletext.h"

namespace tidal {

TidalSearchVidelAll::TidalSearchVidelAll(QWidget *parent)
    : TidalVideoListAll(parent)
{
}

void TidalSearchVidelAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    TidalVideoListAll::setJsonObject_forData(
        SearchTitleText::listAllData(p_jsonObj, tr("Search result"), tr("Videos")));
}

// Only the request is replaced: the reply goes straight to the base slot, so what it does with a
// page applies here too.
void TidalSearchVidelAll::requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_videos, this, &TidalVideoListAll::slot_applyResult_videos);
    p_proc->request_search(p_text, p_limit, p_offset, ProcCommon::Videos);
}

} // namespace tidal
