#include "qobuz/procqobuz_forouter.h"

#include "core/jsonutil.h"

namespace qobuz {

ProcQobuz_forOuter::ProcQobuz_forOuter(QObject *parent)
    : QObject(parent)
{
}

int ProcQobuz_forOuter::get_trackId(const QJsonObject &p_jsonObject)
{
    return JsonUtil::getInt(p_jsonObject, "id", 0);
}

} // namespace qobuz
