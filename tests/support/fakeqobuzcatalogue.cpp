#include "fakeqobuzcatalogue.h"

namespace FakeQobuzCatalogue {

namespace {

QString kindName(Kind p_kind)
{
    switch (p_kind) {
    case Kind::Album:
        return QStringLiteral("Album");
    case Kind::Artist:
        return QStringLiteral("Artist");
    case Kind::Playlist:
        return QStringLiteral("Playlist");
    case Kind::Track:
        break;
    }
    return QStringLiteral("Track");
}

QJsonObject fakeQobuzImage(const QString &p_name)
{
    return QJsonObject{{"large", p_name + "-large.png"}, {"small", p_name + "-small.png"},
                       {"thumbnail", p_name + "-thumb.png"}};
}

// An album with its tracks under "tracks"."items", as "/album/get" answers.
QJsonObject fakeQobuzAlbumWithTracks(const QString &p_albumId, int p_tracks)
{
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
    album.insert("tracks", QJsonObject{{"offset", 0}, {"limit", p_tracks}, {"total", p_tracks}, {"items", tracks}});
    return album;
}

} // namespace

QString albumId(int p_n)
{
    return QStringLiteral("%1").arg(p_n, 13, 10, QLatin1Char('0'));
}

QJsonObject item(Kind p_kind, int p_n)
{
    const QString title = kindName(p_kind) + QStringLiteral(" %1").arg(p_n);
    switch (p_kind) {
    case Kind::Album:
        return QJsonObject{{"id", albumId(p_n)}, {"title", title}, {"tracks_count", 10},
                           {"image", fakeQobuzImage(QStringLiteral("album%1").arg(p_n))},
                           {"artist", QJsonObject{{"id", 500 + p_n}, {"name", "Album artist"}, {"albums_count", 4}}}};
    case Kind::Artist:
        return QJsonObject{{"id", p_n}, {"name", title}, {"albums_count", 3},
                           {"image", QJsonObject{{"large", "al.png"}, {"medium", "am.png"}, {"small", "as.png"}}}};
    case Kind::Playlist:
        return QJsonObject{{"id", p_n}, {"name", title}, {"tracks_count", 12},
                           {"images300", QJsonArray{QStringLiteral("playlist%1.png").arg(p_n)}},
                           {"owner", QJsonObject{{"name", "Owner"}}}};
    case Kind::Track:
        break;
    }
    return QJsonObject{{"id", p_n}, {"title", title}, {"duration", 120 + p_n},
                       {"artist", QJsonObject{{"id", 700 + p_n}, {"name", "Track artist"}}},
                       {"album", QJsonObject{{"id", albumId(p_n)}, {"title", "Own album"},
                                             {"image", fakeQobuzImage("own")}}}};
}

QJsonArray items(Kind p_kind, int p_first, int p_count)
{
    QJsonArray out;
    for (int n = p_first; n < p_first + p_count; ++n)
        out.append(item(p_kind, n));
    return out;
}

QJsonObject page(Kind p_kind, int p_total, const FakeHttpServer::Request &p_request)
{
    const int offset = qMax(0, p_request.query.queryItemValue("offset").toInt());
    const QString limitText = p_request.query.queryItemValue("limit");
    const int limit = limitText.isEmpty() ? 25 : qMax(0, limitText.toInt());
    const int count = qBound(0, p_total - offset, limit);
    return QJsonObject{
        {"offset", offset}, {"limit", limit}, {"total", p_total}, {"items", items(p_kind, offset + 1, count)}};
}

void routeList(FakeQobuz &p_fake, const QString &p_path, Kind p_kind, const QString &p_listKey, int p_total)
{
    p_fake.server().route(FakeQobuz::path(p_path), [p_kind, p_listKey, p_total](const FakeHttpServer::Request &p_r) {
        const QJsonObject list = page(p_kind, p_total, p_r);
        return FakeHttpServer::Reply::json(p_listKey.isEmpty() ? list : QJsonObject{{p_listKey, list}});
    });
}

void setStatus(FakeQobuz &p_fake, const QString &p_path, int p_status)
{
    p_fake.server().route(FakeQobuz::path(p_path), FakeHttpServer::Reply::withStatus(p_status));
}

void install(FakeQobuz &p_fake, int p_userId, int p_albumTracks)
{
    const QString user = QStringLiteral("/users/%1").arg(p_userId);
    routeList(p_fake, "/album/getFeatured", Kind::Album, "albums", 30);
    routeList(p_fake, "/playlist/getFeatured", Kind::Playlist, "playlists", 30);
    routeList(p_fake, "/artist/getSimilarArtists", Kind::Artist, "artists", 30);
    routeList(p_fake, "/featured/new/tracks", Kind::Track, QString(), 30);
    routeList(p_fake, "/track/search", Kind::Track, "tracks", 30);
    routeList(p_fake, "/artist/search", Kind::Artist, "artists", 30);
    routeList(p_fake, "/album/search", Kind::Album, "albums", 30);
    routeList(p_fake, "/playlist/search", Kind::Playlist, "playlists", 30);
    routeList(p_fake, "/playlist/getUserPlaylists", Kind::Playlist, "playlists", 30);
    FakeHttpServer &server = p_fake.server();
    server.route(FakeQobuz::path("/favorite/getUserFavorites"), [](const FakeHttpServer::Request &p_r) {
        const QString type = p_r.query.queryItemValue("type");
        const Kind kind = type == "artists" ? Kind::Artist : type == "tracks" ? Kind::Track : Kind::Album;
        return FakeHttpServer::Reply::json(QJsonObject{{type, page(kind, 30, p_r)}});
    });
    server.route(FakeQobuz::path("/artist/get"), [](const FakeHttpServer::Request &p_r) {
        const QString extra = p_r.query.queryItemValue("extra");
        if (extra == "tracks_appears_on")
            return FakeHttpServer::Reply::json(QJsonObject{{extra, page(Kind::Track, 40, p_r)}});
        if (extra == "albums_with_last_release")
            return FakeHttpServer::Reply::json(QJsonObject{{"album_last_release", item(Kind::Album, 99)},
                                                           {"albums_without_last_release", page(Kind::Album, 30, p_r)}});
        QJsonObject artist = item(Kind::Artist, p_r.query.queryItemValue("artist_id").toInt());
        artist.insert("biography", QJsonObject{{"content", "Biography"}});
        return FakeHttpServer::Reply::json(artist);
    });
    server.route(FakeQobuz::path("/album/get"), [p_albumTracks](const FakeHttpServer::Request &p_r) {
        return FakeHttpServer::Reply::json(fakeQobuzAlbumWithTracks(p_r.query.queryItemValue("album_id"), p_albumTracks));
    });
    server.route(FakeQobuz::path("/playlist/get"), [](const FakeHttpServer::Request &p_r) {
        QJsonObject playlist = item(Kind::Playlist, p_r.query.queryItemValue("playlist_id").toInt());
        playlist.insert("tracks", page(Kind::Track, 12, p_r));
        return FakeHttpServer::Reply::json(playlist);
    });
    server.route(FakeQobuz::path(user + "/favorites/ids"),
                 FakeHttpServer::Reply::json(QJsonObject{{"TRACK", QJsonArray{1, 2, 3}}}));
    for (const QString kind : {"playlists", "videos"}) {
        server.route(FakeQobuz::path(user + "/favorites/" + kind), [kind](const FakeHttpServer::Request &p_r) {
            QJsonObject list = page(kind == "playlists" ? Kind::Playlist : Kind::Track, 30, p_r);
            QJsonArray wrapped;
            for (const QJsonValue &value : list.value("items").toArray())
                wrapped.append(QJsonObject{{"item", value}});
            list.insert("items", wrapped);
            return FakeHttpServer::Reply::json(list);
        });
    }
    // Changes: any path not routed above answers 200 {}; item paths with
    // ids ("/albums/<id>/tracks", "/playlists/<id>/items") answer lists.
    server.setFallback([](const FakeHttpServer::Request &p_r) {
        const QStringList parts = p_r.path.split('/');
        if (p_r.method == "GET" && parts.size() >= 2 && parts.last() == "tracks" && parts.contains("albums"))
            return FakeHttpServer::Reply::json(QJsonObject{{"items", items(Kind::Track, 1, 3)}});
        if (p_r.method == "GET" && parts.last() == "items" && parts.contains("playlists")) {
            QJsonArray wrapped;
            for (const QJsonValue &value : page(Kind::Track, 120, p_r).value("items").toArray())
                wrapped.append(QJsonObject{{"item", value}});
            return FakeHttpServer::Reply::json(QJsonObject{{"items", wrapped}});
        }
        if (p_r.method == "GET" && parts.size() >= 2 && parts.at(parts.size() - 2) == "albums")
            return FakeHttpServer::Reply::json(item(Kind::Album, 1));
        return FakeHttpServer::Reply::json(QJsonObject());
    });
}

} // namespace FakeQobuzCatalogue
