/*
 * Fills the track view-all list from a search instead of a path. The base keeps the rows, the JSON
 * to play and the click handling; only the page data and the request differ.
 */
#include "tidal/tidalsearchtrackall.h"

#include "tidal/proccommon.h"
#include "service/searchtitletext.h"

namespace tidal {

TidalSearchTrackAll::TidalSearchTrackAll(QWidget *parent)
    : TidalTracksListAll(" ", parent)
{
}

void TidalSearchTrackAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    TidalTracksListAll::setJsonObject_forData(
        SearchTitleText::listAllData(p_jsonObj, tr("Search Result"), tr("Tracks")));
}

// The base hands over its key, a path in its own version and the search text here. Replies enter
// through the same slot either way.
void TidalSearchTrackAll::requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_tracks, this, &TidalTracksListAll::slot_applyResult_tracks);
    p_proc->request_search(p_text, p_limit, p_offset, ProcCommon::Tracks);
}

} // namespace tidal
