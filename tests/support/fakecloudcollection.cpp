/*
 * Serves playlists, hearts and stars, and remembers changes in the FakeCloud's state().
 * servePlaylistDetail stores a playlist's first heart and star values; the routes of
 * servePlaylistChanges overwrite them, and the detail route lays the stored values over the given
 * playlist, so a change shows in the next detail reply. The list routes answer from the data given
 * when they were installed and are not touched by changes. Handlers that use the state keep a
 * pointer to the FakeCloud, which must outlive them.
 */
#include "fakecloudcollection.h"

#include "fakecloudmember.h"

#include <QStringList>

#include <functional>

namespace {

using CollectionReply = FakeHttpServer::Reply;
using CollectionRequest = FakeHttpServer::Request;

// The total is given separately and may be larger than the number of playlists sent. A p_playlists
// that is not an array leaves the "playlists" key out of the reply.
FakeHttpServer::Handler collectionList(const QJsonValue &p_playlists, int p_total)
{
    return [p_playlists, p_total](const CollectionRequest &) {
        QJsonObject reply{{"totalcount", p_total}};
        if (p_playlists.isArray())
            reply.insert("playlists", p_playlists);
        return CollectionReply::json(reply);
    };
}

// The sample member's lists; a member signed up since holds none yet.
FakeHttpServer::Handler ownLists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total)
{
    return FakeCloudMember::forMembers(p_cloud, p_token, collectionList(p_playlists, p_total),
                                       collectionList(QJsonArray(), 0));
}

// Playlist number as text, to an object with "isFavorite" and "star".
const QString COLLECTION_PLAYLISTS = QStringLiteral("collectionPlaylists");
// Track id as text, to true or false.
const QString COLLECTION_TRACK_FAVORITES = QStringLiteral("collectionTrackFavorites");
// One flag for the whole cloud; while it is true, the change routes refuse.
const QString COLLECTION_REFUSE = QStringLiteral("collectionRefuse");

// Writes p_value under p_key of the state's object p_table.
void storeCollectionValue(FakeCloud *p_cloud, const QString &p_table, const QString &p_key, const QJsonValue &p_value)
{
    // toObject gives a copy, so the changed table has to be put back into the state. A table that
    // is missing reads as an empty object, which makes the first write create it.
    QJsonObject table = p_cloud->state().value(p_table).toObject();
    table.insert(p_key, p_value);
    p_cloud->state().insert(p_table, table);
}

// Sets one key of one playlist, copying out and writing back two levels. The playlist's other keys
// survive, so storing a star keeps the heart.
void storeCollectionPlaylist(FakeCloud *p_cloud, const QString &p_no, const QString &p_key, const QJsonValue &p_value)
{
    QJsonObject playlists = p_cloud->state().value(COLLECTION_PLAYLISTS).toObject();
    QJsonObject playlist = playlists.value(p_no).toObject();
    playlist.insert(p_key, p_value);
    playlists.insert(p_no, playlist);
    p_cloud->state().insert(COLLECTION_PLAYLISTS, playlists);
}

// A change the cloud stores with p_store, or refuses with p_failure.
FakeHttpServer::Handler collectionChange(FakeCloud *p_cloud, const QJsonObject &p_success, const QJsonObject &p_failure,
                                         int p_delayMs, std::function<void(const CollectionRequest &)> p_store)
{
    return [=](const CollectionRequest &p_request) {
        // Read per request, so setRefuseChanges also takes effect on routes installed before it.
        const bool flagRefused = p_cloud->state().value(COLLECTION_REFUSE).toBool();
        if (!flagRefused)
            p_store(p_request);
        // Success and refusal are both sent without a status of their own and differ in the body
        // alone; the delay applies to both.
        CollectionReply reply = CollectionReply::json(flagRefused ? p_failure : p_success);
        reply.delayMs = p_delayMs;
        return reply;
    };
}

} // namespace

namespace FakeCloudCollection {

void servePlaylistDetail(FakeCloud &p_cloud, const QString &p_token, int p_playlistNo, const QJsonObject &p_playlist,
                         bool p_flagFriend, int p_delayMs)
{
    FakeCloud *cloud = &p_cloud;
    const QString no = QString::number(p_playlistNo);
    // Starts the stored values from the given playlist, where a missing key counts as false or 0.
    // Serving the same number again therefore resets earlier changes to its heart and stars.
    storeCollectionPlaylist(cloud, no, "isFavorite", p_playlist.value("isFavorite").toBool());
    storeCollectionPlaylist(cloud, no, "star", p_playlist.value("star").toInt());
    const QString path = p_flagFriend ? "/playlist/friend/" + no : "/playlist/" + no;
    p_cloud.route(FakeCloud::LegacyV3, path,
                  FakeCloud::bearerOnly(p_token, [cloud, no, p_playlist, p_delayMs](const CollectionRequest &) {
                      // Works on a copy, so the given playlist stays as it was for the next
                      // request.
                      QJsonObject playlist = p_playlist;
                      const QJsonObject stored = cloud->state().value(COLLECTION_PLAYLISTS).toObject().value(no).toObject();
                      // Stored values win: a playlist given with star 3 and then rated 5 is
                      // answered with 5. Keys that are not stored, such as a title, come from the
                      // given playlist.
                      for (auto it = stored.begin(); it != stored.end(); ++it)
                          playlist.insert(it.key(), it.value());
                      CollectionReply reply = CollectionReply::json(QJsonObject{{"playlist", playlist}});
                      reply.delayMs = p_delayMs;
                      return reply;
                  }));
}

// Can be called before or after servePlaylistDetail, but a later detail call sets the stored
// values back to its own playlist's.
void servePlaylistChanges(FakeCloud &p_cloud, const QString &p_token, int p_playlistNo, int p_delayMs)
{
    FakeCloud *cloud = &p_cloud;
    const QString no = QString::number(p_playlistNo);
    const QJsonObject statusOk{{"status", "ok"}};
    const QJsonObject statusFail{{"status", "fail"}};
    p_cloud.route(FakeCloud::LegacyV3, "/playlist/" + no + "/favorite",
                  FakeCloud::bearerOnly(p_token, collectionChange(cloud, statusOk, statusFail, p_delayMs,
                                                                  [cloud, no](const CollectionRequest &p_request) {
                                                                      // The playlist number comes from the path here, and
                                                                      // the body carries just the new heart value.
                                                                      storeCollectionPlaylist(
                                                                          cloud, no, "isFavorite",
                                                                          p_request.json().value("favorite").toBool());
                                                                  })));
    // This path holds no number, so one route serves the stars of whichever playlist the body
    // names, not just p_playlistNo.
    p_cloud.route(FakeCloud::LegacyV3, "/playlist/star",
                  FakeCloud::bearerOnly(p_token, collectionChange(cloud, statusOk, statusFail, p_delayMs,
                                                                  [cloud](const CollectionRequest &p_request) {
                                                                      const QJsonObject body = p_request.json();
                                                                      // The id must arrive as a JSON string such as "12"
                                                                      // to match the key that QString::number makes;
                                                                      // toString reads a JSON number as empty text.
                                                                      storeCollectionPlaylist(
                                                                          cloud, body.value("id").toString(), "star",
                                                                          body.value("star").toInt());
                                                                  })));
    // One handler serves both the add and the delete path: the body's "favorite" decides what is
    // stored, not the path. Tracks with ids 101 and 102 and "favorite" true set the keys "101" and
    // "102" to true.
    const FakeHttpServer::Handler trackChange = FakeCloud::bearerOnly(
        p_token, collectionChange(cloud, QJsonObject{{"result", "success"}}, QJsonObject{{"result", "fail"}}, p_delayMs,
                                  [cloud](const CollectionRequest &p_request) {
                                      const QJsonObject body = p_request.json();
                                      for (const QJsonValue &track : body.value("tracks").toArray())
                                          storeCollectionValue(cloud, COLLECTION_TRACK_FAVORITES,
                                                               QString::number(track.toObject().value("id").toInt()),
                                                               body.value("favorite").toBool());
                                  }));
    p_cloud.route(FakeCloud::LegacyV3, "/track/favorite/add", trackChange);
    p_cloud.route(FakeCloud::LegacyV3, "/track/favorite/delete", trackChange);
}

// Stays in force until it is set again, for playlists and tracks alike.
void setRefuseChanges(FakeCloud &p_cloud, bool p_flagRefuse)
{
    p_cloud.state().insert(COLLECTION_REFUSE, p_flagRefuse);
}

// Gives an empty object for a playlist with nothing stored. The cloud is taken as non-const
// because state() is a non-const method.
QJsonObject storedPlaylist(FakeCloud &p_cloud, int p_playlistNo)
{
    return p_cloud.state().value(COLLECTION_PLAYLISTS).toObject().value(QString::number(p_playlistNo)).toObject();
}

// False both for a track that was unhearted and for one that no request has named.
bool isTrackFavorite(FakeCloud &p_cloud, int p_trackId)
{
    return p_cloud.state().value(COLLECTION_TRACK_FAVORITES).toObject().value(QString::number(p_trackId)).toBool();
}

void serveFavoriteTracks(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_tracks)
{
    // A new member has hearted nothing yet.
    const FakeHttpServer::Handler none = [](const CollectionRequest &) {
        return CollectionReply::json(
            QJsonObject{{"playlist", QJsonObject{{"id", 0}, {"totalcount", 0}, {"tracks", QJsonArray()}}}});
    };
    p_cloud.route(FakeCloud::LegacyV3Beta, "/playlist/0",
                  FakeCloudMember::forMembers(p_cloud, p_token, [p_tracks](const CollectionRequest &p_request) {
                      // Pages count from 0 here, unlike the Bugs lists, which count from 1. A
                      // missing size reads as 0 and gives an empty slice.
                      const int page = p_request.query.queryItemValue("page").toInt();
                      const int size = p_request.query.queryItemValue("size").toInt();
                      QJsonArray slice;
                      // With 45 tracks and size 20, page 2 runs from index 40 to 44, since the end
                      // is capped at 45; a page beyond that is empty.
                      for (int i = page * size; i < qMin(p_tracks.size(), (page + 1) * size); i++)
                          slice.append(p_tracks.at(i));
                      // The count covers the whole list, not the slice, so a client can tell how
                      // many tracks remain.
                      return CollectionReply::json(QJsonObject{
                          {"playlist", QJsonObject{{"id", 0}, {"totalcount", p_tracks.size()}, {"tracks", slice}}}});
                  }, none));
}

void serveMyPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total)
{
    // The same base and path as FakeCloudAddPlaylist::serveMusicPlaylists, so both functions claim
    // one route.
    p_cloud.route(FakeCloud::LegacyV3, "/playlist", ownLists(p_cloud, p_token, p_playlists, p_total));
}

void serveFriendPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total)
{
    p_cloud.route(FakeCloud::LegacyV3Beta, "/playlist/friend", ownLists(p_cloud, p_token, p_playlists, p_total));
}

void serveMyPlaylistsBeta(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total)
{
    // The path of serveMyPlaylists under the beta base; the prefix keeps the two routes apart, so
    // each can hold its own lists.
    p_cloud.route(FakeCloud::LegacyV3Beta, "/playlist", ownLists(p_cloud, p_token, p_playlists, p_total));
}

QJsonArray makeTracks(int p_count, const QStringList &p_paths, const QString &p_macAddress, const QString &p_coverBase)
{
    QJsonArray tracks;
    for (int n = 1; n <= p_count; n++) {
        // The first tracks take the given paths and the rest get made-up ones: with two paths and
        // three tracks, the third is "/mnt/cloud/3.flac". Paths beyond p_count are ignored.
        const QString url = n <= p_paths.size() ? p_paths.at(n - 1) : QStringLiteral("/mnt/cloud/%1.flac").arg(n);
        // Without a cover base the track still has "thumbnails", as an empty array.
        const QJsonArray thumbnails = p_coverBase.isEmpty()
                                          ? QJsonArray()
                                          : QJsonArray{QJsonObject{{"url", QStringLiteral("%1/%2.png").arg(p_coverBase).arg(n)}}};
        // Ids start at 101, while "client_id" is the plain number as text. Stars run 1 to 5 and
        // then 0, so track 6 has none and track 7 has one.
        tracks.append(QJsonObject{{"id", 100 + n},
                                  {"title", QStringLiteral("Cloud %1").arg(n)},
                                  {"url", url},
                                  {"mac_address", p_macAddress},
                                  {"client_id", QString::number(n)},
                                  {"star", n % 6},
                                  {"thumbnails", thumbnails}});
    }
    return tracks;
}

} // namespace FakeCloudCollection
