/*
 * Keeps track hearts in the cloud's state as an object keyed by the track's url. The add and
 * delete routes change it through setFavorite, the same function callers use to seed it, and
 * "/track/isfavorite" reads it through isFavorite. The state key does not depend on the base, so
 * routes installed on several bases share one set of hearts.
 */
#include "fakecloudtrackfavorite.h"

#include <QJsonArray>

namespace FakeCloudTrackFavorite {

namespace {

const QString KEY_FAVORITES = "trackFavorites";
const QString KEY_REFUSE = "trackRefuseFavorites";

// One handler for both routes; p_flagAdd, fixed at install, decides whether the heart is set or
// removed.
FakeHttpServer::Handler change(FakeCloud *p_cloud, bool p_flagAdd)
{
    return [p_cloud, p_flagAdd](const FakeHttpServer::Request &p_request) {
        const QJsonObject body = p_request.json();
        // "tracks" must be an array even when "url" is given. A refused change leaves the hearts
        // alone.
        if (p_cloud->state().value(KEY_REFUSE).toBool() || !body.value("tracks").isArray())
            return FakeHttpServer::Reply::json(QJsonObject{{"status", "FAIL"}});
        // A playlist row names its track only inside "tracks".
        const QString url = body.contains("url") ? body.value("url").toString()
                                                 : body.value("tracks").toArray().at(0).toObject().value("url").toString();
        setFavorite(*p_cloud, url, p_flagAdd);
        return FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}});
    };
}

} // namespace

void setFavorite(FakeCloud &p_cloud, const QString &p_url, bool p_flagFavorite)
{
    QJsonObject favorites = p_cloud.state().value(KEY_FAVORITES).toObject();
    // Being in the object is what counts, since isFavorite tests contains(): a heart must be
    // removed, as a stored false would still read as favourite.
    if (p_flagFavorite)
        favorites.insert(p_url, true);
    else
        favorites.remove(p_url);
    p_cloud.state()[KEY_FAVORITES] = favorites;
}

bool isFavorite(FakeCloud &p_cloud, const QString &p_url)
{
    return p_cloud.state().value(KEY_FAVORITES).toObject().contains(p_url);
}

void setRefuse(FakeCloud &p_cloud, bool p_flagRefuse)
{
    p_cloud.state()[KEY_REFUSE] = p_flagRefuse;
}

void install(FakeCloud &p_cloud, const QString &p_token)
{
    install(p_cloud, p_token, FakeCloud::LegacyV3Beta);
}

void install(FakeCloud &p_cloud, const QString &p_token, FakeCloud::Base p_base)
{
    FakeCloud *cloud = &p_cloud;
    p_cloud.route(p_base, "/track/isfavorite",
                  FakeCloud::bearerOnly(p_token, [cloud](const FakeHttpServer::Request &p_request) {
                      const QString url = p_request.json().value("url").toString();
                      return FakeHttpServer::Reply::json(QJsonObject{{"favorite", isFavorite(*cloud, url)}});
                  }));
    p_cloud.route(p_base, "/track/favorite/add", FakeCloud::bearerOnly(p_token, change(cloud, true)));
    p_cloud.route(p_base, "/track/favorite/delete", FakeCloud::bearerOnly(p_token, change(cloud, false)));
}

} // namespace FakeCloudTrackFavorite
