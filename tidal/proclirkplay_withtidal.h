#pragma once
// Hands TIDAL to the device: the TIDAL session (so that the device can log
// in to TIDAL itself) and queue items, which are TIDAL API track or video
// objects. Pages make one per action, as their child.
#include "service/abstractproclirkplay.h"
#include "tidal/lirksessioninfo_fortidal.h"
#include "service/records/tidal/playlistitemdata.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tidal {

class ProcLirkPlay_withTidal : public AbstractProcLirkPlay {
    Q_OBJECT
public:
    enum HttpRequestType {
        Set_Session_Info = 4800,
        Get_Session_Info = 4801,
        PlayItem_of_Album = 4805,
        GetAll_UserFavorites = 4806,
        Lirk_tidalPlay_set_queue = 4810,
        Lirk_tidalPlay_set_queue_video = 4811,
        Lirk_tidalPlay_current_playlist = 4812,
        Lirk_tidalPlay_current_playlist_delete = 4813,
    };
    Q_ENUM(HttpRequestType)

    explicit ProcLirkPlay_withTidal(QWidget *parent);

    // The items as the web-API client delivers them; nothing is sent when
    // nothing is left to queue.
    void requestPlay_byTracks(QJsonArray jsonArr_toPlay, int index, OptMoreTypes::ClickMode clickMode,
                              PlayShuffleMode shuffleMode);
    // Fetch the tracks first, then queue them all.
    void requestPlay_byAlbum(int album_id, OptMoreTypes::ClickMode clickMode);
    void requestPlay_byPlaylist(tidal::PlaylistItemData playlist, OptMoreTypes::ClickMode clickMode);
    // The video's API object (jsonObj_toPlay).
    void requestPlay_byVideo(QJsonObject video, OptMoreTypes::ClickMode clickMode);

    void request_lirk_tidalPlay_set_queue(int playType, QJsonArray jsonArr_tidalModeItem,
                                          PlayShuffleMode shuffleMode);
    void request_lirk_tidalPlay_set_queue_video(int playType, QJsonObject video, PlayShuffleMode shuffleMode);
    // Plays one row of the device queue.
    void request_lirk_tidalPlay_current_playlist(int currentPosition, QJsonObject item);
    void request_lirk_tidalPlay_current_playlist_delete(int totalCnt, QJsonArray deletePosition,
                                                        QJsonArray deleteArr);
    void request_lirk_tidalPlay_current_playlist_delete_oneItem(int totalCnt, int position, QJsonObject item);

    void request_get_session_info();
    void request_set_session_info(tidal::LirkSessionInfo_forTidal session);

signals:
    void completeReq_tidalPlay_current_playlist_delete();
    void signal_completeReq_get_session_info(tidal::LirkSessionInfo_forTidal session);
    // The session request failed or was refused (no session to read).
    void signal_failedReq_get_session_info();

public slots:
    void checkResult_set_session_info(QJsonObject p_jsonObj);
    void checkResult_get_session_info(QJsonObject p_jsonObj);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObj) override;
    void slot_applyResult_tracks(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_toPlay) override;
    void slot_applyResult_items_of_playlist(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_toPlay);

public:
    using AbstractProcLirkPlay::slot_applyResult_tracks;

private:
    // Queues a delivered list as it is; an empty one is not sent.
    void queueDeliveredTracks(const QJsonArray &p_items);
};

} // namespace tidal
