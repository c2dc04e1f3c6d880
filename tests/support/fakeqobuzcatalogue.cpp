/*
 * Builds catalogue replies from item numbers instead of stored data, and keeps the few settable
 * answers in variables of this namespace. install() clears the delays, totals and favourites and
 * then adds the routes; handlers that use those settings read them on each request, so they are to
 * be set after install(). Paged lists come from page(), which cuts the range asked for and has
 * items() build it through item(). The settings belong to the process, not to one FakeQobuz, so
 * two fakes in one program share them.
 */
#include "fakeqobuzcatalogue.h"

#include "fakeqobuzmine.h"

#include <QSet>

namespace FakeQobuzCatalogue {

namespace {

// Unlike the three settings below, this one survives install(), so a base set earlier stays in
// force.
QString fakeQobuzImageBase;
QHash<QString, int> fakeQobuzDelays;
QHash<QString, int> fakeQobuzTotals;
QSet<QString> fakeQobuzFavorites;

int fakeQobuzTotal(const QString &p_list, int p_default)
{
    return fakeQobuzTotals.value(p_list, p_default);
}

FakeHttpServer::Reply fakeQobuzDelayed(const QString &p_path, FakeHttpServer::Reply p_reply)
{
    p_reply.delayMs = fakeQobuzDelays.value(p_path, 0);
    return p_reply;
}

// The values of a request: its form body for a POST, else its query.
QUrlQuery fakeQobuzValues(const FakeHttpServer::Request &p_r)
{
    return p_r.method == "POST" ? p_r.form() : p_r.query;
}

// The type is part of the key because ids repeat across kinds: "artist:1" and "playlist:1" are
// separate favourites.
QString fakeQobuzFavoriteKey(const QString &p_type, const QString &p_id)
{
    return p_type + QLatin1Char(':') + p_id;
}

QString kindName(Kind p_kind)
{
    switch (p_kind) {
    case Kind::Album:
        return QStringLiteral("Album");
    case Kind::Artist:
        return QStringLiteral("Artist");
    case Kind::Playlist:
        return QStringLiteral("Playlist");
    // Track leaves the switch and is handled by the return after it, so the function returns a
    // value on every path. With no default label, a compiler can warn when a new Kind is not
    // listed.
    case Kind::Track:
        break;
    }
    return QStringLiteral("Track");
}

QJsonObject fakeQobuzImage(const QString &p_name)
{
    const QString name = fakeQobuzImageBase + p_name;
    return QJsonObject{{"large", name + "-large.png"}, {"small", name + "-small.png"},
                       {"thumbnail", name + "-thumb.png"}};
}

// An album with its tracks under "tracks"."items", as "/album/get" answers.
QJsonObject fakeQobuzAlbumWithTracks(const QString &p_albumId, int p_tracks)
{
    // Item 1 serves as the template for any album asked for: only the id follows the request,
    // while the title stays "Album 1".
    QJsonObject album = item(Kind::Album, 1);
    album.insert("id", p_albumId);
    album.insert("composer", QJsonObject{{"id", 90}, {"name", "Album composer"}});
    album.insert("qobuz_id", 4242);
    QJsonArray tracks;
    for (int n = 1; n <= p_tracks; ++n) {
        // The tracks of an album name neither it nor, here, their artist.
        QJsonObject track = item(Kind::Track, n);
        track.remove("artist");
        track.remove("album");
        tracks.append(track);
    }
    // The tracks are not paged: the limit equals the total, so the client sees one complete page.
    album.insert("tracks", QJsonObject{{"offset", 0}, {"limit", p_tracks}, {"total", p_tracks}, {"items", tracks}});
    return album;
}

} // namespace

QString albumId(int p_n)
{
    // Pads with zeros to 13 characters in base 10, so albumId(7) is "0000000000007".
    return QStringLiteral("%1").arg(p_n, 13, 10, QLatin1Char('0'));
}

QJsonObject item(Kind p_kind, int p_n)
{
    const QString title = kindName(p_kind) + QStringLiteral(" %1").arg(p_n);
    switch (p_kind) {
    case Kind::Album:
        // Artist ids inside albums start above 500 and those inside tracks above 700, so a test
        // can tell them from the item's own number: album 2 has artist 502, track 2 has artist
        // 702.
        return QJsonObject{{"id", albumId(p_n)}, {"title", title}, {"tracks_count", 10},
                           {"image", fakeQobuzImage(QStringLiteral("album%1").arg(p_n))},
                           {"artist", QJsonObject{{"id", 500 + p_n}, {"name", "Album artist"}, {"albums_count", 4}}}};
    case Kind::Artist:
        return QJsonObject{{"id", p_n}, {"name", title}, {"albums_count", 3},
                           {"image", QJsonObject{{"large", fakeQobuzImageBase + "al.png"},
                                                 {"medium", fakeQobuzImageBase + "am.png"},
                                                 {"small", fakeQobuzImageBase + "as.png"}}}};
    case Kind::Playlist:
        // Playlists hold their pictures as an array under "images300", not as the "image" object
        // of albums and artists.
        return QJsonObject{{"id", p_n}, {"name", title}, {"tracks_count", 12},
                           {"images300", QJsonArray{fakeQobuzImageBase + QStringLiteral("playlist%1.png").arg(p_n)}},
                           {"owner", QJsonObject{{"name", "Owner"}}}};
    case Kind::Track:
        break;
    }
    // Reached for Kind::Track. Track 3 lasts 123 seconds and belongs to the album with the id
    // albumId(3).
    return QJsonObject{{"id", p_n}, {"title", title}, {"duration", 120 + p_n},
                       {"artist", QJsonObject{{"id", 700 + p_n}, {"name", "Track artist"}}},
                       {"album", QJsonObject{{"id", albumId(p_n)}, {"title", "Own album"},
                                             {"image", fakeQobuzImage("own")}}}};
}

QJsonArray items(Kind p_kind, int p_first, int p_count)
{
    QJsonArray out;
    // A count of zero or less gives an empty array.
    for (int n = p_first; n < p_first + p_count; ++n)
        out.append(item(p_kind, n));
    return out;
}

QJsonObject page(Kind p_kind, int p_total, const FakeHttpServer::Request &p_request)
{
    // A missing or unreadable offset reads as 0, and a negative one is raised to 0.
    const int offset = qMax(0, p_request.query.queryItemValue("offset").toInt());
    const QString limitText = p_request.query.queryItemValue("limit");
    // Only a missing or empty limit means 25; an explicit "0" asks for no items, and text that is
    // not a number counts as 0 too.
    const int limit = limitText.isEmpty() ? 25 : qMax(0, limitText.toInt());
    // With a total of 30 and a limit of 25, offset 25 leaves 5 items; offset 40 gives -10, which
    // is raised to 0, so a page past the end is empty.
    const int count = qBound(0, p_total - offset, limit);
    // Offsets count from 0 and items from 1, so offset 25 begins with item 26. "total" stays the
    // full length whatever the page holds.
    return QJsonObject{
        {"offset", offset}, {"limit", limit}, {"total", p_total}, {"items", items(p_kind, offset + 1, count)}};
}

void routeList(FakeQobuz &p_fake, const QString &p_path, Kind p_kind, const QString &p_listKey, int p_total)
{
    // The captures are copies, so the route keeps working after the caller's arguments are gone.
    // The total is fixed here: setTotal() and setDelay() have no effect on lists added this way.
    p_fake.server().route(FakeQobuz::path(p_path), [p_kind, p_listKey, p_total](const FakeHttpServer::Request &p_r) {
        const QJsonObject list = page(p_kind, p_total, p_r);
        return FakeHttpServer::Reply::json(p_listKey.isEmpty() ? list : QJsonObject{{p_listKey, list}});
    });
}

void setDelay(const QString &p_path, int p_delayMs)
{
    fakeQobuzDelays.insert(p_path, p_delayMs);
}

void setTotal(const QString &p_list, int p_total)
{
    fakeQobuzTotals.insert(p_list, p_total);
}

void setFavorite(const QString &p_type, const QString &p_id, bool p_flagFavorite)
{
    if (p_flagFavorite)
        fakeQobuzFavorites.insert(fakeQobuzFavoriteKey(p_type, p_id));
    else
        fakeQobuzFavorites.remove(fakeQobuzFavoriteKey(p_type, p_id));
}

bool isFavorite(const QString &p_type, const QString &p_id)
{
    return fakeQobuzFavorites.contains(fakeQobuzFavoriteKey(p_type, p_id));
}

void setImageBase(const QString &p_base)
{
    fakeQobuzImageBase = p_base;
}

void routeFeatured(FakeQobuz &p_fake, const QString &p_path, Kind p_kind, const QString &p_listKey,
                   const QHash<QString, int> &p_totalsByType, int p_delayMs)
{
    // The totals are copied into the handler, so later changes to the caller's hash do not show;
    // route the path again to change them. The delay is this route's own and does not come from
    // setDelay().
    p_fake.server().route(FakeQobuz::path(p_path), [=](const FakeHttpServer::Request &p_r) {
        const int total = p_totalsByType.value(p_r.query.queryItemValue("type"), 0);
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{{p_listKey, page(p_kind, total, p_r)}});
        reply.delayMs = p_delayMs;
        return reply;
    });
}

void setStatus(FakeQobuz &p_fake, const QString &p_path, int p_status)
{
    // This replaces the handler of the path, so its normal answer comes back only when the path is
    // routed again, for example by install().
    p_fake.server().route(FakeQobuz::path(p_path), FakeHttpServer::Reply::withStatus(p_status));
}

void install(FakeQobuz &p_fake, int p_userId, int p_albumTracks)
{
    // Clearing first keeps settings of an earlier test out of this one. It also means that
    // setDelay(), setTotal() and setFavorite() calls made before install() are lost.
    fakeQobuzDelays.clear();
    fakeQobuzTotals.clear();
    fakeQobuzFavorites.clear();
    const QString user = QStringLiteral("/users/%1").arg(p_userId);
    routeList(p_fake, "/album/getFeatured", Kind::Album, "albums", 30);
    routeList(p_fake, "/playlist/getFeatured", Kind::Playlist, "playlists", 30);
    routeList(p_fake, "/featured/new/tracks", Kind::Track, QString(), 30);
    routeList(p_fake, "/featured/top/tracks", Kind::Track, QString(), 30);
    routeList(p_fake, "/featured/new/albums", Kind::Album, "albums", 30);
    routeList(p_fake, "/featured/top/albums", Kind::Album, "albums", 30);
    routeList(p_fake, "/track/search", Kind::Track, "tracks", 30);
    routeList(p_fake, "/artist/search", Kind::Artist, "artists", 30);
    routeList(p_fake, "/album/search", Kind::Album, "albums", 30);
    routeList(p_fake, "/playlist/search", Kind::Playlist, "playlists", 30);
    FakeHttpServer &server = p_fake.server();
    // One path serves three kinds of reply, chosen by "extra": the tracks the artist appears on,
    // the albums with the latest one apart, or, for any other value or none, the artist itself.
    server.route(FakeQobuz::path("/artist/get"), [](const FakeHttpServer::Request &p_r) {
        const QString extra = p_r.query.queryItemValue("extra");
        const int artistId = p_r.query.queryItemValue("artist_id").toInt();
        QJsonObject reply;
        if (extra == "tracks_appears_on") {
            reply = QJsonObject{{extra, page(Kind::Track, fakeQobuzTotal(extra, 40), p_r)}};
        } else if (extra == "albums_with_last_release") {
            // Number 99 lies beyond the default 30 of the other albums, so the latest release does
            // not turn up among them as well. Its title names the artist asked for, which shows
            // whose reply this is.
            QJsonObject latest = item(Kind::Album, 99);
            latest.insert("title", QStringLiteral("Latest of %1").arg(artistId));
            const QString others = QStringLiteral("albums_without_last_release");
            reply = QJsonObject{{"album_last_release", latest},
                                {others, page(Kind::Album, fakeQobuzTotal(others, 30), p_r)}};
        } else {
            // The item is built from the requested id, so artist 7 comes back as "Artist 7" with
            // id 7; a missing id reads as 0.
            reply = item(Kind::Artist, artistId);
            reply.insert("biography", QJsonObject{{"content", "Biography"}});
        }
        return fakeQobuzDelayed("/artist/get", FakeHttpServer::Reply::json(reply));
    });
    server.route(FakeQobuz::path("/artist/getSimilarArtists"), [](const FakeHttpServer::Request &p_r) {
        const QString path = QStringLiteral("/artist/getSimilarArtists");
        return fakeQobuzDelayed(
            path, FakeHttpServer::Reply::json(QJsonObject{{"artists", page(Kind::Artist, fakeQobuzTotal(path, 30), p_r)}}));
    });
    // The number of tracks is fixed when install() runs and is not governed by setTotal(); only
    // the delay can be changed later.
    server.route(FakeQobuz::path("/album/get"), [p_albumTracks](const FakeHttpServer::Request &p_r) {
        return fakeQobuzDelayed("/album/get", FakeHttpServer::Reply::json(fakeQobuzAlbumWithTracks(
                                                  p_r.query.queryItemValue("album_id"), p_albumTracks)));
    });
    server.route(FakeQobuz::path("/playlist/get"), &playlistReply);
    server.route(FakeQobuz::path("/favorite/status"), [](const FakeHttpServer::Request &p_r) {
        const bool flag = isFavorite(p_r.query.queryItemValue("type"), p_r.query.queryItemValue("item_id"));
        return fakeQobuzDelayed("/favorite/status", FakeHttpServer::Reply::json(QJsonObject{{"status", flag}}));
    });
    server.route(FakeQobuz::path("/favorite/toggle"), [](const FakeHttpServer::Request &p_r) {
        // The values may come in the form body of a POST or in the query of another method, so the
        // toggle works either way.
        const QString type = fakeQobuzValues(p_r).queryItemValue("type");
        const QString id = fakeQobuzValues(p_r).queryItemValue("item_id");
        // The state is flipped before the reply is built, and the reply reads it again, so
        // "status" is the new state: a first toggle answers true, a second false.
        setFavorite(type, id, !isFavorite(type, id));
        return fakeQobuzDelayed("/favorite/toggle",
                                FakeHttpServer::Reply::json(QJsonObject{{"status", isFavorite(type, id)}}));
    });
    server.route(FakeQobuz::path("/playlist/subscribe"), [](const FakeHttpServer::Request &p_r) {
        const QString id = fakeQobuzValues(p_r).queryItemValue("playlist_id");
        // Only a POST changes anything, and it only adds: repeating it leaves the playlist
        // subscribed, and to end the subscription a test calls setFavorite() with false. The
        // status below is read after the insert, so a POST answers "success".
        if (p_r.method == "POST")
            setFavorite("playlist", id, true);
        const QString status = isFavorite("playlist", id) ? QStringLiteral("success") : QStringLiteral("error");
        return fakeQobuzDelayed("/playlist/subscribe", FakeHttpServer::Reply::json(QJsonObject{{"status", status}}));
    });
    server.route(FakeQobuz::path(user + "/favorites/ids"),
                 FakeHttpServer::Reply::json(QJsonObject{{"TRACK", QJsonArray{1, 2, 3}}}));
    for (const QString kind : {"playlists", "videos"}) {
        // The kind is captured by value, as the loop variable does not outlive its pass.
        server.route(FakeQobuz::path(user + "/favorites/" + kind), [kind](const FakeHttpServer::Request &p_r) {
            // Videos are stood in for by track objects. The list is built as a plain page first,
            // so offset, limit and total stay right while the items are rewrapped.
            QJsonObject list = page(kind == "playlists" ? Kind::Playlist : Kind::Track, 30, p_r);
            QJsonArray wrapped;
            // Entries of these two lists sit one level down, as {"item": {...}}, unlike those of
            // the catalogue lists.
            for (const QJsonValue &value : list.value("items").toArray())
                wrapped.append(QJsonObject{{"item", value}});
            list.insert("items", wrapped);
            return FakeHttpServer::Reply::json(list);
        });
    }
    // Changes: any path not routed above answers 200 {}; item paths with
    // ids ("/albums/<id>/tracks", "/playlists/<id>/items") answer lists.
    server.setFallback(&fallbackReply);
    FakeQobuzMine::install(p_fake);
}

FakeHttpServer::Reply playlistReply(const FakeHttpServer::Request &p_r)
{
    const QString path = QStringLiteral("/playlist/get");
    QJsonObject playlist = item(Kind::Playlist, p_r.query.queryItemValue("playlist_id").toInt());
    // The tracks are paged by the offset and limit of the request, so a playlist made longer with
    // setTotal() must be fetched in several pages: 60 tracks at a limit of 25 take three.
    playlist.insert("tracks", page(Kind::Track, fakeQobuzTotal(path, 12), p_r));
    return fakeQobuzDelayed(path, FakeHttpServer::Reply::json(playlist));
}

FakeHttpServer::Reply fallbackReply(const FakeHttpServer::Request &p_r)
{
    // The path is matched from its end, so the API prefix needs no handling:
    // "/api.json/0.2/albums/5/tracks" ends in "albums", "5", "tracks". split() returns at least
    // one part, which keeps last() valid.
    const QStringList parts = p_r.path.split('/');
    if (p_r.method == "GET" && parts.size() >= 2 && parts.last() == "tracks" && parts.contains("albums"))
        return FakeHttpServer::Reply::json(QJsonObject{{"items", items(Kind::Track, 1, 3)}});
    // The list is cut from 120 tracks by the request's offset and limit, so offset 100 with limit
    // 50 gives 20 items. The reply carries the items alone, so a client learns of the end from a
    // short or empty page.
    if (p_r.method == "GET" && parts.last() == "items" && parts.contains("playlists")) {
        QJsonArray wrapped;
        for (const QJsonValue &value : page(Kind::Track, 120, p_r).value("items").toArray())
            wrapped.append(QJsonObject{{"item", value}});
        return FakeHttpServer::Reply::json(QJsonObject{{"items", wrapped}});
    }
    // This matches an album's own path, where the id comes last and "albums" just before it. A
    // path ending in "/tracks" does not fit, as the id is then the part before last.
    if (p_r.method == "GET" && parts.size() >= 2 && parts.at(parts.size() - 2) == "albums") {
        QJsonObject album = item(Kind::Album, parts.last().toLongLong());
        // The number is used only to build the item; the id is put back as the exact text asked
        // for. An id that is not a number gives "Album 0" but keeps its text.
        album.insert("id", parts.last());
        // The delay is stored under "/albums" for all albums read this way, not under the path of
        // a single one.
        return fakeQobuzDelayed("/albums", FakeHttpServer::Reply::json(album));
    }
    // Changes such as POST or DELETE end here, and so does a GET that fits none of the shapes
    // above; a mistyped path therefore shows up as an empty object, not as an error status.
    return FakeHttpServer::Reply::json(QJsonObject());
}

} // namespace FakeQobuzCatalogue
