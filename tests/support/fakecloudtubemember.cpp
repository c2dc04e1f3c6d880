/*
 * Keeps favourite tracks and playlist tracks in the fake cloud's state and serves them on routes
 * wrapped in bearerOnly. Tests and request handlers go through the same state, so a favourite
 * toggled by a request is seen by isFavorite, and one set by a test is seen by the next request.
 * FakeCloudTube uses formValue and playlistTracks for its own routes.
 */
#include "fakecloudtubemember.h"

#include <QUrl>

namespace FakeCloudTubeMember {

namespace {

const QString KEY_FAVORITES = "tubeFavorites";
const QString KEY_REFUSE = "tubeRefuseFavorites";
const QString KEY_TRACKS = "tubePlaylistTracks";

} // namespace

QString formValue(const FakeHttpServer::Request &p_request, const QString &p_key)
{
    // A form value arrives percent-encoded, "+" standing for a blank.
    for (QByteArray pair : p_request.body.split('&')) {
        // Must come before the decoding: a real plus arrives as "%2B" and would otherwise turn
        // into a blank too. Splitting the still encoded body likewise keeps an "%26" inside its
        // value.
        pair.replace('+', ' ');
        const int equals = pair.indexOf('=');
        if (QUrl::fromPercentEncoding(pair.left(equals)) == p_key)
            return QUrl::fromPercentEncoding(equals < 0 ? QByteArray() : pair.mid(equals + 1));
    }
    return QString();
}

void setFavorite(FakeCloud &p_cloud, const QString &p_playurl, bool p_flagFavorite)
{
    QJsonObject favorites = p_cloud.state().value(KEY_FAVORITES).toObject();
    // Being in the map is what makes a track a favourite; isFavorite never reads the "1". The play
    // URL is compared as a whole, so another spelling of it is another track.
    if (p_flagFavorite)
        favorites.insert(p_playurl, "1");
    else
        favorites.remove(p_playurl);
    p_cloud.state()[KEY_FAVORITES] = favorites;
}

bool isFavorite(FakeCloud &p_cloud, const QString &p_playurl)
{
    return p_cloud.state().value(KEY_FAVORITES).toObject().contains(p_playurl);
}

void setRefuseFavorites(FakeCloud &p_cloud, bool p_flagRefuse)
{
    p_cloud.state()[KEY_REFUSE] = p_flagRefuse;
}

void setPlaylistTracks(FakeCloud &p_cloud, int p_playlistNo, const QJsonArray &p_tracks)
{
    QJsonObject tracks = p_cloud.state().value(KEY_TRACKS).toObject();
    tracks.insert(QString::number(p_playlistNo), p_tracks);
    p_cloud.state()[KEY_TRACKS] = tracks;
}

QJsonArray playlistTracks(FakeCloud &p_cloud, const QString &p_playlistNo)
{
    return p_cloud.state().value(KEY_TRACKS).toObject().value(p_playlistNo).toArray();
}

void install(FakeCloud &p_cloud, const QString &p_token)
{
    FakeCloud *cloud = &p_cloud;
    p_cloud.route(FakeCloud::LegacyMod, "/playlist/track/get",
                  FakeCloud::bearerOnly(p_token, [cloud](const FakeHttpServer::Request &p_request) {
                      const bool favorite = isFavorite(*cloud, formValue(p_request, "playurl"));
                      return FakeHttpServer::Reply::json(QJsonObject{{"favorites", favorite ? "1" : "0"}});
                  }));
    p_cloud.route(FakeCloud::LegacyModBeta, "/playlist/track/favorites",
                  FakeCloud::bearerOnly(p_token, [cloud](const FakeHttpServer::Request &p_request) {
                      // Tested before the toggle, so a refused request leaves the favourite
                      // unchanged. setFavorite itself ignores this flag.
                      if (cloud->state().value(KEY_REFUSE).toBool())
                          return FakeHttpServer::Reply::json(QJsonObject{{"result", "fail"}});
                      const QString playurl = formValue(p_request, "playurl");
                      // The request does not say which way to change, so sending it twice restores
                      // the first state.
                      setFavorite(*cloud, playurl, !isFavorite(*cloud, playurl));
                      return FakeHttpServer::Reply::json(QJsonObject{{"result", "success"}});
                  }));
    p_cloud.route(FakeCloud::LegacyMod, "/playlist/track/fetch",
                  FakeCloud::bearerOnly(p_token, [cloud](const FakeHttpServer::Request &p_request) {
                      // Sends the whole list without a range or "totalcount", unlike
                      // FakeCloudTube's handler for this path; an unknown playlist gives an empty
                      // list.
                      const QJsonArray tracks = cloud->state().value(KEY_TRACKS).toObject()
                                                    .value(formValue(p_request, "playlistno")).toArray();
                      return FakeHttpServer::Reply::json(QJsonObject{{"tracks", tracks}});
                  }));
}

} // namespace FakeCloudTubeMember
