/*
 * Collects the pages of a track list into one row list and plays from it. readData keeps the
 * list's path, requestPage asks for a page at an offset, and slot_applyResult_tracks appends the
 * reply to the tracks, to their raw JSON and to the rows. Clicks, menu choices and arriving
 * thumbnails then work on these held lists, so the three have to grow and empty together.
 */
#include "qobuz/qobuztrackslistall.h"

#include "core/filedownloader.h"
#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuztrackdelegate.h"

#include <QListWidget>

namespace qobuz {

namespace {
const int TRACK_LIST_SECTION = 1;
const int TRACK_LIST_PAGE_SIZE = 30;
// Rows with the add-to-playlist button and no favourite button.
const int TRACK_LIST_ROW_OPTIONS = 4;
} // namespace

QobuzTracksListAll::QobuzTracksListAll(QWidget *parent)
    : QobuzTracksListAll("All of Track", parent)
{
}

QobuzTracksListAll::QobuzTracksListAll(const QString &p_firstTitle, QWidget *parent)
    : AbstractQobuzListAll(p_firstTitle, parent)
{
    auto *delegate = new QobuzTrackDelegate(TRACK_LIST_SECTION, TRACK_LIST_ROW_OPTIONS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &QobuzTracksListAll::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(emptyListHeight);
}

QString QobuzTracksListAll::readData(const QJsonObject &p_data, QString &p_title)
{
    // The whole page info is kept, not just the returned path, because requestPage reads the path
    // again for every page.
    pageInfo = ConvertData::convertData_pageInfo_trackAllView(p_data);
    p_title = pageInfo.pathTitle;
    return pageInfo.api_subPath;
}

void QobuzTracksListAll::clearHeld()
{
    // Tracks and JSON are emptied together: a click passes one row index along with both, so
    // leftovers in either would shift the pairing.
    list_track.clear();
    jsonArr_dataToPlay = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(emptyListHeight);
}

void QobuzTracksListAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_tracks, this, &QobuzTracksListAll::slot_applyResult_tracks);
    p_proc->request_getList_tracks(pageInfo.api_subPath, TRACK_LIST_PAGE_SIZE, p_offset);
}

void QobuzTracksListAll::slot_applyResult_tracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                 bool p_lastPage)
{
    // Taken before the append, this is the row of the first new track: 0 for the first page, 30
    // once a full page is held.
    const int start = list_track.size();
    // A page refused here leaves tracks, JSON and rows untouched.
    if (!notePageArrived(p_lastPage))
        return;
    list_track.append(p_list);
    for (const QJsonValue &value : p_jsonArr)
        jsonArr_dataToPlay.append(value);
    // Gets only the new page, as the earlier rows are already in the widget.
    fillListWidget_tracks(p_list, listWidget_track, start, TRACK_LIST_SECTION, true);
}

void QobuzTracksListAll::slot_clickedItemTrack_inList(int p_index,
                                                      tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    proc_clicked_trackInList(list_track, jsonArr_dataToPlay, p_clickMode, p_index, TRACK_LIST_SECTION);
}

void QobuzTracksListAll::slot_thumbnailDownloaded_fotListWidget_track()
{
    // sender() is set only while a signal runs this slot; called directly, it would pass null.
    setListWidgetThumbnail_fromDownloader(qobject_cast<FileDownloader *>(sender()), listWidget_track, list_track);
}

void QobuzTracksListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                       int p_section)
{
    // Menu choices carrying another section number are ignored.
    if (p_section == TRACK_LIST_SECTION)
        proc_optMore_trackInList(list_track, jsonArr_dataToPlay, p_index, p_clickMode);
}

} // namespace qobuz
