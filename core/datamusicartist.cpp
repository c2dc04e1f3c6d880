/*
 * Fills a music artist entry from its JSON object; the id comes under "artist_id" and the cover
 * under "album_art".
 */
#include "core/datamusicartist.h"

#include "core/recordjson.h"

using RecordJson::readInt;
using RecordJson::readString;

DataMusicArtist::DataMusicArtist(QObject *parent)
    : QObject(parent)
{
}

void DataMusicArtist::setData(const QJsonObject &p_json)
{
    readInt(p_json, "artist_id", artist_id);
    readInt(p_json, "number_of_tracks", number_of_tracks);
    readString(p_json, "artist", artist);
    readString(p_json, "album_art", album_art);
}
