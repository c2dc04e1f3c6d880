/*
 * Feeds the inherited track rows from a word search instead of a list path; holding, showing and
 * playing the tracks stays with QobuzTracksListAll.
 */
#include "qobuz/qobuzsearchtrackall.h"

#include "qobuz/proccommon.h"

namespace qobuz {

QobuzSearchTrackAll::QobuzSearchTrackAll(QWidget *parent)
    : QobuzTracksListAll(" ", parent)
{
}

QString QobuzSearchTrackAll::readData(const QJsonObject &p_data, QString &p_title)
{
    return readSearchWord(p_data, p_title, tr("Search Result"), tr("Tracks"));
}

void QobuzSearchTrackAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    // The inherited slot appends each page to those already held.
    connect(p_proc, &ProcCommon::completeReq_list_tracks, this, &QobuzSearchTrackAll::slot_applyResult_tracks);
    p_proc->request_search(searchWord, QobuzSearchPageSize, p_offset, ProcCommon::QobuzSearch_ContentType::Tracks);
}

} // namespace qobuz
