#include "bugs/procbugs_forouter.h"

#include "core/jsonutil.h"

namespace bugs {

namespace {

// The Bugs API sends some ids as numbers and some as decimal texts.
int readId(const QJsonObject &p_jsonObject, const QString &p_key)
{
    const int id = JsonUtil::getInt(p_jsonObject, p_key, 0);
    if (id != 0)
        return id;
    bool ok = false;
    const int fromText = JsonUtil::getString(p_jsonObject, p_key).toInt(&ok, 10);
    return ok ? fromText : 0;
}

} // namespace

int ProcBugs_forOuter::get_trackId(const QJsonObject &p_jsonObject)
{
    return readId(p_jsonObject, "track_id");
}

int ProcBugs_forOuter::get_videoId(const QJsonObject &p_jsonObject)
{
    return readId(p_jsonObject, "mv_id");
}

} // namespace bugs
