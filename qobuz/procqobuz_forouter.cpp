#include "qobuz/procqobuz_forouter.h"

#include "core/jsonutil.h"

// Smallest form of the requests and record readings: the Qobuz client
// completes them; until then nothing is sent and nothing is reported.
namespace qobuz {

ProcQobuz_forOuter::ProcQobuz_forOuter(QObject *parent)
    : QObject(parent)
{
}

int ProcQobuz_forOuter::get_trackId(const QJsonObject &p_jsonObject)
{
    return JsonUtil::getInt(p_jsonObject, "id", 0);
}

int ProcQobuz_forOuter::get_videoId(const QJsonObject &p_jsonObject)
{
    return JsonUtil::getInt(p_jsonObject, "id", 0);
}

void ProcQobuz_forOuter::request_flagFav_onTrack(const QJsonObject &p_track)
{
    Q_UNUSED(p_track)
}

void ProcQobuz_forOuter::clickedFavorite_track(bool p_flagFavOn, const QJsonObject &p_track)
{
    Q_UNUSED(p_flagFavOn)
    Q_UNUSED(p_track)
}

OptMoreTypes::HeaderData ProcQobuz_forOuter::get_optHeaderData_ofTrack(const QJsonObject &p_track)
{
    Q_UNUSED(p_track)
    return OptMoreTypes::HeaderData();
}

QJsonObject ProcQobuz_forOuter::get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track)
{
    Q_UNUSED(p_track)
    return QJsonObject();
}

QJsonObject ProcQobuz_forOuter::get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track)
{
    Q_UNUSED(p_track)
    return QJsonObject();
}

} // namespace qobuz
