/*
 * Fills an artist entry from its JSON object; the numeric key is "_id", with the underscore, and
 * the member is spelled the same way.
 */
#include "core/dataartist.h"

#include "core/recordjson.h"

using RecordJson::readInt;
using RecordJson::readString;

DataArtist::DataArtist(QObject *parent)
    : QObject(parent)
{
}

void DataArtist::setData(const QJsonObject &p_json)
{
    readString(p_json, "artist", artist);
    readInt(p_json, "_id", _id);
    readInt(p_json, "number_of_albums", number_of_albums);
    readInt(p_json, "number_of_tracks", number_of_tracks);
    readString(p_json, "album_art", album_art);
}
