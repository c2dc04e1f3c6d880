#include "faketidalservice.h"

#include "faketidalaccount.h"
#include "faketidalcatalogue.h"
#include "fakedevicetidal.h"

#include <QColor>
#include <QStringList>

namespace {

const int SERVICE_LIST_TOTAL = 40;

QJsonObject serviceItem(const QString &p_kind, int p_position)
{
    if (p_kind == "albums")
        return tidalAlbumJson(p_position + 1);
    if (p_kind == "artists")
        return tidalArtistJson(p_position + 1);
    if (p_kind == "playlists")
        return tidalPlaylistJson(p_position + 1);
    if (p_kind == "videos")
        return tidalVideoJson(p_position + 1);
    return FakeTidal::track(p_position + 1);
}

// Lists by their last step: ".../albums", ".../tracks", ".../items"; the
// member's favourites and playlist items wrap each entry under "item".
QJsonObject serviceList(const QStringList &p_steps, const FakeHttpServer::Request &p_req)
{
    const QString kind = p_steps.last() == "items" ? QStringLiteral("tracks") : p_steps.last();
    const bool wrapped = p_steps.contains("favorites") || p_steps.last() == "items";
    const bool ownPlaylists = p_steps.size() == 3 && p_steps.at(0) == "users" && kind == "playlists";
    const int offset = p_req.query.queryItemValue("offset").toInt();
    const int limit = qMax(0, p_req.query.queryItemValue("limit").toInt());
    QJsonArray items;
    for (int i = offset; i < qMin(SERVICE_LIST_TOTAL, offset + limit); ++i) {
        QJsonObject item = serviceItem(kind, i);
        if (ownPlaylists) {
            item.insert("uuid", QStringLiteral("own-%1").arg(i + 1));
            item.insert("title", QStringLiteral("My playlist %1").arg(i + 1));
            item.insert("creator", QJsonObject{{"id", 7}});
        }
        items.append(wrapped ? QJsonObject{{"item", item}, {"created", "2026-01-01T00:00:00.000+0000"}} : item);
    }
    return FakeTidal::listReply(items, offset, limit, SERVICE_LIST_TOTAL);
}

FakeHttpServer::Reply serviceRecord(const QStringList &p_steps)
{
    const QString kind = p_steps.at(p_steps.size() - 2);
    const QString id = p_steps.last();
    if (kind == "albums")
        return FakeHttpServer::Reply::json(tidalAlbumJson(id.toInt()));
    if (kind == "artists")
        return FakeHttpServer::Reply::json(tidalArtistJson(id.toInt()));
    if (kind == "playlists") {
        QJsonObject playlist = tidalPlaylistJson(1);
        playlist.insert("uuid", id);
        return FakeHttpServer::Reply::json(playlist);
    }
    return FakeHttpServer::Reply::withStatus(404);
}

FakeHttpServer::Reply serviceApi(const QString &p_path, const FakeHttpServer::Request &p_req)
{
    const QStringList steps = p_path.split('/', Qt::SkipEmptyParts);
    if (steps.isEmpty())
        return FakeHttpServer::Reply::withStatus(404);
    const QString last = steps.last();
    if (last == "genres" && steps.size() == 1)
        return FakeHttpServer::Reply::json(
            tidalNamePathList({{"Pop", "pop"}, {"Rock", "rock"}, {"Jazz", "jazz"}, {"Classical", "classical"},
                               {"Electronic", "electronic"}, {"Hip-Hop", "hiphop"}}));
    if (last == "moods" && steps.size() == 1)
        return FakeHttpServer::Reply::json(
            tidalNamePathList({{"Relax", "relax"}, {"Party", "party"}, {"Workout", "workout"}, {"Focus", "focus"}}));
    if (last == "logout")
        return FakeHttpServer::Reply::json(QJsonObject());
    if (last == "ids")
        return FakeHttpServer::Reply::json(QJsonObject());
    if (last == "bio")
        return FakeHttpServer::Reply::json(QJsonObject{{"text", "An artist of the fake catalogue."}});
    if (last == "search") {
        QJsonObject found;
        for (const QString &kind : {"albums", "artists", "playlists", "tracks", "videos"})
            found.insert(kind, serviceList({kind}, p_req));
        return FakeHttpServer::Reply::json(found);
    }
    static const QStringList listKinds{"albums", "artists", "playlists", "tracks", "videos", "items"};
    if (listKinds.contains(last))
        return FakeHttpServer::Reply::json(serviceList(steps, p_req));
    if (steps.size() >= 2)
        return serviceRecord(steps);
    return FakeHttpServer::Reply::withStatus(404);
}

FakeHttpServer::Reply serviceCover(const QString &p_path)
{
    const uint hue = qHash(p_path) % 360;
    return FakeHttpServer::Reply::bytes(FakeTidal::coverPng(QColor::fromHsv(int(hue), 120, 200), 320), "image/png");
}

} // namespace

bool startTidalService(FakeTidal &p_tidal, const QHostAddress &p_address, quint16 p_port)
{
    if (!p_tidal.server().listen(p_address, p_port))
        return false;
    const QString api = FakeTidal::path(FakeTidal::Api2, "/");
    const QString search = FakeTidal::path(FakeTidal::Api, "/");
    const QString images = FakeTidal::path(FakeTidal::Image, "/");
    p_tidal.server().setFallback([api, search, images](const FakeHttpServer::Request &p_req) {
        if (p_req.path.startsWith(images))
            return serviceCover(p_req.path);
        if (p_req.path.startsWith(api))
            return serviceApi(p_req.path.mid(api.size()), p_req);
        if (p_req.path.startsWith(search))
            return serviceApi(p_req.path.mid(search.size()), p_req);
        return FakeHttpServer::Reply::withStatus(404);
    });
    return true;
}

void installTidalServiceSession(FakeDevice &p_device)
{
    setTidalSession(p_device, QJsonObject{{"authorization_token", "handrun-tidal-access"},
                                          {"refresh_token", "handrun-tidal-refresh"},
                                          {"country_code", "US"},
                                          {"highestSoundQuality", 3},
                                          {"sessionId", "handrun-tidal-session"},
                                          {"soundQuality", 3},
                                          {"userId", 7},
                                          {"user_id_name", "listener@example.invalid"}});
}
