/*
 * Sets up fixed replies for the genre list, the mood list and the logout. Each reply is built
 * once, when the route is set, so later changes to the caller's entries do not reach it.
 */
#include "faketidalaccount.h"

namespace {

FakeHttpServer::Reply delayedTidalReply(const QJsonArray &p_body, int p_delayMs)
{
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(p_body);
    reply.delayMs = p_delayMs;
    return reply;
}

} // namespace

QJsonArray tidalNamePathList(const TidalNamePaths &p_entries)
{
    QJsonArray list;
    // The entries keep their order, and an empty list gives an empty array.
    for (const auto &entry : p_entries)
        list.append(QJsonObject{{"name", entry.first}, {"path", entry.second}});
    return list;
}

void routeTidalGenres(FakeTidal &p_tidal, const TidalNamePaths &p_entries, int p_delayMs)
{
    p_tidal.route(FakeTidal::Api2, "/genres", delayedTidalReply(tidalNamePathList(p_entries), p_delayMs));
}

void routeTidalMoods(FakeTidal &p_tidal, const TidalNamePaths &p_entries, int p_delayMs)
{
    p_tidal.route(FakeTidal::Api2, "/moods", delayedTidalReply(tidalNamePathList(p_entries), p_delayMs));
}

void routeTidalLogout(FakeTidal &p_tidal, int p_status, int p_delayMs)
{
    // The body is an empty object whatever the status.
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject(), p_status);
    reply.delayMs = p_delayMs;
    p_tidal.route(FakeTidal::Api2, "/logout", reply);
}
