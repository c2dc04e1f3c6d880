#pragma once
// Qobuz services for the views outside the Qobuz section that show what the
// device plays (the now-playing bar, the full-screen view).
#include "widget/optmoretypes.h"
#include "service/records/qobuz/trackitemdata.h"

#include <QJsonObject>
#include <QObject>

namespace qobuz {

class ProcQobuz_forOuter : public QObject {
    Q_OBJECT
public:
    explicit ProcQobuz_forOuter(QObject *parent);

    // Ids of the Qobuz API objects the device reports; 0 when absent.
    static int get_trackId(const QJsonObject &p_jsonObject);
    static int get_videoId(const QJsonObject &p_jsonObject);

    // The member's favourite state of the track, reported by
    // completeReq_flagFav_onTrack.
    void request_flagFav_onTrack(const QJsonObject &p_track);
    // p_flagFavOn (the state shown) true removes the track from the
    // favourites, false adds it; the state Qobuz then holds comes back
    // through completeReq_flagFav_onTrack: the new one once accepted, the
    // old one when refused.
    void clickedFavorite_track(bool p_flagFavOn, const QJsonObject &p_track);

    static OptMoreTypes::HeaderData get_optHeaderData_ofTrack(const QJsonObject &p_track);
    // {"pageCode", "data"} of the track's album or artist in the Qobuz
    // section; empty when the track names none.
    static QJsonObject get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track);
    static QJsonObject get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track);

signals:
    void completeReq_flagFav_onTrack(int track_id, bool flagFavOn);

public slots:
    void slot_qobuz_completeReq_listAll_myFavoritesIds___forTrack(QJsonObject p_jsonObj);

private:
    qobuz::TrackItemData data_track;
};

} // namespace qobuz
