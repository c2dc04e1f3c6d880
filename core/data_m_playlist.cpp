/*
 * Turns one cloud playlist object into typed fields, a tag list and a track list, and builds from
 * them what a play request needs. setData fills everything; the per-track methods then work by
 * position. Each track is held twice, parsed in tracks and raw in tracksJson, and both lists must
 * keep the same order and length, because one index check serves both.
 */
#include "core/data_m_playlist.h"

#include "core/recordjson.h"

using RecordJson::readBool;
using RecordJson::readInt;
using RecordJson::readString;

namespace {

// A key of the first object of an array, or "" when the array is empty.
QString firstObjectString(const QJsonObject &p_json, const char *p_arrayKey, const char *p_key)
{
    // A missing key or a value that is not an array also ends up as an empty array here, and a
    // first element that is not an object yields "".
    const QJsonArray array = p_json.value(QLatin1String(p_arrayKey)).toArray();
    if (array.isEmpty())
        return QString();
    return array.first().toObject().value(QLatin1String(p_key)).toString();
}

} // namespace

Data_M_PlayList::Data_M_PlayList(QObject *parent)
    : QObject(parent)
{
}

void Data_M_PlayList::setData(const QJsonObject &p_json)
{
    jsonData = p_json;
    // Emptied first because a reply without tags or tracks skips the code that fills them, and a
    // reused record would go on showing the previous playlist's.
    tags.clear();
    tracks.clear();
    tracksJson = QJsonArray();

    readBool(p_json, "flagPlayListMy", flagPlayListMy);
    readString(p_json, "type", type);
    readString(p_json, "user_name", user_name);
    readString(p_json, "name", name);
    readString(p_json, "memo", memo);
    readString(p_json, "album_key", album_key);
    readInt(p_json, "id", id);
    readBool(p_json, "isFavorite", isFavorite);
    readBool(p_json, "isFavoriteTrack", isFavoriteTrack);
    readString(p_json, "share", share);
    readInt(p_json, "star", star);
    if (p_json.contains(QLatin1String("thumbnails")))
        thumbnails = p_json.value(QLatin1String("thumbnails")).toArray();

    const QString tagText = p_json.value(QLatin1String("tags")).toString();
    // "rock,,live" gives three tags, the middle one empty, and blanks around a comma stay. The
    // test for empty text matters: splitting "" this way would give one empty tag instead of none.
    if (!tagText.isEmpty())
        tags = tagText.split(QLatin1Char(','), Qt::KeepEmptyParts);

    if (p_json.contains(QLatin1String("tracks"))) {
        tracksJson = p_json.value(QLatin1String("tracks")).toArray();
        // One item is appended per element, even for an element that is not an object, so position
        // n means the same track in both lists.
        for (const QJsonValue &track : qAsConst(tracksJson))
            tracks.append(trackFromJson(track.toObject()));
    }
}

Data_M_PlayList::TrackItem Data_M_PlayList::trackFromJson(const QJsonObject &p_track)
{
    TrackItem item;
    readString(p_track, "album", item.album);
    readString(p_track, "title", item.title);
    item.artist = firstObjectString(p_track, "artists", "name");
    readString(p_track, "client_id", item.client_id);
    readInt(p_track, "id", item.id);
    bool favorite = false;
    readBool(p_track, "isFavorite", favorite);
    item.isFavorite = favorite ? 1 : 0;
    item.thumbnail = firstObjectString(p_track, "thumbnails", "url");
    readString(p_track, "url", item.url);
    readString(p_track, "mac_address", item.mac_address);
    return item;
}

QString Data_M_PlayList::getThumbnailUrl() const
{
    if (thumbnails.isEmpty())
        return QString();
    return thumbnails.first().toObject().value(QLatin1String("url")).toString();
}

QJsonObject Data_M_PlayList::getTrackJsonData(int p_index) const
{
    if (!indexValid(p_index))
        return QJsonObject();
    const TrackItem &track = tracks.at(p_index);
    // Same shape as a network-share entry; the device finds the file by the
    // MAC address of the device that holds it and the file's location there.
    return QJsonObject{
        {"ext", QString()},
        {"id", QString()},
        {"pw", QString()},
        {"smbParamPath", QString()},
        {"ip", track.mac_address},
        {"isFile", true},
        {"isServer", true},
        {"title", track.title},
        {"name", track.title},
        {"path", track.url},
        {"thumbnail", track.thumbnail},
    };
}

QJsonArray Data_M_PlayList::getTrackJsonArray(int p_index) const
{
    if (!indexValid(p_index))
        return QJsonArray();
    // Bounds are checked against tracks, which holds for tracksJson because setData fills both
    // together.
    return QJsonArray{tracksJson.at(p_index)};
}

void Data_M_PlayList::setTrackFavorite(int p_index, bool p_flagFavorite)
{
    // Changes the parsed item only; tracksJson and jsonData keep the mark as it was received.
    if (indexValid(p_index))
        tracks[p_index].isFavorite = p_flagFavorite ? 1 : 0;
}
