/*
 * Fills a genre entry from its JSON object; the genre's text comes under "name", its number under
 * "genre_id".
 */
#include "core/datamusicgenre.h"

#include "core/recordjson.h"

using RecordJson::readInt;
using RecordJson::readString;

DataMusicGenre::DataMusicGenre(QObject *parent)
    : QObject(parent)
{
}

void DataMusicGenre::setData(const QJsonObject &p_json)
{
    readInt(p_json, "genre_id", genre_id);
    readInt(p_json, "number_of_tracks", number_of_tracks);
    readString(p_json, "name", name);
    readString(p_json, "album_art", album_art);
}
