/*
 * Fills an album tile page with an artist's latest release: readData() parses the page's message
 * into pageInfo, and requestPage() builds its request from that, so readData() has to run first.
 */
#include "qobuz/qobuzlastreleaselist.h"

#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"

namespace qobuz {

namespace {
const int LAST_RELEASE_PAGE_SIZE = 30;
} // namespace

QobuzLastReleaseList::QobuzLastReleaseList(QWidget *parent)
    : QobuzAlbumListAll("noname title", tidal::AbstractItem::Square_200x200, parent)
{
}

QString QobuzLastReleaseList::readData(const QJsonObject &p_data, QString &p_title)
{
    pageInfo = ConvertData::convertData_pageInfo_albumAllView(p_data);
    p_title = pageInfo.pathTitle;
    // The null character keeps the parts apart: "a" with "bc" and "ab" with "c" give different
    // strings.
    return QStringList{pageInfo.api_subPath, pageInfo.type, QString::number(pageInfo.artist_id)}.join(QChar(0));
}

void QobuzLastReleaseList::requestPage(ProcCommon *p_proc, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_lastrelease, this, &QobuzLastReleaseList::slot_applyResult_albums);
    p_proc->request_getList_lastrelease(pageInfo.api_subPath, pageInfo.type, pageInfo.artist_id,
                                        LAST_RELEASE_PAGE_SIZE, p_offset);
}

} // namespace qobuz
