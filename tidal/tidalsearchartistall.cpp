/*
 * Runs the artist view-all list on a search. The incoming page data is reshaped with a title and a
 * kind label before the base reads it, and a page is fetched by an artist search answered in the
 * inherited slot.
 */
#include "tidal/tidalsearchartistall.h"

#include "tidal/proccommon.h"
#include "service/searchtitletext.h"

namespace tidal {

TidalSearchArtistAll::TidalSearchArtistAll(QWidget *parent)
    : TidalArtistListAll(parent)
{
}

void TidalSearchArtistAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    TidalArtistListAll::setJsonObject_forData(
        SearchTitleText::listAllData(p_jsonObj, tr("Search result"), tr("Artists")));
}

// The reply slot is connected before the search is sent; the kind requested must match the list
// signal connected here.
void TidalSearchArtistAll::requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_artists, this, &TidalArtistListAll::slot_applyResult_artists);
    p_proc->request_search(p_text, p_limit, p_offset, ProcCommon::Artists);
}

} // namespace tidal
