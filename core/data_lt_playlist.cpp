/*
 * Copies a playlist record from JSON into typed fields and keeps the whole object beside them.
 * setData() can run again on the same instance, and what a missing key does then differs between
 * fields.
 */
#include "core/data_lt_playlist.h"

#include "core/recordjson.h"

#include <QJsonArray>

using RecordJson::readInt;
using RecordJson::readString;

Data_LT_PlayList::Data_LT_PlayList(QObject *parent)
    : QObject(parent)
{
}

void Data_LT_PlayList::setData(const QJsonObject &p_json)
{
    jsonData = p_json;
    readInt(p_json, "no", no);
    readString(p_json, "username", username);
    readString(p_json, "title", title);
    readString(p_json, "coverimg", coverimg);
    readString(p_json, "memo", memo);
    readString(p_json, "type", type);
    readString(p_json, "toshare", toshare);
    readInt(p_json, "isdefault", isdefault);
    readInt(p_json, "totalcount", totalcount);
    // Without the key the earlier tags stay. With it the list is rebuilt, and a value that is not
    // an array leaves it empty.
    if (p_json.contains(QLatin1String("tags"))) {
        tags.clear();
        const QJsonArray array = p_json.value(QLatin1String("tags")).toArray();
        for (const QJsonValue &tag : array)
            tags.append(tag.toString());
    }
    // The cloud omits these when unset, so they reset on every call.
    star = p_json.value(QLatin1String("star")).toInt(0);
    // A value that is not JSON text also reads as "0".
    favorites = p_json.value(QLatin1String("favorites")).toString(QStringLiteral("0"));
}
