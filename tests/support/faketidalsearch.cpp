/*
 * Answers searches with made-up items whose ids depend on the search text. The finder decides for
 * each text and kind how many hits there are, how late the reply comes and with which status; the
 * route then builds the requested page from that. The two log functions read the recorded requests
 * back, so a test can check which kinds and pages were asked for.
 */
#include "faketidalsearch.h"

#include "faketidalcatalogue.h"

namespace {

QJsonObject tidalSearchItem(const QString &p_types, int p_id)
{
    if (p_types == "ARTISTS")
        return tidalArtistJson(p_id);
    if (p_types == "ALBUMS")
        return tidalAlbumJson(p_id);
    if (p_types == "PLAYLISTS")
        return tidalPlaylistJson(p_id);
    if (p_types == "VIDEOS")
        return tidalVideoJson(p_id);
    // Any kind not named above, "TRACKS" among them, gives a track.
    return FakeTidal::track(p_id);
}

QString tidalSearchParam(const FakeHttpServer::Request &p_req, const QString &p_key)
{
    return p_req.query.queryItemValue(p_key, QUrl::FullyDecoded);
}

} // namespace

int tidalSearchItemId(const QString &p_text, int p_position)
{
    // Only the length counts, so "ab" and "cd" share their ids. Position 1000 of "ab" gives 3001,
    // the first id of a three-letter text, so lists under 1001 items keep different lengths apart.
    return p_text.size() * 1000 + p_position + 1;
}

void routeTidalSearch(FakeTidal &p_tidal, const TidalSearchFinder &p_find)
{
    p_tidal.route(FakeTidal::Api, "/search", [p_find](const FakeHttpServer::Request &p_req) {
        const QString types = tidalSearchParam(p_req, "types");
        const QString text = tidalSearchParam(p_req, "query");
        const int offset = tidalSearchParam(p_req, "offset").toInt();
        const int limit = tidalSearchParam(p_req, "limit").toInt();
        const TidalSearchHits hits = p_find(text, types);
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::withStatus(hits.status);
        // Any other status goes out without a result list, though still after the finder's delay.
        if (hits.status == 200) {
            QJsonArray items;
            for (int i = offset; i < qMin(hits.total, offset + limit); ++i)
                items.append(tidalSearchItem(types, tidalSearchItemId(text, i)));
            // The key is the requested kind in lower case, "TRACKS" giving "tracks".
            reply = FakeHttpServer::Reply::json(
                QJsonObject{{types.toLower(), FakeTidal::listReply(items, offset, limit, hits.total)}});
        }
        reply.delayMs = hits.delayMs;
        return reply;
    });
}

void routeTidalSearch(FakeTidal &p_tidal, int p_total)
{
    routeTidalSearch(p_tidal, [p_total](const QString &, const QString &) { return TidalSearchHits{p_total}; });
}

QList<FakeHttpServer::Request> tidalSearchRequests(const FakeTidal &p_tidal, const QString &p_types)
{
    QList<FakeHttpServer::Request> out;
    for (const FakeHttpServer::Request &req : p_tidal.requests(FakeTidal::Api, "/search"))
        if (tidalSearchParam(req, "types") == p_types)
            out << req;
    return out;
}

QStringList tidalSearchLog(const FakeTidal &p_tidal)
{
    QStringList out;
    for (const FakeHttpServer::Request &req : p_tidal.requests(FakeTidal::Api, "/search"))
        out << QStringLiteral("%1:%2@%3").arg(tidalSearchParam(req, "types"), tidalSearchParam(req, "limit"),
                                              tidalSearchParam(req, "offset"));
    return out;
}
