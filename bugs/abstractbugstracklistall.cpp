/*
 * Keeps the track records, the JSON array used for playing and the rows of the list widget in step
 * for a single section. Each accepted reply extends the records and the array, then adds rows
 * numbered from the earlier record count, so one index from a click or menu choice fits both.
 * Clicks, menu choices and likes carrying another section are ignored.
 */
#include "bugs/abstractbugstracklistall.h"

#include "bugs/bugstrackdelegate.h"

#include <QListWidget>

namespace bugs {

namespace {
// Favourite icon, no add-to-playlist icon.
const int TRACK_LIST_FLAGS = 3;
} // namespace

AbstractBugsTrackListAll::AbstractBugsTrackListAll(const QString &p_title, int p_section, QWidget *parent)
    : AbstractBugsListAll(VerticalScroll, p_title, p_section, parent)
{
}

void AbstractBugsTrackListAll::setUIControl()
{
    delegate = new BugsTrackDelegate(section, TRACK_LIST_FLAGS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &AbstractBugsTrackListAll::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->hide();
}

void AbstractBugsTrackListAll::clearList()
{
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    // Null until setUIControl has run; clearing before that empties the records alone.
    if (listWidget_track) {
        listWidget_track->clear();
        listWidget_track->hide();
    }
}

void AbstractBugsTrackListAll::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                       bool p_lastPage)
{
    if (!takeReply(sender(), p_lastPage))
        return;
    // Read before the append: with 30 tracks held, the new rows start at 30, the index of their
    // first record.
    const int start = list_track.size();
    // Added one by one, since appending a QJsonArray whole would nest it as a single element and
    // shift the later indexes.
    for (const QJsonValue &track : qAsConst(p_jsonArr))
        jsonArr_tracks.append(track);
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, section, true);
}

void AbstractBugsTrackListAll::slot_clickedItemTrack_inList(int p_index,
                                                            tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    // The cast yields null when the slot is called directly, without a sender, and the click is
    // then ignored.
    auto *from = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (from && from->getSection() == section)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, section);
}

void AbstractBugsTrackListAll::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    setListWidgetThumbnail_fromDownloader(sender(), listWidget_track, list_track);
}

void AbstractBugsTrackListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                             int p_section)
{
    if (p_section == section)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

void AbstractBugsTrackListAll::updateFavorite_track(const bugs::ItemPositionData &p_position)
{
    if (p_position.section == section)
        applyLike_track(list_track, listWidget_track, p_position);
}

} // namespace bugs
