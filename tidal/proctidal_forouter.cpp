#include "tidal/proctidal_forouter.h"

#include "core/jsonutil.h"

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

} // namespace tidal
