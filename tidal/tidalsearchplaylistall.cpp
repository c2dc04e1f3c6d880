/*
 * Fills the playlist view-all list from a search. The page data is converted to the base list's
 * form, and a page request becomes a playlist search, with the reply handled by the inherited
 * slot.
 */
#include "tidal/tidalsearchplaylistall.h"

#include "tidal/proccommon.h"
#include "service/searchtitletext.h"

namespace tidal {

TidalSearchPlaylistAll::TidalSearchPlaylistAll(QWidget *parent)
    : TidalPlaylistAll(parent)
{
}

void TidalSearchPlaylistAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    TidalPlaylistAll::setJsonObject_forData(
        SearchTitleText::listAllData(p_jsonObj, tr("Search Result"), tr("Playlists")));
}

// The limit and offset are chosen by the caller and passed on as they are, so this class keeps no
// position of its own.
void TidalSearchPlaylistAll::requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_playlists, this, &TidalPlaylistAll::slot_applyResult_playlists);
    p_proc->request_search(p_text, p_limit, p_offset, ProcCommon::Playlists);
}

} // namespace tidal
