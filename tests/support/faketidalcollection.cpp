/*
 * Serves the member's own playlists and favourites, and lets a test change a playlist through
 * requests. The track ids of a playlist live in one shared list: routeTidalOwnPlaylist() creates
 * it and pages from it, and routeTidalDeleteItems() removes from it. The playlist route therefore
 * has to be set first, and its result handed to the delete route. The favourite lists are made
 * from positions and hold no state.
 */
#include "faketidalcollection.h"

#include "faketidalcatalogue.h"

#include <algorithm>
#include <functional>

TidalPlaylistItems routeTidalOwnPlaylist(FakeTidal &p_tidal, const QString &p_uuid, const QList<int> &p_trackIds,
                                         int p_delayMs)
{
    // The handler and the caller share this list, so a removal, or a change the test makes itself,
    // shows in the next page.
    auto items = std::make_shared<QList<int>>(p_trackIds);
    p_tidal.route(FakeTidal::Api2, QStringLiteral("playlists/%1/items").arg(p_uuid),
                  [items, p_delayMs](const FakeHttpServer::Request &p_req) {
                      const int offset = p_req.query.queryItemValue("offset").toInt();
                      const QString limitText = p_req.query.queryItemValue("limit");
                      // Without a "limit" a page holds ten items: a playlist of 12 asked for from
                      // offset 10 gives the last two.
                      const int limit = limitText.isEmpty() ? 10 : limitText.toInt();
                      QJsonArray page;
                      for (int i = offset; i < qMin(items->size(), offset + limit); ++i)
                          page.append(QJsonObject{{"item", FakeTidal::track(items->at(i))}, {"type", "track"}});
                      FakeHttpServer::Reply reply =
                          FakeHttpServer::Reply::json(FakeTidal::listReply(page, offset, limit, items->size()));
                      reply.delayMs = p_delayMs;
                      return reply;
                  });
    return items;
}

void routeTidalDeleteItems(FakeTidal &p_tidal, const QString &p_uuid, const QString &p_positions,
                           const TidalPlaylistItems &p_items, int p_status)
{
    // The positions are part of the path, so a route answers just the one selection it was set
    // for, spelled in the same order.
    p_tidal.route(FakeTidal::Api2, QStringLiteral("playlists/%1/items/%2").arg(p_uuid, p_positions),
                  [p_items, p_positions, p_status](const FakeHttpServer::Request &) {
                      // A refused delete leaves the list unchanged.
                      if (p_status != 200)
                          return FakeHttpServer::Reply::withStatus(p_status);
                      QList<int> positions;
                      for (const QString &position : p_positions.split(','))
                          positions << position.toInt();
                      // Removal runs from the highest position down, because each removal shifts
                      // the items after it. For "0,2" on [11, 12, 13], taking 2 and then 0 leaves
                      // [12]; taking 0 first would leave no position 2. The positions must exist
                      // in the list.
                      std::sort(positions.begin(), positions.end(), std::greater<int>());
                      for (int position : positions)
                          p_items->removeAt(position);
                      return FakeHttpServer::Reply::json(QJsonObject());
                  });
}

namespace {

TidalItemMaker wrappedTidalItem(const TidalItemMaker &p_make)
{
    return [p_make](int p_position) { return QJsonObject{{"item", p_make(p_position)}}; };
}

} // namespace

void routeTidalMemberCollection(FakeTidal &p_tidal, int p_total, int p_delayMs)
{
    const QString base = QStringLiteral("users/7/favorites/");
    // Positions start at 0 and ids at 1, hence i + 1 in each maker.
    routeTidalPagedList(p_tidal, base + "playlists", p_total, wrappedTidalItem([](int i) { return tidalPlaylistJson(i + 1); }),
                        p_delayMs);
    routeTidalPagedList(p_tidal, base + "albums", p_total, wrappedTidalItem([](int i) { return tidalAlbumJson(i + 1); }),
                        p_delayMs);
    routeTidalPagedList(p_tidal, base + "tracks", p_total, wrappedTidalItem([](int i) { return FakeTidal::track(i + 1); }),
                        p_delayMs);
    routeTidalPagedList(p_tidal, base + "artists", p_total, wrappedTidalItem([](int i) { return tidalArtistJson(i + 1); }),
                        p_delayMs);
    routeTidalPagedList(p_tidal, base + "videos", p_total, wrappedTidalItem([](int i) { return tidalVideoJson(i + 1); }),
                        p_delayMs);
    routeTidalPagedList(
        p_tidal, "users/7/playlists", p_total,
        [](int i) {
            QJsonObject playlist = tidalPlaylistJson(i + 1);
            // Own playlists differ from the favourites by their "own-" uuid and by creator 7, the
            // logged-in user, in place of creator 0.
            playlist.insert("uuid", QStringLiteral("own-%1").arg(i + 1));
            playlist.insert("creator", QJsonObject{{"id", 7}});
            return playlist;
        },
        p_delayMs);
}

void routeTidalPlaylistDelete(FakeTidal &p_tidal, const QString &p_uuid, int p_status)
{
    p_tidal.server().route("DELETE", FakeTidal::path(FakeTidal::Api2, "playlists/" + p_uuid),
                           [p_status](const FakeHttpServer::Request &) {
                               return FakeHttpServer::Reply::json(QJsonObject(), p_status);
                           });
}
