/*
 * Builds music data for the fake cloud from the device's generated library and installs the routes
 * that answer with it. Track objects come from libraryTracks and playlist objects are completed by
 * withMusicKeys; servePlaylists then serves each playlist singly, while installCollection serves
 * the lists, the favourite tracks and the hearts. Album hearts live in the cloud's state, written
 * by one route and read by another. An entry needs its "id" before servePlaylists and its "type"
 * before installCollection, since these pick the route and the list.
 */
#include "fakecloudmusicsamples.h"

#include "fakecloudaddplaylist.h"
#include "fakecloudcollection.h"
#include "fakecloudmember.h"
#include "fakecloudtrackfavorite.h"
#include "fakecloudtube.h"

namespace FakeCloudMusicSamples {

namespace {

using Reply = FakeHttpServer::Reply;
using Request = FakeHttpServer::Request;

const QString KEY_ALBUM_FAVORITES = QStringLiteral("musicAlbumFavorites");
const QJsonObject SUCCESS{{"result", "success"}};

// Both routes work on one state object, album key to bool. The handlers read it at each request,
// so a heart stored by a create shows in the next "isfavorite".
void installAlbumFavorites(FakeCloud &p_cloud, const QString &p_token)
{
    FakeCloud *cloud = &p_cloud;
    p_cloud.route(FakeCloud::LegacyV3Beta, "/album/isfavorite",
                  FakeCloud::bearerOnly(p_token, [cloud](const Request &p_request) {
                      const QString key = p_request.json().value("album_key").toString();
                      // An album never stored, or a state without the key, falls through the empty
                      // defaults to false, so nothing has to be seeded.
                      const bool favorite = cloud->state().value(KEY_ALBUM_FAVORITES).toObject().value(key).toBool();
                      return Reply::json(QJsonObject{{"favorite", favorite}});
                  }));
    // The album page keeps its heart as a playlist of type "album".
    p_cloud.route(FakeCloud::LegacyV3Beta, "/playlist/create",
                  FakeCloud::bearerOnly(p_token, [cloud](const Request &p_request) {
                      const QJsonObject playlist = p_request.json().value("playlist").toObject();
                      // The refusal comes before the state is touched, so another type of playlist
                      // or a missing album key leaves the hearts as they were.
                      if (playlist.value("type").toString() != QLatin1String("album")
                          || playlist.value("album_key").toString().isEmpty())
                          return Reply::json(QJsonObject{{"status", "fail"}, {"message", "not an album"}});
                      // value() gives a copy; without the insert below the change would be lost.
                      QJsonObject favorites = cloud->state().value(KEY_ALBUM_FAVORITES).toObject();
                      // A cleared heart is stored as false, not removed; the read above gives
                      // false either way.
                      favorites.insert(playlist.value("album_key").toString(), playlist.value("isFavorite").toBool());
                      cloud->state().insert(KEY_ALBUM_FAVORITES, favorites);
                      return Reply::json(QJsonObject{{"status", "ok"}});
                  }));
}

} // namespace

// Works on a copy and keeps the LirkTube keys. For example {"no": 7, "title": "Mix"} gains "id" 7,
// "name" "Mix" and "share" "1"; a "name" already there stays, while "id", "user_name" and "share"
// are overwritten.
QJsonObject withMusicKeys(const QJsonObject &p_playlist, const QString &p_cover)
{
    QJsonObject playlist = p_playlist;
    playlist.insert("id", p_playlist.value("no").toInt());
    if (!playlist.contains("name"))
        playlist.insert("name", p_playlist.value("title"));
    playlist.insert("user_name", p_playlist.value("username"));
    // The default stands in for a missing "toshare" and also for one that is not text.
    playlist.insert("share", p_playlist.value("toshare").toString(QStringLiteral("1")));
    if (!p_cover.isEmpty())
        playlist.insert("thumbnails", QJsonArray{QJsonObject{{"url", p_cover}}});
    return playlist;
}

// Track numbers count from 1, so p_firstTrack must be at least 1. The list ends at the library's
// last track and can be shorter than p_count: with 100 tracks, 10 asked from 96 on gives 5.
QJsonArray libraryTracks(FakeCloud &p_cloud, const MediaDbSpec &p_spec, const QString &p_deviceId, int p_firstTrack,
                         int p_count)
{
    QJsonArray tracks;
    // At least 1, because both are divisors of the modulo below.
    const int albums = qMax(1, p_spec.albums);
    const int artists = qMax(1, p_spec.artists);
    for (int i = p_firstTrack; i < p_firstTrack + p_count && i <= p_spec.tracks; ++i) {
        // The generator's pattern: track i lies on album ((i-1) % albums)+1.
        const int album = (i - 1) % albums + 1;
        // With 10 albums and 4 artists, track 27 lies on album 26 % 10 + 1 = 7, by artist 6 % 4 +
        // 1 = 3.
        const int artist = (album - 1) % artists + 1;
        const QString title = MediaDbGenerator::trackTitle(i);
        // Title, album and artist names come from the generator, so they match the library's own.
        // Track 27 on album 7 gets id 5027, star 27 % 6 = 3 and picture "cover3" (7 % 4).
        tracks.append(QJsonObject{
            {"id", 5000 + i},
            {"title", title},
            {"album", MediaDbGenerator::albumName(album)},
            {"artists", QJsonArray{QJsonObject{{"name", MediaDbGenerator::artistName(artist)}}}},
            {"url", QStringLiteral("/storage/music/%1/%2.flac").arg(MediaDbGenerator::albumName(album), title)},
            {"mac_address", p_deviceId},
            {"client_id", QString::number(i)},
            {"thumbnails",
             QJsonArray{QJsonObject{{"url", FakeCloudTube::thumbnail(p_cloud, QStringLiteral("cover%1").arg(album % 4))}}}},
            {"star", i % 6},
            {"isFavorite", false},
            {"type", "music"}});
    }
    return tracks;
}

// Registers routes per playlist, so every entry needs its own "id"; p_tracksOf is called once per
// entry, here and not at request time.
void servePlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists, bool p_flagFriend,
                    const std::function<QJsonArray(const QJsonObject &)> &p_tracksOf)
{
    for (const QJsonValue &value : p_playlists) {
        QJsonObject playlist = value.toObject();
        const QJsonArray tracks = p_tracksOf(playlist);
        playlist.insert("tracks", tracks);
        // Taken from the tracks just attached, replacing a count the entry may have had.
        playlist.insert("totalcount", tracks.size());
        // Reads the music key "id", not "no": an entry that has not been through withMusicKeys
        // would be served as number 0.
        const int no = playlist.value("id").toInt();
        FakeCloudCollection::servePlaylistDetail(p_cloud, p_token, no, playlist, p_flagFriend);
        // A friend's playlist takes the member's heart too; tracks are added to own ones only.
        FakeCloudCollection::servePlaylistChanges(p_cloud, p_token, no);
        if (p_flagFriend)
            continue;
        FakeCloudAddPlaylist::serveChange(p_cloud, FakeCloud::LegacyV3, QStringLiteral("/playlist/%1/track/add").arg(no),
                                          p_token, SUCCESS);
    }
}

// The single playlists are not served here; servePlaylists has to be called for them, with the
// same lists.
void installCollection(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_favoriteTracks,
                       const QJsonArray &p_myLists, int p_friendNo, const QJsonArray &p_friendLists)
{
    FakeCloudCollection::serveFavoriteTracks(p_cloud, p_token, p_favoriteTracks);
    // The music home's list holds the music playlists only.
    QJsonArray music;
    for (const QJsonValue &playlist : p_myLists)
        if (playlist.toObject().value("type").toString() == QLatin1String("music"))
            music.append(playlist);
    FakeCloudCollection::serveMyPlaylistsBeta(p_cloud, p_token, music, music.size());
    FakeCloudMember::serveMyPlaylists(p_cloud, p_token, p_myLists);
    FakeCloudMember::serveFriendPlaylists(p_cloud, p_token, p_friendNo, p_friendLists);
    // After the playlists' changes: a row's heart is kept by its file, on both bases.
    FakeCloudTrackFavorite::install(p_cloud, p_token, FakeCloud::LegacyV3);
    FakeCloudTrackFavorite::install(p_cloud, p_token, FakeCloud::LegacyV3Beta);
    // Seeds the hearts, or a track in the favourites list would still be answered as no favourite.
    // Once is enough for both bases, as they share the state.
    for (const QJsonValue &track : p_favoriteTracks)
        FakeCloudTrackFavorite::setFavorite(p_cloud, track.toObject().value("url").toString(), true);
    // This takes "/playlist/create" on the beta base for album hearts; the one below is on the v3
    // base, so the two stand side by side.
    installAlbumFavorites(p_cloud, p_token);
    // New playlists and added tracks are taken (not kept), as the adders need.
    FakeCloudAddPlaylist::serveChange(p_cloud, FakeCloud::LegacyV3, "/playlist/create", p_token, SUCCESS);
    FakeCloudAddPlaylist::serveChange(p_cloud, FakeCloud::LegacyModBeta, "/playlist/new", p_token, SUCCESS);
    FakeCloudAddPlaylist::serveChange(p_cloud, FakeCloud::LegacyModBeta, "/playlist/track/insert", p_token, SUCCESS);
    FakeCloudAddPlaylist::serveThumbnailUpload(p_cloud, p_token);
}

} // namespace FakeCloudMusicSamples
