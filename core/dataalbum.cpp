/*
 * Copies the columns of one album row into typed fields, each under a JSON key spelled exactly
 * like its member. The getters in the header then serve these values.
 */
#include "core/dataalbum.h"

#include "core/recordjson.h"

using RecordJson::readBool;
using RecordJson::readInt;
using RecordJson::readString;

DataAlbum::DataAlbum(QObject *parent)
    : QObject(parent)
{
}

void DataAlbum::setData(const QJsonObject &p_json)
{
    readString(p_json, "album", album);
    readString(p_json, "album_art", album_art);
    // The album's number and the "id" text further down are separate keys with different types;
    // neither is derived from the other.
    readInt(p_json, "album_id", album_id);
    readString(p_json, "album_key", album_key);
    readString(p_json, "artist", artist);
    readString(p_json, "artist_key", artist_key);
    readString(p_json, "composer", composer);
    readInt(p_json, "composercnt", composercnt);
    readString(p_json, "data", data);
    readString(p_json, "duration", duration);
    readInt(p_json, "gener_song_cnt", gener_song_cnt);
    readString(p_json, "id", id);
    readBool(p_json, "isSelected", isSelected);
    readInt(p_json, "num_of_song", num_of_song);
    readInt(p_json, "num_of_tracks", num_of_tracks);
    readString(p_json, "title", title);
    readString(p_json, "track_id", track_id);
    // Read as a number, not as a flag like isSelected.
    readInt(p_json, "favorite", favorite);
}
