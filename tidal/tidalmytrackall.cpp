/*
 * Pages the favourite tracks into a list widget with one delegate for its rows. Each accepted
 * reply extends list_track, jsonArr_tracks and the rows together, and a click or menu choice
 * passes both collections on with a single index. The three must therefore grow and be emptied
 * together.
 */
#include "tidal/tidalmytrackall.h"

#include "widget/flowlayout.h"

#include "widget/delegate/tidaltrackdelegate.h"

#include <QListWidget>

namespace tidal {

namespace {
const int MYTRACKALL_SECTION = 1;
// Rows with the add-to-playlist button and without the heart.
const int MYTRACKALL_DELEGATE_OPTIONS = 5;
// Height in pixels of the list widget after it has been emptied.
const int MYTRACKALL_EMPTY_LIST_HEIGHT = 350;
} // namespace

TidalMyTrackAll::TidalMyTrackAll(QWidget *parent)
    : AbstractTidalMyListAll(tr("My Tracks"), tr("Sort"), Rows, parent)
{
    delegate = new TidalTrackDelegate(MYTRACKALL_SECTION, MYTRACKALL_DELEGATE_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this, &TidalMyTrackAll::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
}

// Empties the records, their JSON form and the rows in one go; if one of them stayed, the indexes
// of the next load would no longer match.
void TidalMyTrackAll::clearHeld()
{
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(MYTRACKALL_EMPTY_LIST_HEIGHT);
}

void TidalMyTrackAll::requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                                  ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_myFavoriteTracks, this,
            &TidalMyTrackAll::slot_applyResult_myFavoriteTracks);
    p_proc->request_list_myFavoriteTracks(p_order, p_direction, p_limit, p_offset);
}

void TidalMyTrackAll::slot_applyResult_myFavoriteTracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                        bool p_lastPage)
{
    // The size before the append is the first new row: with 40 tracks held, the next page starts
    // at row 40.
    const int start = list_track.size();
    if (!notePageArrived(p_lastPage))
        return;
    // Added item by item, because appending the array itself would nest it as one single element.
    for (const QJsonValue &item : p_jsonArr)
        jsonArr_tracks.append(item);
    list_track.append(p_list);
    // An empty later page must not hide the rows already shown.
    if (!p_list.isEmpty() || start == 0)
        fillTrackListWidget(p_list, listWidget_track, start, MYTRACKALL_SECTION, true);
}

void TidalMyTrackAll::slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_mode)
{
    // When no delegate sent the signal the cast gives null, and the section falls back to that of
    // this page's only list.
    auto *source = qobject_cast<AbstractTidalTrackDelegate *>(sender());
    proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_mode, p_index,
                                 source ? source->getSection() : MYTRACKALL_SECTION);
}

void TidalMyTrackAll::slot_thumbnailDownloaded_fotListWidget_track()
{
    // The sender is passed along because the slot has no argument that tells which download has
    // finished.
    applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
}

void TidalMyTrackAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == MYTRACKALL_SECTION)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

} // namespace tidal
