/*
 * Builds catalogue objects from a number and serves them as paged lists or single records on the
 * second API base. The number also goes into the titles and picture names, so a test can tell from
 * a shown row which item it came from. routeTidalPagedList() makes its items anew for each request
 * through the given maker, while the artist, biography and favourite routes send a reply prepared
 * beforehand. tidalRequestsAt() then reads the recorded requests to show which pages were asked
 * for.
 */
#include "faketidalcatalogue.h"

QJsonObject tidalAlbumJson(int p_id)
{
    return QJsonObject{{"id", p_id},
                       {"title", QStringLiteral("Album %1").arg(p_id)},
                       {"cover", QStringLiteral("al-%1").arg(p_id)},
                       {"numberOfTracks", 10},
                       {"artists", QJsonArray{FakeTidal::artistRef()}}};
}

QJsonObject tidalArtistJson(int p_id, const QString &p_name)
{
    return QJsonObject{{"id", p_id},
                       {"name", p_name.isEmpty() ? QStringLiteral("Artist %1").arg(p_id) : p_name},
                       {"picture", QStringLiteral("ar-%1").arg(p_id)}};
}

QJsonObject tidalPlaylistJson(int p_number)
{
    return QJsonObject{{"uuid", QStringLiteral("uuid-%1").arg(p_number)},
                       {"title", QStringLiteral("Playlist %1").arg(p_number)},
                       {"squareImage", QStringLiteral("pl-%1").arg(p_number)},
                       {"numberOfTracks", 20},
                       {"creator", QJsonObject{{"id", 0}}}};
}

QJsonObject tidalVideoJson(int p_id)
{
    return QJsonObject{{"id", p_id},
                       {"title", QStringLiteral("Video %1").arg(p_id)},
                       {"imageId", QStringLiteral("vi-%1").arg(p_id)},
                       {"duration", 240},
                       {"artists", QJsonArray{FakeTidal::artistRef()}}};
}

void routeTidalPagedList(FakeTidal &p_tidal, const QString &p_path, int p_total, const TidalItemMaker &p_make,
                         int p_delayMs)
{
    // The maker is copied into the handler, which runs long after this call. Whatever the maker
    // refers to must live as long as the route.
    p_tidal.route(FakeTidal::Api2, p_path, [p_total, p_make, p_delayMs](const FakeHttpServer::Request &p_req) {
        const int offset = p_req.query.queryItemValue("offset").toInt();
        // A missing "limit" reads as 0 and gives an empty page, and a missing "offset" reads as 0,
        // the start of the list.
        const int limit = p_req.query.queryItemValue("limit").toInt();
        QJsonArray items;
        // The last page is cut short: with 45 items, offset 40 and limit 20 give positions 40 to
        // 44. The reply still reports a total of 45.
        for (int i = offset; i < qMin(p_total, offset + limit); ++i)
            items.append(p_make(i));
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(FakeTidal::listReply(items, offset, limit, p_total));
        reply.delayMs = p_delayMs;
        return reply;
    });
}

void routeTidalListReply(FakeTidal &p_tidal, const QString &p_path, const FakeHttpServer::Reply &p_reply)
{
    p_tidal.route(FakeTidal::Api2, p_path, p_reply);
}

void routeTidalArtist(FakeTidal &p_tidal, int p_id, const QString &p_name, int p_delayMs)
{
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(tidalArtistJson(p_id, p_name));
    reply.delayMs = p_delayMs;
    p_tidal.route(FakeTidal::Api2, QStringLiteral("artists/%1").arg(p_id), reply);
}

void routeTidalArtistBio(FakeTidal &p_tidal, int p_id, const QString &p_text, int p_delayMs)
{
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{{"text", p_text}});
    reply.delayMs = p_delayMs;
    p_tidal.route(FakeTidal::Api2, QStringLiteral("artists/%1/bio").arg(p_id), reply);
}

void routeTidalFavoriteIds(FakeTidal &p_tidal, const QJsonObject &p_ids)
{
    // User 7 is the one FakeTidal::logIn() puts into `global`, so the two must stay the same.
    p_tidal.route(FakeTidal::Api2, QStringLiteral("users/7/favorites/ids"), FakeHttpServer::Reply::json(p_ids));
}

int tidalRequestsAt(const FakeTidal &p_tidal, const QString &p_path, int p_offset)
{
    int count = 0;
    // A request without "offset" counts as one for offset 0.
    for (const FakeHttpServer::Request &req : p_tidal.requests(FakeTidal::Api2, p_path))
        count += req.query.queryItemValue("offset").toInt() == p_offset ? 1 : 0;
    return count;
}
