#pragma once
// TIDAL services for the views outside the TIDAL section that show what the
// device plays (the now-playing bar, the full-screen view): ids and
// navigation targets of the TIDAL API track the device reports, its
// favourite state and toggle, and adding it to an own playlist.
#include "service/records/tidal/trackitemdata.h"
#include "widget/optmoretypes.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace tidal {

class ProcTidal_forOuter : public QObject {
    Q_OBJECT
public:
    // p_parent also parents the TIDAL clients this object creates.
    explicit ProcTidal_forOuter(QObject *parent);

    // Ids of the TIDAL API objects the device reports; 0 when absent.
    static int get_trackId(const QJsonObject &p_jsonObject);
    static int get_videoId(const QJsonObject &p_jsonObject);

    // The member's favourite state of the track, reported by
    // completeReq_flagFav_onTrack.
    void request_flagFav_onTrack(const QJsonObject &p_track);
    // p_flagFavOn true removes the track from the favourites, false adds it;
    // the state TIDAL accepted comes back through completeReq_flagFav_onTrack
    // (the old state when the change was refused).
    void clickedFavorite_track(bool p_flagFavOn, const QJsonObject &p_track);
    void request_add_track_inMyPlaylist(const QString &p_playlistUuid, int p_trackId);

    static OptMoreTypes::HeaderData get_optHeaderData_ofTrack(const QJsonObject &p_track);
    // {"pageCode", "data"} of the track's album or first artist in the TIDAL
    // section, the record holding only the id; empty when the track names none.
    static QJsonObject get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track);
    static QJsonObject get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track);

signals:
    void completeReq_flagFav_onTrack(int track_id, bool flagFavOn);
    void completeReq_add_track_in_myPlaylist(bool flagSuccess);

public slots:
    void slot_tidal_completeReq_listAll_myFavoritesIds___forTrack(QJsonObject p_jsonObj);
    void slot_done_addPlaylist(bool p_flagSuccess);

private:
    TrackItemData data_track;
};

} // namespace tidal
