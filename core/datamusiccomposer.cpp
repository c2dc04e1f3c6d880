/*
 * Fills a composer entry from its JSON object; no numeric id is read, so the name identifies the
 * entry.
 */
#include "core/datamusiccomposer.h"

#include "core/recordjson.h"

using RecordJson::readInt;
using RecordJson::readString;

DataMusicComposer::DataMusicComposer(QObject *parent)
    : QObject(parent)
{
}

void DataMusicComposer::setData(const QJsonObject &p_json)
{
    readInt(p_json, "number_of_tracks", number_of_tracks);
    readString(p_json, "composer", composer);
    readString(p_json, "album_art", album_art);
}
