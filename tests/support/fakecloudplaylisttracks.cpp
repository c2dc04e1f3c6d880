/*
 * Serves a fixed playlist object under the path that path() builds, so callers can look up
 * requests by the same path.
 */
#include "fakecloudplaylisttracks.h"

namespace FakeCloudPlaylistTracks {

QString path(int p_playlistNo, bool p_flagFriend)
{
    return (p_flagFriend ? QStringLiteral("/playlist/friend/%1") : QStringLiteral("/playlist/%1")).arg(p_playlistNo);
}

void servePlaylist(FakeCloud &p_cloud, const QString &p_token, int p_playlistNo, const QJsonObject &p_playlist,
                   bool p_flagFriend)
{
    // The handler holds its own copy of p_playlist; later changes to the caller's object do not
    // reach the answers.
    p_cloud.route(FakeCloud::LegacyV3, path(p_playlistNo, p_flagFriend),
                  FakeCloud::bearerOnly(p_token, [p_playlist](const FakeHttpServer::Request &p_request) {
                      const QJsonObject body = p_request.json();
                      // toString() is empty for a value that is not text, so a numeric address is
                      // refused too.
                      if (p_request.method != "POST" || body.value("local_ip").toString().isEmpty()
                          || body.value("mac_address").toString().isEmpty())
                          return FakeHttpServer::Reply::withStatus(400);
                      return FakeHttpServer::Reply::json(QJsonObject{{"playlist", p_playlist}});
                  }));
}

} // namespace FakeCloudPlaylistTracks
