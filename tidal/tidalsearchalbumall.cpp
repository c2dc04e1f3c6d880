/*
 * Turns the album view-all list into a search result list. The page data is rewritten into the
 * form the base list reads, and a page request becomes an album search whose reply goes to the
 * inherited slot.
 */
#include "tidal/tidalsearchalbumall.h"

#include "tidal/proccommon.h"
#include "service/searchtitletext.h"

namespace tidal {

TidalSearchAlbumAll::TidalSearchAlbumAll(QWidget *parent)
    : TidalAlbumListAll(" ", parent)
{
}

void TidalSearchAlbumAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    TidalAlbumListAll::setJsonObject_forData(
        SearchTitleText::listAllData(p_jsonObj, tr("Search result"), tr("Albums")));
}

// Here the key passed in is the search text; limit and offset go through unchanged, so paging
// stays with the base.
void TidalSearchAlbumAll::requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_albums, this, &TidalAlbumListAll::slot_applyResult_albums);
    p_proc->request_search(p_text, p_limit, p_offset, ProcCommon::Albums);
}

} // namespace tidal
