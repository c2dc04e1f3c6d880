/*
 * Shows the music videos of one track. The navigation data sets the track; activation then empties
 * the view and sends one request per video id, each through its own client. A reply adds one entry
 * to list_video, one to jsonArr_videos and one tile, so a tile's index fits both lists, and the
 * click and menu slots rely on that.
 */
#include "bugs/bugsvideolist_withtrack.h"

#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QVBoxLayout>

namespace bugs {

namespace {
// The same number tags the clients and the tiles; the click and menu slots ignore other sections.
const int VIDEO_LIST_SECTION = 1;
} // namespace

BugsVideoList_withTrack::BugsVideoList_withTrack(QWidget *parent)
    : AbstractBugsSubWidget(NoneScroll, parent)
{
    label_mainTitle = addMainTitleLabel(" ");
    box_contents->setContentsMargins(33, 0, 0, 0);
}

void BugsVideoList_withTrack::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const TrackItemData track = ConvertData::convertData_trackData(p_jsonObj);
    // Compared before data_track is overwritten. With an equal track_id the record held stays,
    // even if other fields of the new one differ.
    flagNeedReload = track.track_id != data_track.track_id;
    if (flagNeedReload)
        data_track = track;
}

void BugsVideoList_withTrack::setUIControl()
{
    flowLayout = addFlowLayout(0, 20);
}

void BugsVideoList_withTrack::clearVideos()
{
    for (const QPointer<ProcBugsAPI> &client : qAsConst(videoClients)) {
        // A QPointer turns null once its client is destroyed, so a client already gone is skipped.
        if (client)
            client->deleteLater();
    }
    videoClients.clear();
    list_video.clear();
    jsonArr_videos = QJsonArray();
    UiUtil::clearLayout(flowLayout);
}

void BugsVideoList_withTrack::setActivePage_bugs()
{
    if (!passLoginGate())
        return;
    flagNeedReload = false;
    // Must come before the new requests: it empties videoClients, so a late answer of the former
    // load no longer finds its client there and is dropped.
    clearVideos();
    OutsideText::setLabel(label_mainTitle, data_track.track_title);
    for (int mv_id : qAsConst(data_track.list_mv_id)) {
        ProcBugsAPI *client = newBugsClient(VIDEO_LIST_SECTION);
        connect(client, &ProcBugsAPI::completeReq_video, this, &BugsVideoList_withTrack::slot_applyResult_videoInfo);
        videoClients.append(client);
        client->request_getVideoInfo(mv_id);
    }
}

void BugsVideoList_withTrack::slot_applyResult_videoInfo(bugs::VideoItemData data_video, QJsonObject jsonObj_dataToPlay)
{
    auto *client = qobject_cast<ProcBugsAPI *>(sender());
    if (!client || !videoClients.contains(client) || !isReplyForBody(client))
        return;
    // Taken off the list at once, so a second answer of this client would be dropped; deleteLater,
    // because the client is still emitting the signal that runs this slot.
    videoClients.removeAll(client);
    client->deleteLater();
    // The size before the append is the new tile's index: with two videos held, the third gets 2.
    const int start = list_video.size();
    list_video.append(data_video);
    jsonArr_videos.append(jsonObj_dataToPlay);
    fillTiles_videos({data_video}, tidal::AbstractItem::Ractangle_251x139, flowLayout, start, VIDEO_LIST_SECTION);
}

void BugsVideoList_withTrack::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    if (tile && tile->section() == VIDEO_LIST_SECTION)
        proc_clickedItemVideo(list_video, jsonArr_videos, p_clickMode, tile->getIndex(), tile->section());
}

void BugsVideoList_withTrack::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                            int p_section)
{
    if (p_section == VIDEO_LIST_SECTION)
        proc_optMorePopup_video(list_video, jsonArr_videos, p_index, p_clickMode);
}

} // namespace bugs
