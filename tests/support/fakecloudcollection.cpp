#include "fakecloudcollection.h"

#include <QStringList>

namespace {

using CollectionReply = FakeHttpServer::Reply;
using CollectionRequest = FakeHttpServer::Request;

FakeHttpServer::Handler collectionList(const QJsonValue &p_playlists, int p_total)
{
    return [p_playlists, p_total](const CollectionRequest &) {
        QJsonObject reply{{"totalcount", p_total}};
        if (p_playlists.isArray())
            reply.insert("playlists", p_playlists);
        return CollectionReply::json(reply);
    };
}

} // namespace

namespace FakeCloudCollection {

void serveFavoriteTracks(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_tracks)
{
    p_cloud.route(FakeCloud::LegacyV3Beta, "/playlist/0",
                  FakeCloud::bearerOnly(p_token, [p_tracks](const CollectionRequest &p_request) {
                      const int page = p_request.query.queryItemValue("page").toInt();
                      const int size = p_request.query.queryItemValue("size").toInt();
                      QJsonArray slice;
                      for (int i = page * size; i < qMin(p_tracks.size(), (page + 1) * size); i++)
                          slice.append(p_tracks.at(i));
                      return CollectionReply::json(QJsonObject{
                          {"playlist", QJsonObject{{"id", 0}, {"totalcount", p_tracks.size()}, {"tracks", slice}}}});
                  }));
}

void serveMyPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total)
{
    p_cloud.route(FakeCloud::LegacyV3, "/playlist", FakeCloud::bearerOnly(p_token, collectionList(p_playlists, p_total)));
}

void serveFriendPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total)
{
    p_cloud.route(FakeCloud::LegacyV3Beta, "/playlist/friend",
                  FakeCloud::bearerOnly(p_token, collectionList(p_playlists, p_total)));
}

void serveMyPlaylistsBeta(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total)
{
    p_cloud.route(FakeCloud::LegacyV3Beta, "/playlist",
                  FakeCloud::bearerOnly(p_token, collectionList(p_playlists, p_total)));
}

QJsonArray makeTracks(int p_count, const QStringList &p_paths, const QString &p_macAddress, const QString &p_coverBase)
{
    QJsonArray tracks;
    for (int n = 1; n <= p_count; n++) {
        const QString url = n <= p_paths.size() ? p_paths.at(n - 1) : QStringLiteral("/mnt/cloud/%1.flac").arg(n);
        const QJsonArray thumbnails = p_coverBase.isEmpty()
                                          ? QJsonArray()
                                          : QJsonArray{QJsonObject{{"url", QStringLiteral("%1/%2.png").arg(p_coverBase).arg(n)}}};
        tracks.append(QJsonObject{{"id", 100 + n},
                                  {"title", QStringLiteral("Cloud %1").arg(n)},
                                  {"url", url},
                                  {"mac_address", p_macAddress},
                                  {"client_id", QString::number(n)},
                                  {"star", n % 6},
                                  {"thumbnails", thumbnails}});
    }
    return tracks;
}

} // namespace FakeCloudCollection
