/*
 * Fills the shared artist list with search results: readData passes the page's data to the common
 * search-word reader, and requestPage asks for the artists matching searchWord, starting at the
 * given offset.
 */
#include "qobuz/qobuzsearchartistall.h"

#include "qobuz/proccommon.h"

namespace qobuz {

QobuzSearchArtistAll::QobuzSearchArtistAll(QWidget *parent)
    : QobuzArtistListAll(tidal::AbstractItem::Square_180x180, parent)
{
}

QString QobuzSearchArtistAll::readData(const QJsonObject &p_data, QString &p_title)
{
    return readSearchWord(p_data, p_title, tr("Search result"), tr("Artists"));
}

void QobuzSearchArtistAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_artists, this, &QobuzSearchArtistAll::slot_applyResult_artists);
    p_proc->request_search(searchWord, QobuzSearchPageSize, p_offset, ProcCommon::QobuzSearch_ContentType::Artists);
}

} // namespace qobuz
