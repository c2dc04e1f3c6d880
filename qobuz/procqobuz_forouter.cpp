/*
 * Answers views outside the Qobuz section about a track or video given as a Qobuz API object. The
 * static helpers parse it through ConvertData and return at once with an id, a menu header or a
 * page link. The two favourite methods start a ProcCommon request and answer later, both through
 * completeReq_flagFav_onTrack, so one connection serves the first state and later clicks.
 */
#include "qobuz/procqobuz_forouter.h"

#include "core/jsonutil.h"
#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"

#include <QJsonArray>

namespace qobuz {

ProcQobuz_forOuter::ProcQobuz_forOuter(QObject *parent)
    : QObject(parent)
{
}

int ProcQobuz_forOuter::get_trackId(const QJsonObject &p_jsonObject)
{
    return ConvertData::make_trackData_fromQobuzJsonObj(p_jsonObject).id;
}

int ProcQobuz_forOuter::get_videoId(const QJsonObject &p_jsonObject)
{
    return ConvertData::make_videoData_fromQobuzJsonObj(p_jsonObject).id;
}

void ProcQobuz_forOuter::request_flagFav_onTrack(const QJsonObject &p_track)
{
    // Kept because the reply lists favourite ids without naming the track asked about; a later
    // request replaces it, and replies are then compared with the newer track.
    data_track = ConvertData::make_trackData_fromQobuzJsonObj(p_track);
    auto *proc = new ProcCommon(parent());
    connect(proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
            &ProcQobuz_forOuter::slot_qobuz_completeReq_listAll_myFavoritesIds___forTrack);
    proc->request_listAll_myFavoritesIds();
}

void ProcQobuz_forOuter::slot_qobuz_completeReq_listAll_myFavoritesIds___forTrack(QJsonObject p_jsonObj)
{
    const QJsonArray ids = JsonUtil::getJsonArray(p_jsonObj, QStringLiteral("TRACK"));
    bool flagFavOn = false;
    for (const QJsonValue &id : ids) {
        // Going through QVariant reads an id sent as a number or as text; QJsonValue::toInt()
        // would give 0 for text.
        if (id.toVariant().toInt() == data_track.id) {
            flagFavOn = true;
            break;
        }
    }
    emit completeReq_flagFav_onTrack(data_track.id, flagFavOn);
}

void ProcQobuz_forOuter::clickedFavorite_track(bool p_flagFavOn, const QJsonObject &p_track)
{
    // The reply handler captures the id by value, so this path leaves data_track alone and each
    // click reports its own track.
    const int trackId = ConvertData::make_trackData_fromQobuzJsonObj(p_track).id;
    auto *proc = new ProcCommon(parent());
    // The mark follows what Qobuz accepted: refused, it stays as it was.
    connect(proc, &ProcCommon::completeReq_favoriteChanged, this, [this, trackId, p_flagFavOn](bool p_flagOk) {
        emit completeReq_flagFav_onTrack(trackId, p_flagOk ? !p_flagFavOn : p_flagFavOn);
    });
    if (p_flagFavOn)
        proc->request_favorite_delete_track(trackId);
    else
        proc->request_favorite_add_track(trackId);
}

OptMoreTypes::HeaderData ProcQobuz_forOuter::get_optHeaderData_ofTrack(const QJsonObject &p_track)
{
    return ConvertData::get_optHeaderData_ofTrack(ConvertData::make_trackData_fromQobuzJsonObj(p_track));
}

QJsonObject ProcQobuz_forOuter::get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track)
{
    const TrackItemData track = ConvertData::make_trackData_fromQobuzJsonObj(p_track);
    // An id alone makes a usable link, as the album page fetches the album itself when the title
    // is empty.
    if (track.album_id.isEmpty())
        return QJsonObject();
    AlbumItemData album;
    album.id = track.album_id;
    return QJsonObject{{"pageCode", "Q_ALBUM_DETAIL"}, {"data", ConvertData::getObjectJson_albumData(album)}};
}

QJsonObject ProcQobuz_forOuter::get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track)
{
    const TrackItemData track = ConvertData::make_trackData_fromQobuzJsonObj(p_track);
    // The empty test comes first because first() needs at least one entry; an id of 0 or below
    // counts as no artist.
    if (track.list_artist_id.isEmpty() || track.list_artist_id.first() <= 0)
        return QJsonObject();
    ArtistItemData artist;
    artist.id = track.list_artist_id.first();
    return QJsonObject{{"pageCode", "Q_ARTIST_DETAIL"}, {"data", ConvertData::getObjectJson_artistData(artist)}};
}

} // namespace qobuz
