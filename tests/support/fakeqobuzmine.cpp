/*
 * Answers requests for a user's favourites and playlists from variables shared by the whole
 * process, so there is one set of data however many servers run. install() resets the playlists,
 * delays and statuses, fills the favourites and puts the handlers on the server; it has to come
 * before the setters, or it undoes them. Handlers read the state when a request arrives, so a
 * later setter shows in the next answer. Favourites and the playlist list pass through
 * mineSorted() and then minePage(), so offsets count in the sorted order. Deletes come in through
 * the fallback, as their ids are part of the path.
 */
#include "fakeqobuzmine.h"

#include "fakeqobuzcatalogue.h"

#include <QHash>

#include <algorithm>

namespace FakeQobuzMine {

namespace {

using FQC = FakeQobuzCatalogue::Kind;

// The defaults matter: a type without an entry in mineDelays reads as this struct's zero, so its
// answer is not held back.
struct MineDelay {
    int ms = 0;
    bool onlyByDate = false;
};

QHash<QString, QJsonArray> mineFavorites;
QHash<QString, MineDelay> mineDelays;
QList<OwnPlaylist> minePlaylists;
// Tells a list set to empty from one never set: after setPlaylists({}) the user has no playlists,
// while false means the generated ones.
bool minePlaylistsSet = false;
int mineDeleteItemsStatus = 200;
int mineDeletePlaylistStatus = 200;

// Whatever is neither "artists" nor "tracks" counts as albums, so an unknown type still yields
// items.
FQC mineKindOf(const QString &p_type)
{
    return p_type == "artists" ? FQC::Artist : p_type == "tracks" ? FQC::Track : FQC::Album;
}

// "title" wins where both fields exist. An item with neither gives an empty name and sorts first
// in ascending order.
QString mineNameOf(const QJsonValue &p_item)
{
    const QJsonObject item = p_item.toObject();
    return item.contains("title") ? item.value("title").toString() : item.value("name").toString();
}

bool mineByDate(const FakeHttpServer::Request &p_r)
{
    return p_r.query.queryItemValue("sort") == "updated_at";
}

// The items in the order asked for: the date added (newest first as held),
// or the name; "order" "asc" turns the date order round.
QJsonArray mineSorted(QJsonArray p_items, const FakeHttpServer::Request &p_r)
{
    // A missing "order" means descending, for names as well as dates.
    const bool ascending = p_r.query.queryItemValue("order") == "asc";
    QList<QJsonValue> values(p_items.begin(), p_items.end());
    if (mineByDate(p_r)) {
        if (ascending)
            std::reverse(values.begin(), values.end());
    } else {
        // Swapping the operands, instead of reversing an ascending result, keeps items of equal
        // name in their held order in both directions. The comparison is case-sensitive, so
        // "Zebra" comes before "apple".
        std::stable_sort(values.begin(), values.end(), [ascending](const QJsonValue &p_a, const QJsonValue &p_b) {
            return ascending ? mineNameOf(p_a) < mineNameOf(p_b) : mineNameOf(p_b) < mineNameOf(p_a);
        });
    }
    QJsonArray out;
    for (const QJsonValue &value : values)
        out.append(value);
    return out;
}

// {"offset", "limit", "total", "items"} of the part a request asks for.
QJsonObject minePage(const QJsonArray &p_items, const FakeHttpServer::Request &p_r)
{
    // A negative or unreadable offset becomes 0. A missing limit means 25, but an unreadable one
    // becomes 0 and gives an empty page.
    const int offset = qMax(0, p_r.query.queryItemValue("offset").toInt());
    const QString limitText = p_r.query.queryItemValue("limit");
    const int limit = limitText.isEmpty() ? 25 : qMax(0, limitText.toInt());
    QJsonArray part;
    // With 30 items, offset 25 and limit 25, i runs from 25 to 29 and the page holds five; "total"
    // stays 30. An offset past the end gives no items.
    for (int i = offset; i < qMin(p_items.size(), offset + limit); ++i)
        part.append(p_items.at(i));
    return QJsonObject{{"offset", offset}, {"limit", limit}, {"total", p_items.size()}, {"items", part}};
}

// Gives -1 for an unknown id, and the first match if an id is held twice.
int minePlaylistIndex(const QString &p_id)
{
    for (int i = 0; i < minePlaylists.size(); ++i) {
        if (minePlaylists.at(i).id == p_id)
            return i;
    }
    return -1;
}

// Takes a generated playlist as the base and overwrites what the own one defines. The base depends
// on the position, so its other fields change when an earlier playlist is deleted. The id goes out
// as a number: "9001" becomes 9001. p_index must be valid.
QJsonObject minePlaylistJson(int p_index)
{
    const OwnPlaylist &own = minePlaylists.at(p_index);
    QJsonObject playlist = FakeQobuzCatalogue::item(FQC::Playlist, p_index + 1);
    playlist.insert("id", own.id.toLongLong());
    playlist.insert("name", own.title);
    playlist.insert("tracks_count", own.tracks.size());
    return playlist;
}

FakeHttpServer::Reply mineFavoritesReply(const FakeHttpServer::Request &p_r)
{
    const QString type = p_r.query.queryItemValue("type");
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
        QJsonObject{{type, minePage(mineSorted(mineFavorites.value(type), p_r), p_r)}});
    const MineDelay delay = mineDelays.value(type);
    // After a delay of 500 set with onlyByDate, a request sorted by "updated_at" waits 500 ms and
    // one sorted by name answers at once.
    if (!delay.onlyByDate || mineByDate(p_r))
        reply.delayMs = delay.ms;
    return reply;
}

FakeHttpServer::Reply minePlaylistsReply(const FakeHttpServer::Request &p_r)
{
    QJsonArray items;
    if (minePlaylistsSet) {
        for (int i = 0; i < minePlaylists.size(); ++i)
            items.append(minePlaylistJson(i));
    } else {
        items = FakeQobuzCatalogue::items(FQC::Playlist, 1, 30);
    }
    FakeHttpServer::Reply reply =
        FakeHttpServer::Reply::json(QJsonObject{{"playlists", minePage(mineSorted(items, p_r), p_r)}});
    reply.delayMs = mineDelays.value("playlists").ms;
    return reply;
}

FakeHttpServer::Reply minePlaylistGetReply(const FakeHttpServer::Request &p_r)
{
    const int index = minePlaylistIndex(p_r.query.queryItemValue("playlist_id"));
    if (index < 0)
        return FakeQobuzCatalogue::playlistReply(p_r);
    // Tracks keep the playlist's order and are not sorted, because the delete addresses them by
    // position.
    QJsonArray tracks;
    for (int n : minePlaylists.at(index).tracks)
        tracks.append(FakeQobuzCatalogue::item(FQC::Track, n));
    QJsonObject playlist = minePlaylistJson(index);
    // "tracks" holds just the page asked for, while "tracks_count" still tells the full number.
    playlist.insert("tracks", minePage(tracks, p_r));
    return FakeHttpServer::Reply::json(playlist);
}

// DELETE ".../playlists/<id>/items/<positions>" and ".../playlists/<id>";
// anything else is the catalogue's.
FakeHttpServer::Reply mineFallback(const FakeHttpServer::Request &p_r)
{
    // For a path ending in "playlists/9001/items/0,2", at + 1 is the id, at + 2 is "items" and at
    // + 3 the positions.
    const QStringList parts = p_r.path.split('/');
    const int at = parts.indexOf("playlists");
    if (p_r.method != "DELETE" || !p_r.path.startsWith(FakeQobuz::path("/playlists/")) || at + 1 >= parts.size())
        return FakeQobuzCatalogue::fallbackReply(p_r);
    const int index = minePlaylistIndex(parts.at(at + 1));
    // The id is the last part, so the whole playlist goes. An unknown id is answered with success
    // as well.
    if (at + 1 == parts.size() - 1) {
        if (mineDeletePlaylistStatus != 200)
            return FakeHttpServer::Reply::withStatus(mineDeletePlaylistStatus);
        if (index >= 0)
            minePlaylists.removeAt(index);
        return FakeHttpServer::Reply::json(QJsonObject{{"status", "success"}});
    }
    if (at + 3 != parts.size() - 1 || parts.at(at + 2) != "items")
        return FakeQobuzCatalogue::fallbackReply(p_r);
    if (mineDeleteItemsStatus != 200)
        return FakeHttpServer::Reply::withStatus(mineDeleteItemsStatus);
    if (index >= 0) {
        QList<int> positions;
        for (const QString &text : parts.last().split(','))
            positions << text.toInt();
        // Highest position first, so a removal doesn't shift those still to come. From tracks {1,
        // 2, 3, 4}, "0,2" takes out 3 and then 1, leaving {2, 4}; the other way round it would
        // leave {2, 3}.
        std::sort(positions.begin(), positions.end(), std::greater<int>());
        QList<int> &tracks = minePlaylists[index].tracks;
        for (int position : positions) {
            // Positions outside the list are skipped, and the request still succeeds.
            if (position >= 0 && position < tracks.size())
                tracks.removeAt(position);
        }
    }
    return FakeHttpServer::Reply::json(QJsonObject());
}

} // namespace

void install(FakeQobuz &p_fake)
{
    mineDelays.clear();
    minePlaylists.clear();
    minePlaylistsSet = false;
    mineDeleteItemsStatus = 200;
    mineDeletePlaylistStatus = 200;
    // 30 is more than the default page of 25, so a client has to fetch a second page to see them
    // all.
    for (const QString type : {"albums", "artists", "tracks"})
        setFavorites(type, 30);
    FakeHttpServer &server = p_fake.server();
    server.route(FakeQobuz::path("/favorite/getUserFavorites"), &mineFavoritesReply);
    server.route(FakeQobuz::path("/playlist/getUserPlaylists"), &minePlaylistsReply);
    server.route(FakeQobuz::path("/playlist/get"), &minePlaylistGetReply);
    server.setFallback(&mineFallback);
}

void setFavorites(const QString &p_type, int p_count)
{
    setFavoriteItems(p_type, FakeQobuzCatalogue::items(mineKindOf(p_type), 1, p_count));
}

void setFavoriteItems(const QString &p_type, const QJsonArray &p_items)
{
    mineFavorites.insert(p_type, p_items);
}

void setDelay(const QString &p_type, int p_delayMs, bool p_onlyByDate)
{
    mineDelays.insert(p_type, MineDelay{p_delayMs, p_onlyByDate});
}

void setPlaylists(const QList<OwnPlaylist> &p_playlists)
{
    minePlaylists = p_playlists;
    minePlaylistsSet = true;
}

// An unknown playlist and an emptied one both give an empty list; hasPlaylist() tells them apart.
QList<int> tracksOf(const QString &p_playlistId)
{
    const int index = minePlaylistIndex(p_playlistId);
    return index < 0 ? QList<int>() : minePlaylists.at(index).tracks;
}

bool hasPlaylist(const QString &p_playlistId)
{
    return minePlaylistIndex(p_playlistId) >= 0;
}

void setDeleteItemsStatus(int p_status)
{
    mineDeleteItemsStatus = p_status;
}

void setDeletePlaylistStatus(int p_status)
{
    mineDeletePlaylistStatus = p_status;
}

// Leaves delays and delete statuses as they are, so it is meant to follow install().
void installSample()
{
    setFavorites("albums", 14);
    setFavorites("artists", 9);
    setFavorites("tracks", 12);
    setPlaylists({{"9001", "Morning coffee", {1, 2, 3, 4, 5, 6}},
                  {"9002", "Long drive", {7, 8, 9, 10, 11, 12, 13, 14}},
                  {"9003", "Late night", {15, 16, 17}}});
}

} // namespace FakeQobuzMine
