/*
 * Plays the Bugs service for the program: static builders make the JSON items, listReply() and
 * resultReply() wrap them, and the route helpers place them below one path prefix on a
 * FakeHttpServer. start() comes first, since it opens the port that the addresses in `global` and
 * imageBase() carry. Tests then add their own routes, while installSampleCatalogue() swaps the
 * fallback for one that works out an answer from the request path through sampleList(). Ids are
 * tied by fixed offsets, such as 100 for an item's first artist.
 */
#include "fakebugs.h"

#include "core/global.h"
#include "faketidal.h"
#include "fakeweblogin.h"

#include <QUrl>

#include <memory>

namespace {

// apiBase() stops at "/open", so a requester has to add "/5/" itself for its path to match the
// routes.
const QString kBugsApiPrefix = QStringLiteral("/open/5/");

QJsonArray artistsOf(const QStringList &p_names, int p_firstId)
{
    QJsonArray artists;
    // The names get consecutive ids: two names with p_firstId 103 become artists 103 and 104.
    for (int i = 0; i < p_names.size(); ++i)
        artists.append(QJsonObject{{"artist_id", p_firstId + i}, {"artist_nm", p_names.at(i)}});
    return artists;
}

// The sample catalogue names an artist as its own page does.
QStringList sampleArtist(int p_artistId)
{
    return {QStringLiteral("Artist %1").arg(p_artistId)};
}

QJsonObject imageObject(const QString &p_base, const QString &p_path)
{
    // Without a base both fields are empty strings, but the object and its keys are still there
    // for the reader of the reply.
    return QJsonObject{{"url", p_base}, {"path", p_base.isEmpty() ? QString() : p_path}};
}

const QString kBugsImagePrefix = QStringLiteral("/images/");

// A picture for any path below "/images/", else nothing.
bool imageReply(const FakeHttpServer::Request &p_request, FakeHttpServer::Reply *p_reply)
{
    // On false *p_reply is left untouched. The fallback in start() relies on this: it fills in a
    // 404 beforehand and ignores the result.
    if (!p_request.path.startsWith(kBugsImagePrefix))
        return false;
    *p_reply = FakeHttpServer::Reply::bytes(FakeTidal::coverPng(FakeBugs::imageColour(p_request.path)), "image/png");
    return true;
}

// The kind of item a sample list path asks for, from its steps.
FakeHttpServer::Reply sampleList(const QByteArray &p_method, const QString &p_apiPath, const QString &p_imageBase,
                                 int p_size)
{
    // The checks below run from the narrowest path to the widest, because one path can satisfy
    // several of them: "musicpd/album/3/track" holds the steps of a PD album, an album and a track
    // list. Steps are compared whole, so "myalbum" does not count as "album".
    const QStringList steps = p_apiPath.split('/');
    // "album/3/like", "musicpd/album/3/like", "track/like": a like (POST)
    // or its removal (DELETE) is answered with the item's new state.
    if (steps.last() == "like")
        return FakeHttpServer::Reply::json(FakeBugs::resultReply({{"likes_yn", p_method == "POST"}}));
    // "album/3/track", "musicpd/album/3/track": the tracks of that album.
    if (steps.size() >= 3 && steps.last() == "track" && steps.at(steps.size() - 3) == "album") {
        // The album's id is the step before "track". Album 3 gets the tracks 301 to 312, so albums
        // do not share track ids. The requested size plays no part here, and the reply carries no
        // pager.
        const int albumId = steps.at(steps.size() - 2).toInt();
        QJsonArray tracks;
        for (int i = 1; i <= 12; ++i)
            tracks.append(FakeBugs::track(albumId * 100 + i, QStringLiteral("Album %1 track %2").arg(albumId).arg(i),
                                          sampleArtist(100 + albumId), albumId, p_imageBase));
        return FakeHttpServer::Reply::json(FakeBugs::listReply(tracks, false));
    }
    // "album/3", "artist/3", "musicpd/album/3", "mv/3": the item itself.
    bool flagId = false;
    // A number at the end is not enough; the step before it must name a known kind.
    // "chart/track/realtime/20151" ends in a number too, but "realtime" is none of the kinds, so
    // it falls through and is answered as a track list.
    const int id = steps.last().toInt(&flagId);
    if (flagId && steps.size() >= 2) {
        const QString kind = steps.at(steps.size() - 2);
        // Tested before the plain album, since the step before the id is "album" in both "album/3"
        // and "musicpd/album/3".
        if (kind == "album" && steps.contains("musicpd"))
            return FakeHttpServer::Reply::json(FakeBugs::resultReply(
                FakeBugs::pdAlbum(id, QStringLiteral("PD album %1").arg(id), "PD", p_imageBase)));
        if (kind == "album")
            return FakeHttpServer::Reply::json(FakeBugs::resultReply(
                FakeBugs::album(id, QStringLiteral("Album %1").arg(id), sampleArtist(100 + id), p_imageBase)));
        if (kind == "artist")
            return FakeHttpServer::Reply::json(
                FakeBugs::resultReply(FakeBugs::artist(id, QStringLiteral("Artist %1").arg(id), p_imageBase)));
        if (kind == "mv")
            return FakeHttpServer::Reply::json(
                FakeBugs::resultReply(FakeBugs::video(id, QStringLiteral("Video %1").arg(id), "03:10", p_imageBase)));
    }
    QJsonArray list;
    // At most 12 items, fewer when the request asks for fewer.
    const int count = p_size > 0 ? qMin(12, p_size) : 12;
    // Makes the items 1 to count with the given builder. A requested page number is not looked at,
    // which fits the pager of the reply: it calls this page the last.
    auto many = [&list, count](auto p_make) {
        for (int i = 1; i <= count; ++i)
            list.append(p_make(i));
    };
    const QString &base = p_imageBase;
    // The order decides for mixed paths. "musicpd/album" must not reach the album branch,
    // "myalbum/3/track" is left to the track branch by the test on its last step, and
    // "artist/3/track" gives tracks because track is asked before artist.
    if (steps.contains("musicpd"))
        many([&base](int i) { return FakeBugs::pdAlbum(i, QStringLiteral("PD album %1").arg(i), "PD", base); });
    else if (steps.contains("myalbum") && steps.last() != "track")
        many([&base](int i) { return FakeBugs::myAlbum(i, QStringLiteral("My album %1").arg(i), i, base); });
    else if (steps.last() == "track" || steps.contains("track"))
        many([&base](int i) { return FakeBugs::track(i, QStringLiteral("Bugs track %1").arg(i), sampleArtist(100 + i), 0, base); });
    else if (steps.contains("album"))
        many([&base](int i) { return FakeBugs::album(i, QStringLiteral("Album %1").arg(i), sampleArtist(100 + i), base); });
    else if (steps.contains("artist"))
        many([&base](int i) { return FakeBugs::artist(i, QStringLiteral("Artist %1").arg(i), base); });
    else if (steps.contains("mv"))
        many([&base](int i) { return FakeBugs::video(i, QStringLiteral("Video %1").arg(i), "03:10", base); });
    else
        return FakeHttpServer::Reply::json(QJsonObject{{"ret_code", 1}, {"ret_msg", "unknown"}});
    return FakeHttpServer::Reply::json(FakeBugs::listReply(list));
}

} // namespace

FakeBugs::FakeBugs(QObject *parent)
    : QObject(parent)
{
}

bool FakeBugs::start()
{
    // Port 0 lets the system pick a free port, so parallel runs do not collide. The base addresses
    // below are read only after this, and a failure leaves `global` unchanged.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    global.bugs_api = apiBase();
    global.bugs_secureUrl = m_server.baseUrl();
    global.bugs_redirectUrl = m_server.baseUrl() + "/service/application/login?app=bugs/callback";
    // The handler captures this fake and reads m_loginPage at each request, so setLoginPage()
    // works after start() as well.
    m_server.route("/oauth/2/member/login", [this](const Request &p_request) {
        if (m_loginPage == LoginPage::OpensPopup)
            return Reply::bytes("<html><body>login<script>window.open('/popup');</script></body></html>",
                                "text/html");
        // The "other" state lets a test see what the program does with a callback that does not
        // belong to its login.
        const QString state = m_loginPage == LoginPage::ToCallback ? p_request.query.queryItemValue("state")
                                                                   : QStringLiteral("other");
        Reply reply = Reply::bytes("", "text/html", 302);
        // The parameters are joined with "&" because the redirect address set above already has a
        // query, "?app=bugs/callback". It is fully decoded first, so that the Location header
        // holds a plain address and not a percent-encoded one.
        reply.headers.append({"Location", (p_request.query.queryItemValue("redirect_uri", QUrl::FullyDecoded)
                                           + "&code=1&state=" + state)
                                              .toUtf8()});
        return reply;
    });
    m_server.route("/popup", Reply::bytes("<html><body>popup<script>document.title='popup';"
                                          "window.addEventListener('click', function() { window.close(); });"
                                          "</script></body></html>",
                                          "text/html"));
    // The body is read at each request, so a test may change it between two logins.
    m_server.route("/service/application/login",
                   [this](const Request &) { return Reply::bytes(m_callbackBody, "text/plain"); });
    // Answers what no route covers: a picture below the image prefix, 404 for the rest.
    // installSampleCatalogue() replaces this handler.
    m_server.setFallback([](const Request &p_request) {
        Reply reply = Reply::withStatus(404);
        imageReply(p_request, &reply);
        return reply;
    });
    return true;
}

QString FakeBugs::apiBase() const
{
    return m_server.baseUrl() + QStringLiteral("/open");
}

QString FakeBugs::path(const QString &p_apiPath)
{
    // The route, request and wait helpers all go through here, so they take the path without its
    // prefix. Paths outside it, such as tokenPath(), have to be set on server() directly.
    return kBugsApiPrefix + p_apiPath;
}

QString FakeBugs::sampleNickname()
{
    return QStringLiteral("Demo listener");
}

void FakeBugs::route(const QString &p_apiPath, const Reply &p_reply)
{
    m_server.route(path(p_apiPath), p_reply);
}

void FakeBugs::route(const QString &p_apiPath, FakeHttpServer::Handler p_handler)
{
    m_server.route(path(p_apiPath), std::move(p_handler));
}

QList<FakeBugs::Request> FakeBugs::requests(const QString &p_apiPath) const
{
    return m_server.requests(path(p_apiPath));
}

FakeBugs::Request FakeBugs::last(const QString &p_apiPath) const
{
    return m_server.last(path(p_apiPath));
}

bool FakeBugs::waitFor(const QString &p_apiPath, int p_count, int p_timeoutMs)
{
    return m_server.waitFor(path(p_apiPath), p_count, p_timeoutMs);
}

QJsonObject FakeBugs::listReply(const QJsonArray &p_list, bool p_withPager, bool p_lastPage)
{
    QJsonObject reply{{"ret_code", 0}, {"list", p_list}};
    // The page number is 1 whatever was asked. With p_lastPage false the reply says that more
    // pages follow, and the test has to supply them.
    if (p_withPager)
        reply.insert("pager", QJsonObject{{"last_yn", p_lastPage}, {"page", 1}});
    return reply;
}

QJsonObject FakeBugs::resultReply(const QJsonObject &p_result)
{
    return QJsonObject{{"ret_code", 0}, {"result", p_result}};
}

QJsonObject FakeBugs::track(int p_id, const QString &p_title, const QStringList &p_artists, int p_albumId,
                            const QString &p_imageBase)
{
    // The album as its own page names it.
    const int albumId = p_albumId > 0 ? p_albumId : 700 + p_id;
    // Tracks with an even id are liked and those with an odd id are not, so a list of two or more
    // consecutive ids shows both states.
    return QJsonObject{{"track_id", p_id},
                       {"track_title", p_title},
                       {"len", "03:45"},
                       {"adult_yn", false},
                       {"adhoc_attr", QJsonObject{{"likes_yn", p_id % 2 == 0}}},
                       {"rights", QJsonObject{{"streaming", QJsonObject{{"service_yn", true}}}}},
                       {"album", QJsonObject{{"album_id", albumId},
                                             {"title", QStringLiteral("Album %1").arg(albumId)},
                                             {"image", imageObject(p_imageBase, QStringLiteral("/%1.png").arg(p_id))}}},
                       {"artists", artistsOf(p_artists, 100 + p_id)},
                       {"mvs", QJsonArray()}};
}

QJsonObject FakeBugs::album(int p_id, const QString &p_title, const QStringList &p_artists,
                            const QString &p_imageBase)
{
    // The first artist's id is the album's plus 100. For album 3 that is 103, and sampleList()
    // passes the matching name "Artist 103".
    return QJsonObject{{"album_id", p_id},
                       {"title", p_title},
                       {"valid_yn", true},
                       {"image", imageObject(p_imageBase, QStringLiteral("/album/%1.png").arg(p_id))},
                       {"adhoc_attr", QJsonObject{{"likes_yn", false}}},
                       {"artists", artistsOf(p_artists, 100 + p_id)}};
}

QJsonObject FakeBugs::artist(int p_id, const QString &p_name, const QString &p_imageBase)
{
    return QJsonObject{{"artist_id", p_id},
                       {"artist_nm", p_name},
                       {"image", imageObject(p_imageBase, QStringLiteral("/artist/%1.png").arg(p_id))},
                       {"type", QJsonObject{{"group_cd_nm", "Solo"}, {"gender_cd_nm", "Female"}}},
                       {"genres", QJsonArray{QJsonObject{{"genre_nm", "Pop"}}}},
                       {"adhoc_attr", QJsonObject{{"likes_yn", false}}}};
}

QJsonObject FakeBugs::video(int p_id, const QString &p_title, const QString &p_len, const QString &p_imageBase)
{
    // Video 3 belongs to track 503 on album 703 and to artist 103. The artist is not a parameter,
    // unlike in track() and album().
    return QJsonObject{{"mv_id", p_id},
                       {"mv_title", p_title},
                       {"image", imageObject(p_imageBase, QStringLiteral("/mv/%1.png").arg(p_id))},
                       {"len", p_len},
                       {"track", QJsonObject{{"track_id", 500 + p_id}, {"album", QJsonObject{{"album_id", 700 + p_id}}}}},
                       {"artists", artistsOf(sampleArtist(100 + p_id), 100 + p_id)}};
}

QJsonObject FakeBugs::pdAlbum(int p_id, const QString &p_title, const QString &p_nickname,
                              const QString &p_imageBase)
{
    // The id key differs from that of a plain album, and a nickname stands in place of the
    // artists, so the two objects are not interchangeable.
    return QJsonObject{{"es_album_id", p_id},
                       {"title", p_title},
                       {"image", imageObject(p_imageBase, QStringLiteral("/musicpd/%1.png").arg(p_id))},
                       {"musicpd", QJsonObject{{"nickname", p_nickname}}},
                       {"tags", QJsonArray{QJsonObject{{"tag_id", 1}, {"tag_nm", "Calm"}}}}};
}

QJsonObject FakeBugs::myAlbum(int p_id, const QString &p_title, int p_trackCount, const QString &p_imageBase)
{
    return QJsonObject{{"playlist_id", p_id},
                       {"title", p_title},
                       {"track_count", p_trackCount},
                       {"image", imageObject(p_imageBase, QStringLiteral("/playlist/%1.png").arg(p_id))}};
}

QString FakeBugs::imageBase() const
{
    // The address holds the server's port, so take it after start() and not before.
    return m_server.baseUrl() + kBugsImagePrefix;
}

QColor FakeBugs::imageColour(const QString &p_url)
{
    // The same colour for an address and for its path alone.
    const QString path = p_url.startsWith('/') ? p_url : QUrl(p_url).path();
    // The hash is split into three digits of base 200, each moved up by 40, so a channel lies
    // between 40 and 239 and no picture is black or white. A hash of 1000007 gives 7, 0 and 25,
    // thus the colour (47, 40, 65). Two paths may still share a colour.
    const uint hash = qHash(path);
    return QColor(40 + hash % 200, 40 + (hash / 200) % 200, 40 + (hash / 40000) % 200);
}

int FakeBugs::imageRequests() const
{
    int count = 0;
    // Counts requests and not distinct pictures: the same address fetched twice adds two, which
    // lets a test see whether a picture was fetched again.
    for (const Request &request : m_server.requests())
        count += request.path.startsWith(kBugsImagePrefix) ? 1 : 0;
    return count;
}

QJsonArray FakeBugs::tracks(int p_count, int p_firstId)
{
    QJsonArray list;
    // tracks(3, 10) makes the ids 10, 11 and 12. No image base is passed on, so these tracks have
    // no picture, and a count of 0 gives an empty list.
    for (int i = 0; i < p_count; ++i)
        list.append(track(p_firstId + i, QStringLiteral("Bugs track %1").arg(p_firstId + i)));
    return list;
}

QString FakeBugs::tokenPath()
{
    // Built from the client id that `global` holds at the time of the call, so ask again after
    // changing that id.
    return QStringLiteral("/oauth/%1/token").arg(global.bugs_clientId);
}

void FakeBugs::setLoginPage(LoginPage p_page)
{
    m_loginPage = p_page;
}

void FakeBugs::setCallbackBody(const QByteArray &p_body)
{
    m_callbackBody = p_body;
}

void FakeBugs::installSampleCatalogue()
{
    // Call this after start(), which sets a fallback and login pages of its own and would put them
    // back over these. Genres, themes and the member need routes here because sampleList() knows
    // no such kinds and would answer with ret_code 1. The four genres each have a different
    // category.
    route("genre", Reply::json(listReply({QJsonObject{{"genre_id", 1}, {"genre_nm", "Ballad"}, {"genre_category", "ALL"}},
                                          QJsonObject{{"genre_id", 2}, {"genre_nm", "K-Pop"}, {"genre_category", "KPOP"}},
                                          QJsonObject{{"genre_id", 3}, {"genre_nm", "Rock"}, {"genre_category", "POP"}},
                                          QJsonObject{{"genre_id", 4}, {"genre_nm", "Jazz"}, {"genre_category", "ETC"}}})));
    route("theme", Reply::json(listReply({QJsonObject{{"theme_code", "mood"}, {"theme_nm", "Mood"}}})));
    // The middle step must equal the theme_code given above. A theme added there needs a tag route
    // of its own here.
    route("theme/mood/tag", Reply::json(listReply({QJsonObject{{"tag_id", 1}, {"tag_nm", "Calm"}}})));
    route("member/info", Reply::json(resultReply(
                             {{"member", QJsonObject{{"nickname", sampleNickname()}, {"adult_yn", false}}},
                              {"product", QJsonObject{{"product_name", "Sample"},
                                                      {"product_display_end_dt", "2099-12-31"},
                                                      {"rights", QJsonObject{{"streaming_yn", true},
                                                                             {"flac_premium_yn", false}}}}}})));
    // Shared between the login pages and the fallback below: the pages hand out a code and the
    // token branch redeems it, so both must hold the same object.
    const auto login = std::make_shared<FakeWebLogin>("Bugs", "/oauth/2/member/login", "/service/application/login",
                                                      FakeWebLogin::demoAccount());
    FakeWebLogin::install(m_server, login);
    // The count lives on the heap because the handler is a const lambda and could not raise a
    // plain int captured by value. Copies of the handler also share it, so no number is issued
    // twice.
    auto issued = std::make_shared<int>(0);
    m_server.setFallback([this, login, issued](const Request &p_request) {
        // Tested by its start and end only, so any client id between them is accepted.
        if (p_request.path.startsWith("/oauth/") && p_request.path.endsWith("/token")) {
            // A code of the web login, once.
            if (!login->redeem(p_request.form().queryItemValue("code", QUrl::FullyDecoded)))
                return Reply::json(QJsonObject{{"error", "invalid_grant"}, {"error_description", "Unknown code."}}, 400);
            // Raised before use: the first login gets "bugs-access-1" with "bugs-refresh-1", the
            // second the pair ending in 2. A refused code does not use up a number.
            ++*issued;
            return Reply::json(QJsonObject{{"access_token", QStringLiteral("bugs-access-%1").arg(*issued)},
                                           {"refresh_token", QStringLiteral("bugs-refresh-%1").arg(*issued)},
                                           {"expires_in", 3600},
                                           {"token_type", "bearer"},
                                           {"scope", "all"}});
        }
        // Pictures are tried before the API prefix, since their paths lie outside it and would
        // otherwise end in the 404 below.
        Reply image;
        if (imageReply(p_request, &image))
            return image;
        if (!p_request.path.startsWith(kBugsApiPrefix))
            return Reply::withStatus(404);
        // sampleList() gets the path without its prefix, "album/3" for "/open/5/album/3". A
        // missing or unreadable size becomes 0, which it takes as no limit and answers with 12
        // items; a size of 5 gives 5, and 50 gives 12.
        return sampleList(p_request.method, p_request.path.mid(kBugsApiPrefix.size()), imageBase(),
                          p_request.query.queryItemValue("size").toInt());
    });
}
