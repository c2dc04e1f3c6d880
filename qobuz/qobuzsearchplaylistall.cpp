/*
 * Runs the inherited playlist page on a word search: readData takes the word from the page's data,
 * requestPage asks for one page of matches from an offset.
 */
#include "qobuz/qobuzsearchplaylistall.h"

#include "qobuz/proccommon.h"

namespace qobuz {

QobuzSearchPlaylistAll::QobuzSearchPlaylistAll(QWidget *parent)
    : QobuzPlaylistAll(tidal::AbstractItem::Square_186x186, parent)
{
}

QString QobuzSearchPlaylistAll::readData(const QJsonObject &p_data, QString &p_title)
{
    return readSearchWord(p_data, p_title, tr("Search Result"), tr("Playlists"));
}

void QobuzSearchPlaylistAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    // Connected before the request starts, so the reply finds its receiver.
    connect(p_proc, &ProcCommon::completeReq_list_playlists, this, &QobuzSearchPlaylistAll::slot_applyResult_playlists);
    p_proc->request_search(searchWord, QobuzSearchPageSize, p_offset, ProcCommon::QobuzSearch_ContentType::Playlists);
}

} // namespace qobuz
