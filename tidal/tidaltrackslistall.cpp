/*
 * Shows a paged track list as rows, on top of a view-all base made for tiles. The base calls
 * requestPage() with a key, limit and offset, and the reply is appended to the track list, the
 * JSON array and the list widget. Row clicks and menu choices use the row index to address that
 * data, so all three must grow and be emptied together. A subclass can replace the request and
 * keep the reply handling.
 */
#include "tidal/tidaltrackslistall.h"

#include "core/jsonutil.h"
#include "tidal/proccommon.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/flowlayout.h"

#include <QListWidget>

namespace tidal {

namespace {
const int TRACKS_ALL_SECTION = 1;
const int TRACKS_ALL_OPTIONS = 5;
const int TRACKS_ALL_LIST_HEIGHT = 350;
} // namespace

TidalTracksListAll::TidalTracksListAll(QWidget *parent)
    : TidalTracksListAll("All of Track", parent)
{
}

TidalTracksListAll::TidalTracksListAll(const QString &p_firstTitle, QWidget *parent)
    : AbstractTidalListAll(p_firstTitle, parent)
{
    // Rows instead of tiles: the flow of the view-all base stays empty.
    flowLayout()->parentWidget()->hide();
    auto *delegate = new TidalTrackDelegate(TRACKS_ALL_SECTION, TRACKS_ALL_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this, &TidalTracksListAll::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(TRACKS_ALL_LIST_HEIGHT);
}

// The fixed height is put back to the constructor's 350 along with the data, so a new list starts
// from the same layout.
void TidalTracksListAll::clearHeld()
{
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(TRACKS_ALL_LIST_HEIGHT);
}

// Each call adds a connection, so a client passed in twice would deliver every reply to the slot
// twice.
void TidalTracksListAll::requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_tracks, this, &TidalTracksListAll::slot_applyResult_tracks);
    p_proc->request_list_tracks(p_path, p_limit, p_offset);
}

void TidalTracksListAll::slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                 bool p_lastPage)
{
    // The size is read before appending, as it is the index of the first new row: with 30 tracks
    // held, the next page starts at 30. If notePageArrived() returns false, the page is dropped
    // before anything is stored.
    const int start = list_track.size();
    if (!notePageArrived(p_lastPage, p_list.size()))
        return;
    JsonUtil::appendArray(jsonArr_tracks, p_jsonArr);
    list_track.append(p_list);
    fillTrackListWidget(p_list, listWidget_track, start, TRACKS_ALL_SECTION, true);
}

void TidalTracksListAll::slot_clickedItemTrack_inList(int p_index,
                                                      tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    if (auto *delegate = qobject_cast<AbstractTidalTrackDelegate *>(sender()))
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, delegate->getSection());
}

void TidalTracksListAll::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
}

void TidalTracksListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                       int p_section)
{
    // The page has a single section, so a menu choice carrying another number is ignored.
    if (p_section == TRACKS_ALL_SECTION)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

} // namespace tidal
