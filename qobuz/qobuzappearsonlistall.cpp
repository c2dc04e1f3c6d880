/*
 * Lists the tracks on which an artist appears, using the rows, paging and clicks of
 * QobuzTracksListAll and replacing just the query.
 */
#include "qobuz/qobuzappearsonlistall.h"

#include "qobuz/proccommon.h"

namespace qobuz {

namespace {
const int APPEARSON_PAGE_SIZE = 30;
const char *const APPEARSON_EXTRA = "tracks_appears_on";
} // namespace

QobuzAppearsonListAll::QobuzAppearsonListAll(QWidget *parent)
    : QobuzTracksListAll("All of Track", parent)
{
}

QString QobuzAppearsonListAll::readData(const QJsonObject &p_data, QString &p_title)
{
    return QobuzTracksListAll::readData(p_data, p_title) + QChar(0) + QString::number(pageInfo.artist_id);
}

void QobuzAppearsonListAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    // This query answers through its own signal, but the reply has the shape of a track list, so
    // the inherited slot takes it.
    connect(p_proc, &ProcCommon::completeReq_list_appearson, this, &QobuzAppearsonListAll::slot_applyResult_tracks);
    p_proc->request_getList_appearson(pageInfo.api_subPath, APPEARSON_EXTRA, pageInfo.artist_id, APPEARSON_PAGE_SIZE,
                                      p_offset);
}

} // namespace qobuz
