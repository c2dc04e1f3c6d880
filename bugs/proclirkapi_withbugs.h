#pragma once
// Bugs on the device: the device holds the Bugs session and streams by
// itself; this object queues Bugs tracks and music videos (the service's
// objects as they came), plays positions of the device's Bugs queue, edits
// that queue and reads and writes the session the device keeps. One object
// serves one action and stays a child of its parent. A play that finds
// nothing to queue, or a device in standby, is told by signal_cannotLirkPlay.
#include "bugs/lirksessioninfo_forbugs.h"
#include "service/abstractproclirkplay.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace bugs {

class ProcBugsAPI;

class ProcLirkAPI_withBugs : public AbstractProcLirkPlay
{
    Q_OBJECT
public:
    enum HttpRequestType {
        Set_Session_Info = 5000,
        Get_Session_Info = 5001,
        Lirk_bugs_set_queue = 5010,
        Lirk_bugs_set_queue_video = 5011,
        Lirk_bugs_set_queue_single = 5012,
        Lirk_bugsPlay_current_playlist_delete = 5013,
    };
    Q_ENUM(HttpRequestType)

    explicit ProcLirkAPI_withBugs(QWidget *parent);

    // Items as the Bugs API returned them, cut or turned by the click mode.
    void requestPlay_byTracks(QJsonArray tracks, int index, int clickMode, PlayShuffleMode shuffleMode);
    void requestPlay_byVideos(QJsonArray videos, int index, int clickMode, PlayShuffleMode shuffleMode);
    // Fetch the tracks (of a playlist: the first 100), then queue them whole.
    void requestPlay_byAlbum(int album_id, int clickMode);
    void requestPlay_byMyAlbum(int playlist_id, int clickMode);
    void requestPlay_byPDAlbum(int es_album_id, int clickMode);

    // Plays the device's Bugs queue from a position.
    void request_lirk_bugsPlay_set_queue_single(int p_position);
    // Removes entries from the device's Bugs queue: their positions and the entries themselves.
    void request_lirk_bugsPlay_current_playlist_delete(int p_totalCnt, QJsonArray p_positions, QJsonArray p_items);
    void request_lirk_bugsPlay_current_playlist_delete_oneItem(int p_totalCnt, int p_position, QJsonObject p_item);

    void request_get_session_info();
    void request_set_session_info(const bugs::LirkSessionInfo_forBugs &p_session);

signals:
    void signal_completeReq_get_session_info(bugs::LirkSessionInfo_forBugs p_session);
    void completeReq_bugsPlay_current_playlist_delete();

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObj) override;
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_toPlay) override;
    void request_lirk_bugsPlay_set_queue(int playType, QJsonArray jsonArr_tidalModeItem,
                                         AbstractProcLirkPlay::PlayShuffleMode shuffleMode = NoUse);
    void request_lirk_bugsPlay_set_queue_video(int playType, QJsonArray jsonArr_tidalModeItem,
                                               AbstractProcLirkPlay::PlayShuffleMode shuffleMode = JustPlay);

private:
    void checkResult_get_session_info(const QJsonObject &p_jsonObj);
    void checkResult_set_session_info(const QJsonObject &p_jsonObj);
    using QueueRequest = void (ProcLirkAPI_withBugs::*)(int, QJsonArray, PlayShuffleMode);
    void queueGiven(const QJsonArray &p_items, int p_index, int p_clickMode, PlayShuffleMode p_shuffleMode,
                    QueueRequest p_request);
    ProcBugsAPI *newApiClient(int p_clickMode);
};

} // namespace bugs
