/*
 * Turns play requests into posts to the device and sorts the replies. Given tracks or videos go
 * through queueGiven; albums and playlists are fetched first by a ProcBugsAPI client, whose result
 * comes back later in slot_applyResult_tracks. Both paths end in a queue request that calls
 * postToDevice with an id, and slot_responseHttp picks its action by that id. curr_clickMode
 * carries the click mode from the call over to the fetched result, so a second fetch on the same
 * object would replace it for the first.
 */
#include "bugs/proclirkapi_withbugs.h"

#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "core/global.h"
#include "core/jsonutil.h"

namespace bugs {

namespace {

// Read anew for each request body rather than kept here, so a body carries the token the device
// object holds at that moment.
QString bugsDeviceToken()
{
    return global.device.getDeviceLirkToken();
}

// currentPosition is fixed at 0, so the item to start with is settled by the order of p_items, not
// by an index in the body.
QJsonObject queueBody(int p_playType, const QString &p_itemsKey, const QJsonArray &p_items)
{
    return QJsonObject{{"currentPosition", 0},
                       {"playType", p_playType},
                       {"lirkToken", bugsDeviceToken()},
                       {p_itemsKey, p_items}};
}

} // namespace

ProcLirkAPI_withBugs::ProcLirkAPI_withBugs(QWidget *parent) : AbstractProcLirkPlay(parent)
{
    // Lets signal_completeReq_get_session_info carry the type through queued connections; the text
    // matches the qualified name in the signal's declaration.
    qRegisterMetaType<bugs::LirkSessionInfo_forBugs>("bugs::LirkSessionInfo_forBugs");
}

// ---- plays --------------------------------------------------------------

void ProcLirkAPI_withBugs::requestPlay_byTracks(QJsonArray tracks, int index, int clickMode,
                                                PlayShuffleMode p_shuffleMode)
{
    queueGiven(tracks, index, clickMode, p_shuffleMode, &ProcLirkAPI_withBugs::request_lirk_bugsPlay_set_queue);
}

void ProcLirkAPI_withBugs::requestPlay_byVideos(QJsonArray videos, int index, int clickMode,
                                                PlayShuffleMode p_shuffleMode)
{
    queueGiven(videos, index, clickMode, p_shuffleMode, &ProcLirkAPI_withBugs::request_lirk_bugsPlay_set_queue_video);
}

// Common path of tracks and videos; p_request is the member that sends the finished list, so the
// two differ only in the request passed in.
void ProcLirkAPI_withBugs::queueGiven(const QJsonArray &p_items, int p_index, int p_clickMode,
                                      PlayShuffleMode p_shuffleMode, QueueRequest p_request)
{
    curr_clickMode = p_clickMode;
    const auto mode = OptMoreTypes::ClickMode(p_clickMode);
    // p_index is used up here and is not sent. The check below looks at the reordered list, the
    // one that would be sent, not at p_items.
    const QJsonArray items = reorder_playArray(p_items, p_index, mode);
    if (hasTracksToQueue(items))
        (this->*p_request)(get_playType(mode), items, p_shuffleMode);
}

// Must run before the fetch starts: the click mode stored here is read only when the result
// arrives.
ProcBugsAPI *ProcLirkAPI_withBugs::newApiClient(int p_clickMode)
{
    curr_clickMode = p_clickMode;
    // Falls back to this object when the parent widget is gone. The cast gives both branches of
    // the choice a common pointer type. A client owned by the widget may outlive this object; its
    // connections to this object end with it.
    return new ProcBugsAPI(parentWidget ? static_cast<QObject *>(parentWidget.data()) : this);
}

void ProcLirkAPI_withBugs::requestPlay_byAlbum(int album_id, int clickMode)
{
    ProcBugsAPI *api = newApiClient(clickMode);
    connect(api, &ProcBugsAPI::completeReq_list_items_of_album, this,
            qOverload<QList<bugs::TrackItemData>, QJsonArray>(&ProcLirkAPI_withBugs::slot_applyResult_tracks));
    api->request_getList_itemsOfAlbum(album_id);
}

void ProcLirkAPI_withBugs::requestPlay_byMyAlbum(int playlist_id, int clickMode)
{
    ProcBugsAPI *api = newApiClient(clickMode);
    connect(api, &ProcBugsAPI::completeReq_list_items_of_my_album, this,
            qOverload<QList<bugs::TrackItemData>, QJsonArray>(&ProcLirkAPI_withBugs::slot_applyResult_tracks));
    // Starts at 0 and asks for 100 entries: of a playlist with 250 tracks, the last 150 are not
    // queued.
    api->request_getList_itemsOfMyAlbum(playlist_id, 0, 100);
}

void ProcLirkAPI_withBugs::requestPlay_byPDAlbum(int es_album_id, int clickMode)
{
    ProcBugsAPI *api = newApiClient(clickMode);
    // A lambda stands between signal and slot because this result needs filtering first; it works
    // on its own copies of both lists.
    connect(api, &ProcBugsAPI::completeReq_list_items_of_pd_album, this,
            [this](QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr) {
                // Only the album's tracks are queued.
                ConvertData::keepTracksOnly(p_list, p_jsonArr);
                // From here on the same path as an album, so a result with no tracks left is
                // stopped by the same check for an empty list.
                slot_applyResult_tracks(p_list, p_jsonArr);
            });
    api->request_getList_itemsOfPDAlbum(es_album_id);
}

// Only the JSON array is used, since the device gets the service's own objects; the parsed track
// list is ignored.
void ProcLirkAPI_withBugs::slot_applyResult_tracks(QList<bugs::TrackItemData>, QJsonArray jsonArr_toPlay)
{
    // A failed fetch arrives as an empty list.
    if (hasTracksToQueue(jsonArr_toPlay))
        request_lirk_bugsPlay_set_queue(get_playType(OptMoreTypes::ClickMode(curr_clickMode)), jsonArr_toPlay,
                                        shuffleMode);
}

// ---- device requests ----------------------------------------------------

void ProcLirkAPI_withBugs::request_lirk_bugsPlay_set_queue(int playType, QJsonArray jsonArr_tidalModeItem,
                                                           PlayShuffleMode p_shuffleMode)
{
    // With NoUse the body has no shuffle key at all; ShufflePlay gives "1" and any other mode "0".
    QJsonObject body = queueBody(playType, "tracks", jsonArr_tidalModeItem);
    // The track queue takes the flag as text.
    if (p_shuffleMode != NoUse)
        body.insert("shuffle", p_shuffleMode == ShufflePlay ? "1" : "0");
    postToDevice(Lirk_bugs_set_queue, "bugs_set_queue", body);
}

// Differs from the track queue in the key "mvs" and in leaving the shuffle flag to insertShuffle.
void ProcLirkAPI_withBugs::request_lirk_bugsPlay_set_queue_video(int playType, QJsonArray jsonArr_tidalModeItem,
                                                                 PlayShuffleMode p_shuffleMode)
{
    QJsonObject body = queueBody(playType, "mvs", jsonArr_tidalModeItem);
    insertShuffle(body, p_shuffleMode);
    postToDevice(Lirk_bugs_set_queue_video, "bugs_set_queue.video", body);
}

// Sends no items: p_position points into the queue the device already has.
void ProcLirkAPI_withBugs::request_lirk_bugsPlay_set_queue_single(int p_position)
{
    postToDevice(Lirk_bugs_set_queue_single, "bugs_set_queue.single",
                 {{"currentPosition", p_position}, {"playType", 3}, {"lirkToken", bugsDeviceToken()}});
}

void ProcLirkAPI_withBugs::request_lirk_bugsPlay_current_playlist_delete(int p_totalCnt, QJsonArray p_positions,
                                                                         QJsonArray p_items)
{
    postToDevice(Lirk_bugsPlay_current_playlist_delete, "bugsPlay_current_playlist_delete",
                 {{"totalCnt", p_totalCnt}, {"deletePosition", p_positions}, {"deleteArr", p_items}});
}

// Wraps one entry as lists of one: total 12 and position 4 give totalCnt 12, deletePosition [4]
// and deleteArr with just p_item.
void ProcLirkAPI_withBugs::request_lirk_bugsPlay_current_playlist_delete_oneItem(int p_totalCnt, int p_position,
                                                                                 QJsonObject p_item)
{
    request_lirk_bugsPlay_current_playlist_delete(p_totalCnt, QJsonArray{p_position}, QJsonArray{p_item});
}

void ProcLirkAPI_withBugs::request_get_session_info()
{
    postToDevice(Get_Session_Info, "bugs_get_session_info", QJsonObject());
}

void ProcLirkAPI_withBugs::request_set_session_info(const LirkSessionInfo_forBugs &p_session)
{
    postToDevice(Set_Session_Info, "bugs_set_session_info", p_session.toJson());
}

// ---- replies ------------------------------------------------------------

void ProcLirkAPI_withBugs::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    // Session replies go to their handlers whatever the code says. "SLEEP" matters only as the
    // answer to the two requests that send a whole queue.
    const QString code = JsonUtil::getString(p_jsonObj, "code");
    if (p_id == Get_Session_Info)
        checkResult_get_session_info(p_jsonObj);
    else if (p_id == Set_Session_Info)
        checkResult_set_session_info(p_jsonObj);
    else if ((p_id == Lirk_bugs_set_queue || p_id == Lirk_bugs_set_queue_video) && code == "SLEEP")
        emit signal_cannotLirkPlay(tr("Please turn on the power."));
    // Success needs the ok flag and the code "G0000" together; a refused delete emits nothing.
    if (JsonUtil::isFlagOk(p_jsonObj) && code == "G0000" && p_id == Lirk_bugsPlay_current_playlist_delete)
        emit completeReq_bugsPlay_current_playlist_delete();
}

void ProcLirkAPI_withBugs::checkResult_get_session_info(const QJsonObject &p_jsonObj)
{
    QJsonObject session;
    // Without a session in the reply no signal goes out, so a listener must not count on an answer
    // to each request.
    if (sessionOfReply(p_jsonObj, session))
        emit signal_completeReq_get_session_info(LirkSessionInfo_forBugs::fromJson(session));
}

void ProcLirkAPI_withBugs::checkResult_set_session_info(const QJsonObject &)
{
}

} // namespace bugs
