/*
 * Shows the user's favourite tracks as rows that grow page by page. Pages are requested through
 * requestPage, and a reply is added to the records, the play array and the list widget in one go,
 * so that one row index addresses all three. Clicks and menu choices pass that index on together
 * with the lists.
 */
#include "qobuz/qobuzmytrackall.h"

#include "core/filedownloader.h"
#include "core/jsonutil.h"
#include "qobuz/qobuztrackdelegate.h"

#include <QListWidget>

namespace qobuz {

namespace {
// Tags the rows of this page; a menu choice that carries another section is ignored.
const int MYTRACK_SECTION = 1;
// The more and add-to-playlist buttons, no favourite button.
const int MYTRACK_ROW_OPTIONS = 5;
const int MYTRACK_EMPTY_LIST_HEIGHT = 350;
} // namespace

QobuzMyTrackAll::QobuzMyTrackAll(QWidget *parent)
    : AbstractQobuzMyListAll(tr("My Tracks", "the tracks the member marked as favourites"), tr("Sort"), Rows, parent)
{
    auto *delegate = new QobuzTrackDelegate(MYTRACK_SECTION, MYTRACK_ROW_OPTIONS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &QobuzMyTrackAll::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(MYTRACK_EMPTY_LIST_HEIGHT);
}

void QobuzMyTrackAll::clearHeld()
{
    // Records, play array and rows are emptied together. If one stayed filled, later indexes would
    // point at different tracks in each.
    list_track.clear();
    jsonArr_dataToPlay = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(MYTRACK_EMPTY_LIST_HEIGHT);
}

void QobuzMyTrackAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                  ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    // Connected before the request goes out, so the reply finds its slot.
    connect(p_proc, &ProcCommon::completeReq_list_myFavoriteTracks, this,
            &QobuzMyTrackAll::slot_applyResult_myFavoriteTracks);
    p_proc->request_getList_myFavoriteTracks(p_order, p_direction, p_limit, p_offset);
}

void QobuzMyTrackAll::slot_applyResult_myFavoriteTracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                        bool p_lastPage)
{
    // Read before anything is appended: with 50 tracks held, the new rows start at index 50.
    const int start = list_track.size();
    // A page turned down here leaves the records, the array and the rows as they were.
    if (!notePageArrived(p_lastPage))
        return;
    JsonUtil::appendArray(jsonArr_dataToPlay, p_jsonArr);
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, MYTRACK_SECTION, true);
}

void QobuzMyTrackAll::slot_clickedItemTrack_inList(int p_index,
                                                   tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    proc_clicked_trackInList(list_track, jsonArr_dataToPlay, p_clickMode, p_index, MYTRACK_SECTION);
}

void QobuzMyTrackAll::slot_thumbnailDownloaded_fotListWidget_track()
{
    // The sender is the downloader that has finished; the cast yields null for a sender of another
    // type.
    setListWidgetThumbnail_fromDownloader(qobject_cast<FileDownloader *>(sender()), listWidget_track, list_track);
}

void QobuzMyTrackAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == MYTRACK_SECTION)
        proc_optMore_trackInList(list_track, jsonArr_dataToPlay, p_index, p_clickMode);
}

} // namespace qobuz
