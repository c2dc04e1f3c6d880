#include "fakecloudmember.h"

#include "core/global.h"

namespace FakeCloudMember {

namespace {

bool isAuthorized(const FakeHttpServer::Request &p_request, const QString &p_token)
{
    return p_request.header("Authorization") == "Bearer " + p_token.toUtf8();
}

FakeHttpServer::Reply refused()
{
    return FakeHttpServer::Reply::json(QJsonObject{{"message", "unauthorized"}}, 401);
}

FakeHttpServer::Handler memberHandler(const QString &p_name, const QString &p_token, QJsonDocument p_reply,
                                      int p_delayMs)
{
    return [=](const FakeHttpServer::Request &p_request) {
        if (!isAuthorized(p_request, p_token)
            || p_request.form().queryItemValue("username", QUrl::FullyDecoded) != p_name)
            return refused();
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(p_reply.toJson(), "application/json");
        reply.delayMs = p_delayMs;
        return reply;
    };
}

FakeHttpServer::Handler playlistHandler(const QString &p_token, const QJsonArray &p_playlists)
{
    return [=](const FakeHttpServer::Request &p_request) {
        if (!isAuthorized(p_request, p_token))
            return refused();
        const int page = qMax(0, pageOf(p_request));
        const int size = p_request.query.queryItemValue("size").toInt();
        QJsonArray slice;
        for (int i = page * size; i < qMin(p_playlists.size(), (page + 1) * size); i++)
            slice.append(p_playlists.at(i));
        return FakeHttpServer::Reply::json(
            QJsonObject{{"totalcount", QString::number(p_playlists.size())}, {"playlists", slice}});
    };
}

} // namespace

void logIn(const QString &p_name, const QString &p_token)
{
    global.user.setData(QJsonObject{{"flagOk", true},
                                    {"email", p_name + "@member.invalid"},
                                    {"access_token", p_token},
                                    {"username", p_name},
                                    {"token_type", "Bearer"}});
}

void logOut()
{
    global.user.setData(QJsonObject());
}

void serveMember(FakeCloud &p_cloud, const QString &p_name, const QString &p_token, const QJsonObject &p_profile,
                 const QJsonArray &p_friends, int p_delayMs)
{
    p_cloud.route(FakeCloud::LegacyMod, "/user/get", memberHandler(p_name, p_token, QJsonDocument(p_profile), p_delayMs));
    p_cloud.route(FakeCloud::LegacyMod, "/user/friend/fetch",
                  memberHandler(p_name, p_token, QJsonDocument(p_friends), p_delayMs));
}

QJsonArray makePlaylists(int p_count, const QString &p_type, int p_firstNo)
{
    QJsonArray playlists;
    for (int no = p_firstNo; no < p_firstNo + p_count; no++)
        playlists.append(QJsonObject{{"title", QString("List %1").arg(no)}, {"type", p_type}, {"no", no}, {"totalcount", 3}});
    return playlists;
}

void serveMyPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists)
{
    p_cloud.route(FakeCloud::LegacyV3, "/playlist/all/mod/", playlistHandler(p_token, p_playlists));
}

void serveFriendPlaylists(FakeCloud &p_cloud, const QString &p_token, int p_friendNo,
                          const QJsonArray &p_playlists)
{
    p_cloud.route(FakeCloud::LegacyV3, QString("/playlist/friend/mod/%1").arg(p_friendNo),
                  playlistHandler(p_token, p_playlists));
}

int pageOf(const FakeHttpServer::Request &p_request)
{
    return p_request.query.hasQueryItem("page") ? p_request.query.queryItemValue("page").toInt() : -1;
}

} // namespace FakeCloudMember
