/*
 * Copies TIDAL records to and from the program's own JSON objects, field by field. For each record
 * type one function reads the keys that its counterpart writes, so a new field has to go into both
 * under the same key. The artists of tracks and albums travel as two arrays, ids and names, which
 * small shared helpers read and write.
 */
#include "widget/tidalrowjson.h"

#include "core/jsonutil.h"

#include <QJsonArray>
#include <QVariant>

namespace tidal {
namespace RowJson {

namespace {

// Used for reading and writing, and by tracks and albums alike, so a changed key changes on both
// sides at once.
const QString kRowArtistIds = QStringLiteral("list_artist_id");
const QString kRowArtistNames = QStringLiteral("list_artist_name");

// Each element converted as a variant, so "12" reads 12 and anything that
// does not convert 0.
QList<int> readRowArtistIds(const QJsonObject &p_json)
{
    QList<int> out;
    // No element is skipped, even one that reads 0, so the id at position 1 still goes with the
    // name at position 1.
    for (const QVariant &v : JsonUtil::getJsonArray(p_json, kRowArtistIds).toVariantList())
        out.append(v.toInt());
    return out;
}

QStringList readRowArtistNames(const QJsonObject &p_json)
{
    QStringList out;
    // A number is turned into its digits, 7 into "7"; an element without a text form stays as an
    // empty string and holds its place.
    for (const QVariant &v : JsonUtil::getJsonArray(p_json, kRowArtistNames).toVariantList())
        out.append(v.toString());
    return out;
}

QJsonArray rowIdArray(const QList<int> &p_list)
{
    // Filled by hand, since QJsonArray has ready conversions for string and variant lists but none
    // for a list of int.
    QJsonArray out;
    for (int v : p_list)
        out.append(v);
    return out;
}

} // namespace

// Fields that the own form does not carry keep the values a new TrackItemData starts with.
TrackItemData trackData(const QJsonObject &p_json)
{
    TrackItemData data;
    data.image = JsonUtil::getString(p_json, "image");
    data.title = JsonUtil::getString(p_json, "title");
    data.albumName = JsonUtil::getString(p_json, "albumName");
    data.duration = JsonUtil::getInt(p_json, "duration");
    data.id = JsonUtil::getInt(p_json, "id");
    // A track's "id" is its own, so its album goes under a separate key; in albumData the album's
    // number is "id" itself.
    data.album_id = JsonUtil::getInt(p_json, "album_id");
    data.list_artist_id = readRowArtistIds(p_json);
    data.list_artist_name = readRowArtistNames(p_json);
    return data;
}

AlbumItemData albumData(const QJsonObject &p_json)
{
    AlbumItemData data;
    data.image = JsonUtil::getString(p_json, "image");
    data.title = JsonUtil::getString(p_json, "title");
    data.id = JsonUtil::getInt(p_json, "id");
    data.numberOfTracks = JsonUtil::getInt(p_json, "numberOfTracks");
    data.list_artist_id = readRowArtistIds(p_json);
    data.list_artist_name = readRowArtistNames(p_json);
    return data;
}

ArtistItemData artistData(const QJsonObject &p_json)
{
    ArtistItemData data;
    data.image = JsonUtil::getString(p_json, "image");
    // An artist has a "name" where the other records have a "title", so its object cannot stand in
    // for theirs.
    data.name = JsonUtil::getString(p_json, "name");
    data.id = JsonUtil::getInt(p_json, "id");
    return data;
}

PlaylistItemData playlistData(const QJsonObject &p_json)
{
    PlaylistItemData data;
    data.image = JsonUtil::getString(p_json, "image");
    data.title = JsonUtil::getString(p_json, "title");
    // A playlist is identified by this text, while tracks, albums and artists carry a numeric
    // "id".
    data.uuid = JsonUtil::getString(p_json, "uuid");
    data.creatorName = JsonUtil::getString(p_json, "creatorName");
    data.description = JsonUtil::getString(p_json, "description");
    data.numberOfTracks = JsonUtil::getInt(p_json, "numberOfTracks");
    data.flagCreatedByUser = JsonUtil::getBool(p_json, "flagCreatedByUser");
    return data;
}

QJsonObject trackJson(const TrackItemData &p_data)
{
    // The keys are written whatever their values: a track without artists gets two empty arrays.
    // The order of the pairs has no meaning, as QJsonObject finds its values by key.
    return QJsonObject{
        {"image", p_data.image},
        {"title", p_data.title},
        {"albumName", p_data.albumName},
        {"duration", p_data.duration},
        {"id", p_data.id},
        {"album_id", p_data.album_id},
        {kRowArtistIds, rowIdArray(p_data.list_artist_id)},
        {kRowArtistNames, QJsonArray::fromStringList(p_data.list_artist_name)},
    };
}

// For artists 5 and 9 the id array is [5, 9], which albumData reads back in the same order.
QJsonObject albumJson(const AlbumItemData &p_data)
{
    return QJsonObject{
        {"image", p_data.image},
        {"title", p_data.title},
        {"id", p_data.id},
        {"numberOfTracks", p_data.numberOfTracks},
        {kRowArtistIds, rowIdArray(p_data.list_artist_id)},
        {kRowArtistNames, QJsonArray::fromStringList(p_data.list_artist_name)},
    };
}

QJsonObject artistJson(const ArtistItemData &p_data)
{
    return QJsonObject{
        {"image", p_data.image},
        {"name", p_data.name},
        {"id", p_data.id},
    };
}

// Writes the seven keys playlistData reads; the creator is a single text, so the artist arrays are
// not used.
QJsonObject playlistJson(const PlaylistItemData &p_data)
{
    return QJsonObject{
        {"image", p_data.image},
        {"title", p_data.title},
        {"uuid", p_data.uuid},
        {"creatorName", p_data.creatorName},
        {"description", p_data.description},
        {"numberOfTracks", p_data.numberOfTracks},
        {"flagCreatedByUser", p_data.flagCreatedByUser},
    };
}

} // namespace RowJson
} // namespace tidal
