/*
 * Builds the requests for the remote lists, picks the usable items out of their replies and runs
 * the library reads. Nothing is sent here: a caller takes a filled CloudApi::Request, sends it
 * itself and hands the reply to recentAlbumsOf or playlistsOf. The library reads go through
 * MusicLibraryQuery::select, with their limits and offsets bound as values and raised to 0 when
 * negative. No position is kept between calls, so a caller that pages passes the number of rows it
 * already has as the offset.
 */
#include "music/musiclistsource.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "music/musiclibraryquery.h"

#include <QUrlQuery>

namespace MusicListSource {

namespace {

const QString LISTSOURCE_RECENT_ENDPOINT = QStringLiteral("music.playlist.get");

// The artist columns with their cover: the cover of one of the artist's
// albums. %1 is how the artist's id is named.
const QString LISTSOURCE_ARTISTS_SQL = QStringLiteral(
    "SELECT AI._id%1, AI.artist, AI.number_of_tracks,"
    " (SELECT _data FROM album_art WHERE album_id = M.album_id) AS album_art"
    " FROM artist_info AS AI INNER JOIN artists_albums_map AS M ON AI._id = M.artist_id"
    " GROUP BY AI._id ORDER BY %2 LIMIT ? OFFSET ?");

CloudApi::Request listSourceRequest(int p_id, const QString &p_path, const QUrlQuery &p_query,
                                    const QJsonObject &p_keys)
{
    // Shared by the four playlist requests, which differ in id, path, query and extra body keys.
    CloudApi::Request request;
    request.id = p_id;
    request.url = CloudApi::url(global.api_legacyV3_beta, p_path, p_query);
    request.body = CloudApi::deviceIdentity();
    // The extra keys go in after the device identity, so one of the same name would replace the
    // identity's value. An empty object leaves the identity alone.
    for (auto it = p_keys.begin(); it != p_keys.end(); ++it)
        request.body.insert(it.key(), it.value());
    return request;
}

QUrlQuery listSourcePage(int p_size)
{
    // The page is fixed at 0, so a larger list is asked for by a larger size, not by a second
    // request.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("size"), QString::number(p_size));
    return query;
}

} // namespace

CloudApi::Request recentAlbums()
{
    CloudApi::Request request;
    request.id = HTTP_RECENT_ALBUMS;
    request.url = DeviceApi::controlUrl(LISTSOURCE_RECENT_ENDPOINT);
    request.body = QJsonObject{{"name", "recent_lirk"}};
    return request;
}

bool recentAlbumsOf(const QJsonObject &p_reply, QJsonArray &p_albums)
{
    // p_albums is written only on success; on false it keeps what the caller had in it. Only the
    // presence of "status" is tested, not its value. An empty "mArr" still counts as a usable
    // reply and gives true with no albums.
    const QJsonValue data = p_reply.value(QStringLiteral("data"));
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains(QStringLiteral("status")) || !data.isObject()
        || !data.toObject().contains(QStringLiteral("mArr")))
        return false;
    p_albums = JsonUtil::getJsonArray(data.toObject(), QStringLiteral("mArr"));
    return true;
}

CloudApi::Request myPlaylistsForHome()
{
    return listSourceRequest(HTTP_MY_PLAYLISTS, QStringLiteral("/playlist"), listSourcePage(10), QJsonObject());
}

CloudApi::Request friendPlaylistsForHome()
{
    // The home names its page in the body, not in the query.
    return listSourceRequest(HTTP_FRIEND_PLAYLISTS, QStringLiteral("/playlist/friend"), QUrlQuery(),
                             QJsonObject{{"permission", "1"}, {"type", "music"}, {"page", 0}, {"size", 10}});
}

CloudApi::Request myPlaylistsForGrid()
{
    return listSourceRequest(HTTP_MY_PLAYLISTS, QStringLiteral("/playlist"), listSourcePage(50), QJsonObject());
}

CloudApi::Request friendPlaylistsForGrid()
{
    // Unlike the home's request, this one carries page and size in the query, and its body adds
    // only "permission".
    return listSourceRequest(HTTP_FRIEND_PLAYLISTS, QStringLiteral("/playlist/friend"), listSourcePage(50),
                             QJsonObject{{"permission", "1"}});
}

QJsonArray playlistsOf(const QJsonObject &p_reply, int &p_total)
{
    // p_total is the count the reply states, not the size of the array: a "totalcount" of 120 with
    // fifty entries gives 120 and fifty playlists. Both 0 and -1 return an empty array, so p_total
    // is what tells an empty list from an unusable reply.
    p_total = CloudApi::isPlaylistListReply(p_reply) ? JsonUtil::getInt(p_reply, QStringLiteral("totalcount")) : -1;
    if (p_total == 0 || p_total == -1)
        return QJsonArray();
    return JsonUtil::getJsonArray(p_reply, QStringLiteral("playlists"));
}

QJsonArray recentlyAddedAlbums(QObject *p_parent, int p_limit)
{
    // The outer join keeps albums that have no row in album_art; their cover is null.
    const QJsonArray rows = MusicLibraryQuery::select(
        p_parent,
        QStringLiteral("SELECT AI._id AS album_id, AI.album, AI.artist, AI.numsongs AS num_of_song,"
                       " AA._data AS album_art FROM album_info AS AI"
                       " LEFT OUTER JOIN album_art AS AA ON AI._id = AA.album_id"
                       " ORDER BY AI.date_added DESC LIMIT ?"),
        {qMax(0, p_limit)});
    QJsonArray albums;
    for (const QJsonValue &row : rows)
        albums.append(completedAlbumRow(row.toObject()));
    return albums;
}

QJsonArray artistsByName(QObject *p_parent, bool p_flagIdAsArtistId, int p_limit, int p_offset)
{
    // Both places are filled by one arg call: the first turns "AI._id" into "AI._id AS artist_id"
    // or leaves it bare, the second is the sort expression. Neither can be a bound value, as they
    // are part of the statement itself. The inner join drops artists without an album, and the
    // grouping folds an artist with three albums into one row.
    const QString sql = LISTSOURCE_ARTISTS_SQL.arg(p_flagIdAsArtistId ? QStringLiteral(" AS artist_id") : QString(),
                                                   QStringLiteral("AI.artist"));
    return MusicLibraryQuery::select(p_parent, sql, {qMax(0, p_limit), qMax(0, p_offset)});
}

QJsonArray randomArtists(QObject *p_parent, int p_limit)
{
    // The offset is fixed at 0 because the order is drawn anew at each read, so a second page
    // could repeat artists of the first.
    return MusicLibraryQuery::select(p_parent, LISTSOURCE_ARTISTS_SQL.arg(QString(), QStringLiteral("random()")),
                                     {qMax(0, p_limit), 0});
}

QJsonArray genres(QObject *p_parent, int p_limit, int p_offset)
{
    // The cover is looked up for the one track the grouping gives, once the
    // page of genres is chosen.
    return MusicLibraryQuery::select(
        p_parent,
        QStringLiteral("SELECT G.genre_id, G.audio_id, G.name, G.number_of_tracks,"
                       " (SELECT AA._data FROM album_art AS AA INNER JOIN audio AS VA ON AA.album_id = VA.album_id"
                       "  WHERE VA._id = CAST(G.audio_id AS INTEGER)) AS album_art"
                       " FROM (SELECT M.genre_id, M.audio_id, AG.name, count(0) AS number_of_tracks"
                       "  FROM audio_genres_map AS M INNER JOIN audio_genres AS AG ON M.genre_id = AG._id"
                       "  GROUP BY M.genre_id ORDER BY AG.name LIMIT ? OFFSET ?) AS G"
                       " ORDER BY G.name"),
        {qMax(0, p_limit), qMax(0, p_offset)});
}

QJsonArray composers(QObject *p_parent, int p_limit, int p_offset)
{
    // The composer's name is the key here: it groups the map's rows and finds the song count. The
    // bound values follow the order of the question marks, so the excluded name comes before limit
    // and offset. The comparison also drops rows whose composer is NULL.
    return MusicLibraryQuery::select(
        p_parent,
        QStringLiteral("SELECT CM.composer, (SELECT C.numsongs FROM composers AS C WHERE C.name = CM.composer)"
                       " AS number_of_tracks, CM.album_art FROM composer_albums_map_noid AS CM"
                       " WHERE CM.composer != ? GROUP BY CM.composer LIMIT ? OFFSET ?"),
        {QStringLiteral("<unknown>"), qMax(0, p_limit), qMax(0, p_offset)});
}

QJsonObject completedAlbumRow(QJsonObject p_row)
{
    // The row is a copy and keeps its own keys beside the added ones. Rows of recentlyAddedAlbums
    // have neither "path" nor "audio_id", so they gain only "title".
    p_row.insert(QStringLiteral("title"), p_row.value(QStringLiteral("album")));
    if (p_row.contains(QStringLiteral("path")))
        p_row.insert(QStringLiteral("data"), p_row.value(QStringLiteral("path")));
    // Inserting an undefined value removes the key from a QJsonObject, so without this test, and
    // the one for "path", a row that already has an "id" or "data" would lose it.
    if (p_row.contains(QStringLiteral("audio_id")))
        p_row.insert(QStringLiteral("id"), p_row.value(QStringLiteral("audio_id")));
    return p_row;
}

} // namespace MusicListSource
