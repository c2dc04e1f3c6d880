/*
 * Fills the shared album list with search results: readData hands the page's data to the common
 * search-word reader, and requestPage asks for the albums matching searchWord from the given
 * offset on.
 */
#include "qobuz/qobuzsearchalbumall.h"

#include "qobuz/proccommon.h"

namespace qobuz {

QobuzSearchAlbumAll::QobuzSearchAlbumAll(QWidget *parent)
    : QobuzAlbumListAll(" ", tidal::AbstractItem::Square_186x186, parent)
{
}

QString QobuzSearchAlbumAll::readData(const QJsonObject &p_data, QString &p_title)
{
    return readSearchWord(p_data, p_title, tr("Search result"), tr("Albums"));
}

void QobuzSearchAlbumAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_albums, this, &QobuzSearchAlbumAll::slot_applyResult_albums);
    p_proc->request_search(searchWord, QobuzSearchPageSize, p_offset, ProcCommon::QobuzSearch_ContentType::Albums);
}

} // namespace qobuz
