#include "tidal/proctidal_forouter.h"

#include "core/jsonutil.h"

// Smallest form of the requests and record readings: the TIDAL client
// completes them; until then nothing is sent and nothing is reported.
namespace tidal {

ProcTidal_forOuter::ProcTidal_forOuter(QObject *parent)
    : QObject(parent)
{
}

int ProcTidal_forOuter::get_trackId(const QJsonObject &p_jsonObject)
{
    return JsonUtil::getInt(p_jsonObject, "id", 0);
}

int ProcTidal_forOuter::get_videoId(const QJsonObject &p_jsonObject)
{
    return JsonUtil::getInt(p_jsonObject, "id", 0);
}

void ProcTidal_forOuter::request_flagFav_onTrack(const QJsonObject &p_track)
{
    Q_UNUSED(p_track)
}

void ProcTidal_forOuter::clickedFavorite_track(bool p_flagFavOn, const QJsonObject &p_track)
{
    Q_UNUSED(p_flagFavOn)
    Q_UNUSED(p_track)
}

void ProcTidal_forOuter::request_add_track_inMyPlaylist(const QString &p_playlistUuid, int p_trackId)
{
    Q_UNUSED(p_playlistUuid)
    Q_UNUSED(p_trackId)
}

OptMorePopup::HeaderData ProcTidal_forOuter::get_optHeaderData_ofTrack(const QJsonObject &p_track)
{
    Q_UNUSED(p_track)
    return OptMorePopup::HeaderData();
}

QJsonObject ProcTidal_forOuter::get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track)
{
    Q_UNUSED(p_track)
    return QJsonObject();
}

QJsonObject ProcTidal_forOuter::get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track)
{
    Q_UNUSED(p_track)
    return QJsonObject();
}

} // namespace tidal
