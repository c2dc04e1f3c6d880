/*
 * Answers the rating and delete requests for one playlist number. Star changes write an int into
 * the cloud's state and the matching reads return it, so a rating survives from one request to the
 * next; deletes are only acknowledged and change nothing. The refusal switch is looked up in the
 * same state at each change, so setRefuseStars works before or after the routes are installed.
 */
#include "fakecloudplaylist.h"

namespace {

using Reply = FakeHttpServer::Reply;
using Request = FakeHttpServer::Request;

const QJsonObject STATUS_OK{{"status", "OK"}};

// A star change that stores the form's or body's "star" under p_key.
FakeHttpServer::Handler starChange(FakeCloud *p_cloud, const QString &p_key, bool p_flagForm)
{
    return [p_cloud, p_key, p_flagForm](const Request &p_request) {
        // Returns before the insert, so a refused change keeps the old star.
        if (p_cloud->state().value("refuseStars").toBool())
            return Reply::json(QJsonObject{{"status", "fail"}});
        // A missing "star" becomes 0 and is stored as such.
        const int star = p_flagForm ? p_request.form().queryItemValue("star").toInt()
                                    : p_request.json().value("star").toInt();
        p_cloud->state().insert(p_key, star);
        return Reply::json(QJsonObject{{"status", "ok"}});
    };
}

// Gives 0 until a star was stored under p_key.
FakeHttpServer::Handler starRead(FakeCloud *p_cloud, const QString &p_key)
{
    return [p_cloud, p_key](const Request &) {
        return Reply::json(QJsonObject{{"star", p_cloud->state().value(p_key).toInt()}});
    };
}

} // namespace

void installPlaylistRoutes(FakeCloud &p_cloud, int p_playlistNo)
{
    FakeCloud *cloud = &p_cloud;
    const QString no = QString::number(p_playlistNo);

    cloud->route(FakeCloud::LegacyV3, "/playlist/" + no, [cloud](const Request &) {
        return Reply::json(QJsonObject{{"playlist", QJsonObject{{"star", cloud->state().value("playlistStar").toInt()}}}});
    });
    // The path has no number and the handler ignores which playlist is named: all changes go to
    // the one "playlistStar".
    cloud->route(FakeCloud::LegacyV3, "/playlist/star", starChange(cloud, "playlistStar", false));
    // The explicit QString gives the braced list a single element type; a bare literal beside the
    // QString sums would not compile.
    for (const QString &path : {QString("/playlist/0/track/delete"), "/playlist/" + no + "/track/delete",
                                "/playlist/" + no + "/delete"})
        cloud->route(FakeCloud::LegacyV3, path, Reply::json(STATUS_OK));

    cloud->route(FakeCloud::LegacyMod, "/playlist/track/get", starRead(cloud, "tubeTrackStar"));
    cloud->route(FakeCloud::LegacyMod, "/playlist/fetch", starRead(cloud, "tubePlaylistStar"));
    cloud->route(FakeCloud::LegacyMod, "/playlist/track/star", starChange(cloud, "tubeTrackStar", true));
    cloud->route(FakeCloud::LegacyMod, "/playlist/star/modify", starChange(cloud, "tubePlaylistStar", true));
}

void setRefuseStars(FakeCloud &p_cloud, bool p_flagRefused)
{
    p_cloud.state().insert("refuseStars", p_flagRefused);
}
