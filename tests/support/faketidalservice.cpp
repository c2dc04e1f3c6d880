/*
 * Runs the fake TIDAL as a whole service for hand runs, with a web login, a token endpoint, a
 * catalogue, favourites and covers. The login and token paths get handlers of their own; the
 * fallback sorts other requests by prefix into images, favourites and catalogue. Catalogue answers
 * are computed from the steps of the path and keep nothing between requests. What does change is
 * the favourites and the refresh tokens, held in objects that the handlers share and that last as
 * long as those handlers.
 */
#include "faketidalservice.h"

#include "faketidalaccount.h"
#include "faketidalcatalogue.h"
#include "fakedevicetidal.h"
#include "fakeweblogin.h"

#include <QColor>
#include <QSet>
#include <QStringList>

#include <memory>

namespace {

// Also the number of favourites of each kind at the start, so the lists and the favourite ids
// agree.
const int SERVICE_LIST_TOTAL = 40;
// As the catalogue's records give them ("numberOfTracks").
const int SERVICE_ALBUM_TRACKS = 10;
const int SERVICE_PLAYLIST_TRACKS = 20;
const int SERVICE_USER = 7;
// Stands in the session given to the device and in the set of tokens the desk accepts from the
// start; the two must match for that session to be refreshed.
const char *const SERVICE_DEVICE_REFRESH = "handrun-tidal-refresh";

// Turns a position counted from 0 into an id counted from 1. An unknown kind gives a track.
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
// The kind of item a list's last step names: an artist's "toptracks" are
// tracks, its "related" artists.
QString serviceListKind(const QString &p_last)
{
    if (p_last == "items" || p_last == "toptracks")
        return QStringLiteral("tracks");
    if (p_last == "related")
        return QStringLiteral("artists");
    return p_last;
}

// An album or a playlist holds as many tracks as its record says; the
// tracks of an album are asked for without paging and come whole.
int serviceListTotal(const QStringList &p_steps)
{
    // Matches "albums/3/tracks" by its three steps; a longer path such as
    // "users/7/favorites/tracks" gets the general total.
    if (p_steps.size() == 3 && p_steps.at(0) == "albums" && p_steps.last() == "tracks")
        return SERVICE_ALBUM_TRACKS;
    if (p_steps.size() == 3 && p_steps.at(0) == "playlists" && p_steps.last() == "items")
        return SERVICE_PLAYLIST_TRACKS;
    return SERVICE_LIST_TOTAL;
}

// A track of album p_albumId at p_position, with that album in it.
QJsonObject serviceAlbumTrack(int p_albumId, int p_position)
{
    const QJsonObject album = tidalAlbumJson(p_albumId);
    // The id joins album and position: the first track of album 3 is 301, titled "Album 3 track
    // 1". Ids stay distinct between albums as long as an album has no more than 100 tracks.
    QJsonObject track = FakeTidal::track(p_albumId * 100 + p_position + 1,
                                         QStringLiteral("%1 track %2").arg(album.value("title").toString()).arg(p_position + 1));
    track.insert("trackNumber", p_position + 1);
    // Replaces the album that FakeTidal::track() derives from the track id, which for track 301
    // would be album 1301.
    track.insert("album", QJsonObject{{"id", p_albumId}, {"title", album.value("title")}, {"cover", album.value("cover")}});
    return track;
}

// Builds one page of a list, taking its kind, length and entry form from the steps of the path.
// The steps must not be empty.
QJsonObject serviceList(const QStringList &p_steps, const FakeHttpServer::Request &p_req)
{
    const QString kind = serviceListKind(p_steps.last());
    const bool wrapped = p_steps.contains("favorites") || p_steps.last() == "items";
    // "users/7/playlists" has three steps, while the favourite playlists at
    // "users/7/favorites/playlists" have four and keep their catalogue uuids.
    const bool ownPlaylists = p_steps.size() == 3 && p_steps.at(0) == "users" && kind == "playlists";
    const bool albumTracks = p_steps.size() == 3 && p_steps.at(0) == "albums" && kind == "tracks";
    const int total = serviceListTotal(p_steps);
    const int offset = p_req.query.queryItemValue("offset").toInt();
    // Without a limit the whole list is the page, so "albums/3/tracks" gives its ten tracks at
    // once. A negative limit counts as 0 and gives an empty page.
    const int limit = p_req.query.hasQueryItem("limit") ? qMax(0, p_req.query.queryItemValue("limit").toInt()) : total;
    QJsonArray items;
    for (int i = offset; i < qMin(total, offset + limit); ++i) {
        QJsonObject item = albumTracks ? serviceAlbumTrack(p_steps.at(1).toInt(), i) : serviceItem(kind, i);
        // Gives the member's playlists uuids and an owner of their own, so they are not taken for
        // the catalogue playlists with the same numbers.
        if (ownPlaylists) {
            item.insert("uuid", QStringLiteral("own-%1").arg(i + 1));
            item.insert("title", QStringLiteral("My playlist %1").arg(i + 1));
            item.insert("creator", QJsonObject{{"id", 7}});
        }
        items.append(wrapped ? QJsonObject{{"item", item}, {"created", "2026-01-01T00:00:00.000+0000"}} : item);
    }
    return FakeTidal::listReply(items, offset, limit, total);
}

FakeHttpServer::Reply serviceRecord(const QStringList &p_steps)
{
    // Reads the kind from the step before the id, as in "artists/5", so the path needs at least
    // two steps; serviceApi() checks that.
    const QString kind = p_steps.at(p_steps.size() - 2);
    const QString id = p_steps.last();
    if (kind == "albums")
        return FakeHttpServer::Reply::json(tidalAlbumJson(id.toInt()));
    if (kind == "artists")
        return FakeHttpServer::Reply::json(tidalArtistJson(id.toInt()));
    if (kind == "playlists") {
        // A uuid carries no number to build from, so any uuid gets the record of playlist 1 under
        // its own uuid, titled "Playlist 1".
        QJsonObject playlist = tidalPlaylistJson(1);
        playlist.insert("uuid", id);
        return FakeHttpServer::Reply::json(playlist);
    }
    return FakeHttpServer::Reply::withStatus(404);
}

// Chooses the answer by the last step of the path, without looking at the method. The named
// endpoints come first, then the lists, and what is left is taken as a record id.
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
    if (last == "bio")
        return FakeHttpServer::Reply::json(QJsonObject{{"text", "An artist of the fake catalogue."}});
    if (last == "search") {
        QJsonObject found;
        // Each kind is passed as a path of one step, so the results have the general total of 40
        // and are not wrapped. The request's "offset" and "limit" apply to each kind alike.
        for (const QString &kind : {"albums", "artists", "playlists", "tracks", "videos"})
            found.insert(kind, serviceList({kind}, p_req));
        return FakeHttpServer::Reply::json(found);
    }
    if (last == "sessions" && steps.size() == 1)
        return FakeHttpServer::Reply::json(
            QJsonObject{{"sessionId", "handrun-tidal-session"}, {"countryCode", "US"}, {"userId", SERVICE_USER}});
    if (last == "subscription" && steps.size() == 3 && steps.at(0) == "users")
        return FakeHttpServer::Reply::json(
            QJsonObject{{"highestSoundQuality", "HI_RES"}, {"subscription", QJsonObject{{"type", "HIFI"}}}});
    static const QStringList listKinds{"albums",    "artists", "playlists", "tracks",
                                       "videos",    "items",   "toptracks", "related"};
    // Has to come before the record lookup: "artists/5/albums" ends in a kind and is a list, while
    // "albums/5" ends in an id and falls through to the record.
    if (listKinds.contains(last))
        return FakeHttpServer::Reply::json(serviceList(steps, p_req));
    if (steps.size() >= 2)
        return serviceRecord(steps);
    return FakeHttpServer::Reply::withStatus(404);
}

FakeHttpServer::Reply tidalServiceCover(const QString &p_path)
{
    // The colour follows from the path, so within a run a cover looks the same each time it is
    // fetched and different covers can mostly be told apart. The remainder keeps the hue within 0
    // to 359.
    const uint hue = qHash(p_path) % 360;
    return FakeHttpServer::Reply::bytes(FakeTidal::coverPng(QColor::fromHsv(int(hue), 120, 200), 320), "image/png");
}

// The member's favourites by the kinds of the ids reply ("ALBUM", …): at
// first the items the favourite lists show (1 to 40), then as the member
// adds and removes them, so a heart shows what was last accepted.
class ServiceFavorites {
public:
    ServiceFavorites()
    {
        // These ids are the ones serviceItem() gives for positions 0 to 39. Playlists are known by
        // uuid, the other kinds by number.
        for (int i = 1; i <= SERVICE_LIST_TOTAL; ++i) {
            for (const char *kind : {"ALBUM", "ARTIST", "TRACK", "VIDEO"})
                m_ids[kind].insert(QString::number(i));
            m_ids["PLAYLIST"].insert(QStringLiteral("uuid-%1").arg(i));
        }
    }

    // Steps below the base: "users/7/favorites/ids", POST ".../albums",
    // DELETE ".../albums/<id>"; false for any other path.
    bool answer(const QStringList &p_steps, const FakeHttpServer::Request &p_req, FakeHttpServer::Reply *p_reply)
    {
        // A false result leaves p_reply untouched and lets the caller go on to the catalogue.
        if (p_steps.size() < 4 || p_steps.at(0) != "users" || p_steps.at(2) != "favorites")
            return false;
        // Checked before the kinds, since "ids" is not one of them and would be turned away below.
        if (p_steps.size() == 4 && p_steps.at(3) == "ids") {
            QJsonObject ids;
            for (auto it = m_ids.constBegin(); it != m_ids.constEnd(); ++it)
                ids.insert(it.key(), QJsonArray::fromStringList(it.value().values()));
            *p_reply = FakeHttpServer::Reply::json(ids);
            return true;
        }
        const QString kind = kindOf(p_steps.at(3));
        // Reading a favourite list is left to serviceApi(); only changes are handled from here on.
        if (kind.isEmpty() || p_req.method == "GET")
            return false;
        if (p_req.method == "POST" && p_steps.size() == 4) {
            // One request can add several ids, as in "3,7". The ids are kept in a set, so adding
            // one twice has no further effect, and neither does removing one that is not there.
            for (const QString &id : p_req.form().queryItemValue(bodyKeyOf(p_steps.at(3)), QUrl::FullyDecoded).split(','))
                m_ids[kind].insert(id);
        } else if (p_req.method == "DELETE" && p_steps.size() == 5) {
            m_ids[kind].remove(p_steps.at(4));
        } else {
            return false;
        }
        *p_reply = FakeHttpServer::Reply::json(QJsonObject());
        return true;
    }

private:
    // An unknown word gives an empty string, which answer() takes as a path that is not its own.
    static QString kindOf(const QString &p_word)
    {
        static const QHash<QString, QString> kinds{
            {"albums", "ALBUM"}, {"artists", "ARTIST"}, {"tracks", "TRACK"}, {"playlists", "PLAYLIST"}, {"videos", "VIDEO"}};
        return kinds.value(p_word);
    }
    static QString bodyKeyOf(const QString &p_word)
    {
        // The form field is the singular of the path word plus "Ids": "albums" becomes "albumIds".
        // Playlists use "uuids" instead.
        return p_word == "playlists" ? QStringLiteral("uuids") : p_word.chopped(1) + QStringLiteral("Ids");
    }

    QHash<QString, QSet<QString>> m_ids;
};

// The token endpoint of the fake's web login: a code of that login once
// (with the verifier of its challenge), then the refresh tokens it handed
// out and the one of the session the device holds.
class ServiceTokenDesk {
public:
    // Shares the login object with the login pages, so that a code handed out there can be
    // redeemed here.
    explicit ServiceTokenDesk(std::shared_ptr<FakeWebLogin> p_login)
        : m_login(std::move(p_login))
        , m_refreshTokens{QString::fromLatin1(SERVICE_DEVICE_REFRESH)}
    {
    }

    FakeHttpServer::Reply answer(const FakeHttpServer::Request &p_req)
    {
        const QUrlQuery form = p_req.form();
        const QString grant = form.queryItemValue("grant_type", QUrl::FullyDecoded);
        // The count goes up before the grant is checked, so a refused request uses up a number
        // too. Access tokens therefore differ from one reply to the next.
        QJsonObject tokens{{"access_token", QStringLiteral("tidal-access-%1").arg(++m_issued)},
                           {"expires_in", 86400},
                           {"token_type", "Bearer"},
                           {"user", QJsonObject{{"username", m_login->account().user},
                                                {"userId", SERVICE_USER},
                                                {"countryCode", "US"}}}};
        // The code is redeemed only for this grant type, so a refresh request never spends one. A
        // failed redemption falls through to the 400 reply at the end.
        if (grant == "authorization_code"
            && m_login->redeem(form.queryItemValue("code", QUrl::FullyDecoded),
                               form.queryItemValue("code_verifier", QUrl::FullyDecoded))) {
            // Has the same number as the access token of this reply, and must be in the set before
            // it can be used for a refresh.
            const QString refresh = QStringLiteral("tidal-refresh-%1").arg(m_issued);
            m_refreshTokens.insert(refresh);
            tokens.insert("refresh_token", refresh);
            return FakeHttpServer::Reply::json(tokens);
        }
        // A refresh hands out only a new access token. The refresh token stays in the set and can
        // be used again.
        if (grant == "refresh_token" && m_refreshTokens.contains(form.queryItemValue("refresh_token", QUrl::FullyDecoded)))
            return FakeHttpServer::Reply::json(tokens);
        return FakeHttpServer::Reply::json(
            QJsonObject{{"error", "invalid_grant"}, {"error_description", "The code or token is not valid."}}, 400);
    }

private:
    std::shared_ptr<FakeWebLogin> m_login;
    QSet<QString> m_refreshTokens;
    int m_issued = 0;
};

} // namespace

bool startTidalService(FakeTidal &p_tidal, const QHostAddress &p_address, quint16 p_port)
{
    // The routes are added only if the address could be taken. Unlike FakeTidal::start(), this
    // leaves `global` alone.
    if (!p_tidal.server().listen(p_address, p_port))
        return false;
    installTidalService(p_tidal);
    return true;
}

void installTidalService(FakeTidal &p_tidal)
{
    // Held by shared pointers because the handlers outlive this call. The pages and the token desk
    // must be given the same login, or the desk would not know the codes.
    const auto login = std::make_shared<FakeWebLogin>("TIDAL", FakeTidal::path(FakeTidal::Login, "/authorize"),
                                                      "/service/application/login", FakeWebLogin::demoAccount());
    FakeWebLogin::install(p_tidal.server(), login);
    const auto desk = std::make_shared<ServiceTokenDesk>(login);
    p_tidal.route(FakeTidal::Auth, "/oauth2/token",
                  [desk](const FakeHttpServer::Request &p_req) { return desk->answer(p_req); });
    // The trailing slash makes each prefix end at a whole step, and cutting it off leaves a path
    // such as "users/7/favorites/ids" for the functions above.
    const QString api = FakeTidal::path(FakeTidal::Api2, "/");
    const QString search = FakeTidal::path(FakeTidal::Api, "/");
    const QString images = FakeTidal::path(FakeTidal::Image, "/");
    const auto favorites = std::make_shared<ServiceFavorites>();
    p_tidal.server().setFallback([api, search, images, favorites](const FakeHttpServer::Request &p_req) {
        if (p_req.path.startsWith(images))
            return tidalServiceCover(p_req.path);
        FakeHttpServer::Reply favoriteReply;
        // Favourites are tried before the catalogue, because serviceApi() ignores the method and
        // would answer a POST to ".../favorites/albums" with a list, without storing the change.
        if (p_req.path.startsWith(api)
            && favorites->answer(p_req.path.mid(api.size()).split('/', Qt::SkipEmptyParts), p_req, &favoriteReply))
            return favoriteReply;
        if (p_req.path.startsWith(api))
            return serviceApi(p_req.path.mid(api.size()), p_req);
        // The search base gets the same catalogue, so "search" is answered on either base.
        if (p_req.path.startsWith(search))
            return serviceApi(p_req.path.mid(search.size()), p_req);
        return FakeHttpServer::Reply::withStatus(404);
    });
}

void installTidalServiceSession(FakeDevice &p_device)
{
    // The user, the country and the session id repeat what the "sessions" endpoint answers, and
    // the name is that of the web login's demo account. A change on one side needs the same change
    // on the other.
    setTidalSession(p_device, QJsonObject{{"authorization_token", "handrun-tidal-access"},
                                          {"refresh_token", SERVICE_DEVICE_REFRESH},
                                          {"country_code", "US"},
                                          {"highestSoundQuality", 3},
                                          {"sessionId", "handrun-tidal-session"},
                                          {"soundQuality", 3},
                                          {"userId", SERVICE_USER},
                                          {"user_id_name", FakeWebLogin::demoAccount().user}});
}
