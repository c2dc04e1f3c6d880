/*
 * Fills a cloud remote's flags, name and type from one list element, and keeps the element itself.
 */
#include "core/datacloud.h"

#include "core/recordjson.h"

using RecordJson::readBool;
using RecordJson::readInt;
using RecordJson::readString;

DataCloud::DataCloud(QObject *parent)
    : QObject(parent)
{
}

void DataCloud::setData(const QJsonObject &p_json)
{
    // Stored whole, so keys that are not parsed below still reach callers of getJsonData.
    jsonData = p_json;
    readBool(p_json, "isAlias", isAlias);
    readBool(p_json, "isCache", isCache);
    readBool(p_json, "isCrypt", isCrypt);
    readBool(p_json, "isDrawerPinned", isDrawerPinned);
    readBool(p_json, "isPinned", isPinned);
    readString(p_json, "name", name);
    readInt(p_json, "type", type);
    readString(p_json, "typeReadable", typeReadable);
}
