/*
 * Converts a podcast channel between its JSON object and typed fields, in both directions under
 * the same nine keys. A key added to setData must be added to getJsonData too, or it is lost on
 * the way back out.
 */
#include "core/data_pc_channel.h"

#include "core/recordjson.h"

using RecordJson::readBool;
using RecordJson::readString;

Data_PC_Channel::Data_PC_Channel(QObject *parent)
    : QObject(parent)
{
}

Data_PC_Channel::Data_PC_Channel(const QJsonObject &json, QObject *parent)
    : QObject(parent)
{
    setData(json);
}

void Data_PC_Channel::setData(const QJsonObject &p_json)
{
    readString(p_json, "artistName", artistName);
    readString(p_json, "collectionName", collectionName);
    readString(p_json, "feedUrl", feedUrl);
    readString(p_json, "artworkUrl100", artworkUrl100);
    readString(p_json, "artworkUrl600", artworkUrl600);
    readString(p_json, "collectionViewUrl", collectionViewUrl);
    // The search service sends a number, the device a string.
    const QJsonValue id = p_json.value(QLatin1String("collectionId"));
    // Text is taken as it stands and an absent key leaves the current id alone. Whatever else is
    // present, a JSON null included, goes through wholeNumberText.
    if (id.isString())
        collectionId = id.toString();
    else if (!id.isUndefined())
        collectionId = RecordJson::wholeNumberText(id);
    readBool(p_json, "isInit", isInit);
    readBool(p_json, "isSubScribe", isSubScribe);
}

QJsonObject Data_PC_Channel::getJsonData() const
{
    QJsonObject json;
    json.insert("artistName", artistName);
    json.insert("collectionName", collectionName);
    json.insert("feedUrl", feedUrl);
    json.insert("artworkUrl100", artworkUrl100);
    json.insert("artworkUrl600", artworkUrl600);
    json.insert("collectionViewUrl", collectionViewUrl);
    // Written as text even when it arrived as a number, so reading this object back takes the
    // string branch of setData.
    json.insert("collectionId", collectionId);
    json.insert("isInit", isInit);
    json.insert("isSubScribe", isSubScribe);
    return json;
}
