#pragma once
// Qobuz on the device: the device holds the Qobuz session and streams by
// itself; this object hands it queue items and edits of its Qobuz queue.
// One object serves one action and stays a child of its parent.
#include "qobuz/lirksessioninfo_forqobuz.h"
#include "service/records/qobuz/playlistitemdata.h"
#include "service/abstractproclirkplay.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace qobuz {

class ProcLirkPlay_withQobuz : public AbstractProcLirkPlay
{
    Q_OBJECT
public:
    enum HttpRequestType {
        Set_Session_Info = 5200,
        Get_Session_Info = 5201,
        PlayItem_of_Album = 5205,
        GetAll_UserFavorites = 5206,
        Lirk_qobuzPlay_set_queue = 5210,
        Lirk_qobuzPlay_set_queue_video = 5211,
        Lirk_qobuzPlay_current_playlist = 5212,
        Lirk_qobuzPlay_current_playlist_delete = 5213,
    };
    Q_ENUM(HttpRequestType)

    explicit ProcLirkPlay_withQobuz(QWidget *parent);

    // Queues the tracks (Qobuz API objects) cut by the menu choice at
    // p_index; nothing is sent when the cut leaves none.
    void requestPlay_tracks(QJsonArray p_tracks, int p_index, OptMoreTypes::ClickMode p_clickMode,
                            AbstractProcLirkPlay::PlayShuffleMode p_shuffleMode);
    // Fetch the tracks first; a failed or empty fetch sends nothing and
    // says so through signal_cannotLirkPlay.
    void requestPlay_album(QString p_album_id, OptMoreTypes::ClickMode p_clickMode);
    void requestPlay_playlist(qobuz::PlaylistItemData p_playlist, OptMoreTypes::ClickMode p_clickMode);
    void requestPlay_video(QJsonObject p_video, OptMoreTypes::ClickMode p_clickMode);
    void request_lirk_qobuzPlay_set_queue(int p_playType, QJsonArray p_tracks,
                                          AbstractProcLirkPlay::PlayShuffleMode p_shuffleMode);
    void request_lirk_qobuzPlay_set_queue_video(int p_playType, QJsonObject p_video,
                                                AbstractProcLirkPlay::PlayShuffleMode p_shuffleMode);

    // Plays the device's Qobuz queue from a position; the item is the queue's entry there.
    void request_lirk_qobuzPlay_current_playlist(int p_currentPosition, QJsonObject p_item);
    // Removes entries from the device's Qobuz queue: their positions and the entries themselves.
    void request_lirk_qobuzPlay_current_playlist_delete(int p_totalCnt, QJsonArray p_deletePosition,
                                                        QJsonArray p_deleteArr);
    void request_lirk_qobuzPlay_current_playlist_delete_oneItem(int p_totalCnt, int p_position, QJsonObject p_item);

    // The session the device holds comes back through
    // signal_completeReq_get_session_info, only when the device has answered "G0000".
    void request_get_session_info();
    // Hands the session to the device; a record without a session clears it there.
    void request_set_session_info(qobuz::LirkSessionInfo_forQobuz p_session);

signals:
    void completeReq_qobuzPlay_current_playlist_delete();
    void signal_completeReq_get_session_info(qobuz::LirkSessionInfo_forQobuz sessionInfo);

public slots:
    void checkResult_set_session_info(QJsonObject p_jsonObj);
    void checkResult_get_session_info(QJsonObject p_jsonObj);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObj) override;
    void slot_applyResult_tracks(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_toPlay) override;
    void slot_applyResult_items_of_playlist(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_toPlay);

private:
    void queueFetchedTracks(const QJsonArray &p_tracks);
};

} // namespace qobuz
