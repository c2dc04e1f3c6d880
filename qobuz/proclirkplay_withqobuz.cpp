#include "qobuz/proclirkplay_withqobuz.h"

#include "core/global.h"
#include "core/jsonutil.h"
#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"

namespace qobuz {

ProcLirkPlay_withQobuz::ProcLirkPlay_withQobuz(QWidget *parent) : AbstractProcLirkPlay(parent)
{
    qRegisterMetaType<qobuz::LirkSessionInfo_forQobuz>("qobuz::LirkSessionInfo_forQobuz");
}

// ---- play ---------------------------------------------------------------

void ProcLirkPlay_withQobuz::requestPlay_tracks(QJsonArray p_tracks, int p_index, OptMoreTypes::ClickMode p_clickMode,
                                                AbstractProcLirkPlay::PlayShuffleMode p_shuffleMode)
{
    curr_clickMode = p_clickMode;
    const QJsonArray items = reorder_playArray(p_tracks, p_index, p_clickMode);
    if (hasTracksToQueue(items))
        request_lirk_qobuzPlay_set_queue(get_playType(p_clickMode), items, p_shuffleMode);
}

void ProcLirkPlay_withQobuz::requestPlay_album(QString p_album_id, OptMoreTypes::ClickMode p_clickMode)
{
    curr_clickMode = p_clickMode;
    auto *proc = new ProcCommon(parentWidget ? static_cast<QObject *>(parentWidget.data()) : this);
    connect(proc, &ProcCommon::completeReq_list_items_of_album, this,
            qOverload<QList<qobuz::TrackItemData>, QJsonArray>(&ProcLirkPlay_withQobuz::slot_applyResult_tracks));
    proc->request_getList_items_of_album(p_album_id);
}

void ProcLirkPlay_withQobuz::requestPlay_playlist(qobuz::PlaylistItemData p_playlist,
                                                  OptMoreTypes::ClickMode p_clickMode)
{
    curr_clickMode = p_clickMode;
    auto *proc = new ProcCommon(parentWidget ? static_cast<QObject *>(parentWidget.data()) : this);
    connect(proc, &ProcCommon::completeReq_list_items_of_playlist, this,
            &ProcLirkPlay_withQobuz::slot_applyResult_items_of_playlist);
    proc->request_getList_items_of_playlist(p_playlist.id, p_playlist.numberOfTracks, 0);
}

void ProcLirkPlay_withQobuz::requestPlay_video(QJsonObject p_video, OptMoreTypes::ClickMode p_clickMode)
{
    curr_clickMode = p_clickMode;
    request_lirk_qobuzPlay_set_queue_video(get_playType(p_clickMode), p_video, JustPlay);
}

void ProcLirkPlay_withQobuz::slot_applyResult_tracks(QList<qobuz::TrackItemData>, QJsonArray jsonArr_toPlay)
{
    queueFetchedTracks(jsonArr_toPlay);
}

void ProcLirkPlay_withQobuz::slot_applyResult_items_of_playlist(QList<qobuz::TrackItemData>, QJsonArray jsonArr_toPlay)
{
    queueFetchedTracks(jsonArr_toPlay);
}

void ProcLirkPlay_withQobuz::queueFetchedTracks(const QJsonArray &p_tracks)
{
    if (hasTracksToQueue(p_tracks))
        request_lirk_qobuzPlay_set_queue(get_playType(OptMoreTypes::ClickMode(curr_clickMode)), p_tracks, shuffleMode);
}

void ProcLirkPlay_withQobuz::request_lirk_qobuzPlay_set_queue(int p_playType, QJsonArray p_tracks,
                                                              AbstractProcLirkPlay::PlayShuffleMode p_shuffleMode)
{
    postToDevice(Lirk_qobuzPlay_set_queue, "qobuz_set_queue",
                 queueFillBody(p_playType, "tracks", p_tracks, p_shuffleMode));
}

void ProcLirkPlay_withQobuz::request_lirk_qobuzPlay_set_queue_video(int p_playType, QJsonObject p_video,
                                                                    AbstractProcLirkPlay::PlayShuffleMode p_shuffleMode)
{
    // The device reads the key spelled this way.
    postToDevice(Lirk_qobuzPlay_set_queue_video, "qobuzPlay_set_queue.video",
                 queueFillBody(p_playType, "qobuzVedioItem", QJsonArray{p_video}, p_shuffleMode));
}

void ProcLirkPlay_withQobuz::request_lirk_qobuzPlay_current_playlist(int p_currentPosition, QJsonObject p_item)
{
    postToDevice(Lirk_qobuzPlay_current_playlist, "qobuz_set_queue.single",
                 queuePositionBody(p_currentPosition, "qobuzModeItem", p_item));
}

void ProcLirkPlay_withQobuz::request_lirk_qobuzPlay_current_playlist_delete(int p_totalCnt,
                                                                            QJsonArray p_deletePosition,
                                                                            QJsonArray p_deleteArr)
{
    postToDevice(Lirk_qobuzPlay_current_playlist_delete, "qobuzPlay_current_playlist_delete",
                 queueDeleteBody(p_totalCnt, p_deletePosition, p_deleteArr));
}

void ProcLirkPlay_withQobuz::request_lirk_qobuzPlay_current_playlist_delete_oneItem(int p_totalCnt, int p_position,
                                                                                    QJsonObject p_item)
{
    request_lirk_qobuzPlay_current_playlist_delete(p_totalCnt, QJsonArray{p_position}, QJsonArray{p_item});
}

void ProcLirkPlay_withQobuz::request_get_session_info()
{
    postToDevice(Get_Session_Info, "qobuz_get_session_info", QJsonObject());
}

void ProcLirkPlay_withQobuz::request_set_session_info(qobuz::LirkSessionInfo_forQobuz p_session)
{
    postToDevice(Set_Session_Info, "qobuz_set_session_info", ConvertData::getObjectJson_sessionInfo(p_session));
}

void ProcLirkPlay_withQobuz::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    if (!JsonUtil::isFlagOk(p_jsonObj))
        return;
    const QString code = JsonUtil::getString(p_jsonObj, "code");
    if (code == "G0000" && p_id == Lirk_qobuzPlay_current_playlist_delete) {
        emit completeReq_qobuzPlay_current_playlist_delete();
    } else if (code == "G0000" && p_id == Get_Session_Info) {
        checkResult_get_session_info(p_jsonObj);
    } else if (code == "SLEEP") {
        // No session is coming: the start-up check does not wait for one.
        global.user_forQobuz.flagLoginInProgress = false;
        emit signal_cannotLirkPlay(tr("Please turn on the power."));
    }
}

void ProcLirkPlay_withQobuz::checkResult_set_session_info(QJsonObject)
{
}

void ProcLirkPlay_withQobuz::checkResult_get_session_info(QJsonObject p_jsonObj)
{
    QJsonObject session;
    if (sessionOfReply(p_jsonObj, session))
        emit signal_completeReq_get_session_info(ConvertData::convertData_sessionInfo(session));
}

} // namespace qobuz
