/*
 * Plays TIDAL tracks, albums, playlists and videos on a device and exchanges the TIDAL session
 * with it. Tracks and videos handed in by the caller are posted at once; an album or playlist id
 * first goes through a ProcCommon client, whose reply is queued by queueDeliveredTracks. The click
 * mode of the request waits in curr_clickMode meanwhile. Each device request pairs a request id
 * with an endpoint name in postToDevice, and slot_responseHttp sorts the answers by that id and
 * the reply's "code".
 */
#include "tidal/proclirkplay_withtidal.h"

#include "core/global.h"
#include "core/jsonutil.h"
#include "tidal/convertdata.h"
#include "tidal/proccommon.h"

namespace tidal {

namespace {

const QString ep_set_queue = QStringLiteral("tidalPlay_set_queue");
const QString ep_set_queue_video = QStringLiteral("tidalPlay_set_queue.video");
const QString ep_current_playlist = QStringLiteral("tidalPlay_current_playlist");
const QString ep_current_playlist_delete = QStringLiteral("tidalPlay_current_playlist_delete");
const QString ep_get_session_info = QStringLiteral("tidalPlay_get_session_info");
const QString ep_set_session_info = QStringLiteral("tidalPlay_set_session_info");

} // namespace

ProcLirkPlay_withTidal::ProcLirkPlay_withTidal(QWidget *parent)
    : AbstractProcLirkPlay(parent)
{
    // Queued connections copy their arguments through the metatype system, so the session record
    // is registered under its fully qualified name.
    qRegisterMetaType<tidal::LirkSessionInfo_forTidal>("tidal::LirkSessionInfo_forTidal");
}

// ---- plays --------------------------------------------------------------

void ProcLirkPlay_withTidal::requestPlay_byTracks(QJsonArray jsonArr_toPlay, int index,
                                                  OptMoreTypes::ClickMode clickMode, PlayShuffleMode p_shuffleMode)
{
    curr_clickMode = clickMode;
    // The index and click mode shape the array only here; albums and playlists are queued in the
    // order they were delivered.
    const QJsonArray items = reorder_playArray(jsonArr_toPlay, index, clickMode);
    if (hasTracksToQueue(items))
        request_lirk_tidalPlay_set_queue(get_playType(clickMode), items, p_shuffleMode);
}

void ProcLirkPlay_withTidal::requestPlay_byAlbum(int album_id, OptMoreTypes::ClickMode clickMode)
{
    // The reply signal carries no click mode, so it is kept here for queueDeliveredTracks to read
    // when the tracks arrive.
    curr_clickMode = clickMode;
    auto *proc = new ProcCommon(parentWidget.data());
    // The slot name is overloaded, so qOverload picks the version taking records and array; Qt
    // drops the signal's trailing flag_lastPage.
    connect(proc, &ProcCommon::completeReq_list_items_of_album, this,
            qOverload<QList<tidal::TrackItemData>, QJsonArray>(&ProcLirkPlay_withTidal::slot_applyResult_tracks));
    proc->request_list_items_of_album(album_id);
}

void ProcLirkPlay_withTidal::requestPlay_byPlaylist(tidal::PlaylistItemData playlist,
                                                    OptMoreTypes::ClickMode clickMode)
{
    curr_clickMode = clickMode;
    auto *proc = new ProcCommon(parentWidget.data());
    connect(proc, &ProcCommon::completeReq_list_items_of_playlist, this,
            &ProcLirkPlay_withTidal::slot_applyResult_items_of_playlist);
    // Asks for the whole playlist as one page: 40 tracks give limit 40, offset 0. The slot does
    // not receive the last-page flag, and no further page is requested.
    proc->request_list_items_of_playlist(playlist.uuid, playlist.numberOfTracks, 0);
}

void ProcLirkPlay_withTidal::requestPlay_byVideo(QJsonObject video, OptMoreTypes::ClickMode clickMode)
{
    curr_clickMode = clickMode;
    // A single video has nothing to shuffle, so JustPlay is passed instead of the shuffleMode
    // member.
    request_lirk_tidalPlay_set_queue_video(get_playType(clickMode), video, JustPlay);
}

void ProcLirkPlay_withTidal::slot_applyResult_tracks(QList<tidal::TrackItemData>, QJsonArray jsonArr_toPlay)
{
    queueDeliveredTracks(jsonArr_toPlay);
}

void ProcLirkPlay_withTidal::slot_applyResult_items_of_playlist(QList<tidal::TrackItemData>,
                                                                QJsonArray jsonArr_toPlay)
{
    queueDeliveredTracks(jsonArr_toPlay);
}

// Common end of the album and playlist paths. The play type is worked out from the stored click
// mode only now, and an array that hasTracksToQueue rejects sends nothing to the device.
void ProcLirkPlay_withTidal::queueDeliveredTracks(const QJsonArray &p_items)
{
    if (hasTracksToQueue(p_items))
        request_lirk_tidalPlay_set_queue(get_playType(OptMoreTypes::ClickMode(curr_clickMode)), p_items, shuffleMode);
}

// ---- device requests ----------------------------------------------------

void ProcLirkPlay_withTidal::request_lirk_tidalPlay_set_queue(int playType, QJsonArray jsonArr_tidalModeItem,
                                                              PlayShuffleMode p_shuffleMode)
{
    postToDevice(Lirk_tidalPlay_set_queue, ep_set_queue,
                 queueFillBody(playType, "tidalModeItem", jsonArr_tidalModeItem, p_shuffleMode));
}

void ProcLirkPlay_withTidal::request_lirk_tidalPlay_set_queue_video(int playType, QJsonObject video,
                                                                    PlayShuffleMode p_shuffleMode)
{
    // The fill body takes an array, so the one video is wrapped; it travels under its own key, not
    // the "tidalModeItem" used for tracks.
    postToDevice(Lirk_tidalPlay_set_queue_video, ep_set_queue_video,
                 queueFillBody(playType, "tidalVedioItem", QJsonArray{video}, p_shuffleMode));
}

void ProcLirkPlay_withTidal::request_lirk_tidalPlay_current_playlist(int currentPosition, QJsonObject item)
{
    postToDevice(Lirk_tidalPlay_current_playlist, ep_current_playlist,
                 queuePositionBody(currentPosition, "tidalModeItem", item));
}

void ProcLirkPlay_withTidal::request_lirk_tidalPlay_current_playlist_delete(int totalCnt, QJsonArray deletePosition,
                                                                            QJsonArray deleteArr)
{
    postToDevice(Lirk_tidalPlay_current_playlist_delete, ep_current_playlist_delete,
                 queueDeleteBody(totalCnt, deletePosition, deleteArr));
}

void ProcLirkPlay_withTidal::request_lirk_tidalPlay_current_playlist_delete_oneItem(int totalCnt, int position,
                                                                                    QJsonObject item)
{
    // Position and item become arrays of one element each: deleting position 4 of 12 sends total
    // 12, positions [4] and that one item.
    request_lirk_tidalPlay_current_playlist_delete(totalCnt, QJsonArray{position}, QJsonArray{item});
}

void ProcLirkPlay_withTidal::request_get_session_info()
{
    postToDevice(Get_Session_Info, ep_get_session_info, QJsonObject());
}

// The body carries the tokens: NetworkHttp never logs bodies.
void ProcLirkPlay_withTidal::request_set_session_info(tidal::LirkSessionInfo_forTidal session)
{
    postToDevice(Set_Session_Info, ep_set_session_info, ConvertData::getObjectJson_lirkSessionInfo(session));
}

// ---- replies ------------------------------------------------------------

void ProcLirkPlay_withTidal::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    // A reply that isFlagOk rejects gets an empty code, so it matches neither comparison below and
    // ends in the last branch.
    const QString code = JsonUtil::isFlagOk(p_jsonObj) ? JsonUtil::getString(p_jsonObj, "code") : QString();
    // Success of the other requests, such as filling a queue or setting the session, is accepted
    // silently.
    if (code == QLatin1String("G0000")) {
        if (p_id == Lirk_tidalPlay_current_playlist_delete)
            emit completeReq_tidalPlay_current_playlist_delete();
        else if (p_id == Get_Session_Info)
            checkResult_get_session_info(p_jsonObj);
    } else if (code == QLatin1String("SLEEP")) {
        // Checked for every request id, before the session branch: a sleeping device ends a login
        // in progress, and a session query then reports signal_cannotLirkPlay rather than
        // signal_failedReq_get_session_info.
        global.user_forTidal.flagLoginInProgress = false;
        emit signal_cannotLirkPlay(tr("Please turn on the power."));
    } else if (p_id == Get_Session_Info) {
        // No answer or a refusal: whoever waits for the session must not wait on.
        emit signal_failedReq_get_session_info();
    }
}

void ProcLirkPlay_withTidal::checkResult_set_session_info(QJsonObject)
{
}

void ProcLirkPlay_withTidal::checkResult_get_session_info(QJsonObject p_jsonObj)
{
    // Filled by sessionOfReply, whose result decides whether it is converted and emitted.
    QJsonObject session;
    if (sessionOfReply(p_jsonObj, session))
        emit signal_completeReq_get_session_info(ConvertData::convertData_lirkSessionInfo(session));
}

} // namespace tidal
