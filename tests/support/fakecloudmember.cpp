#include "fakecloudmember.h"

#include "core/global.h"

namespace FakeCloudMember {

namespace {

bool isMembersRequest(FakeCloud *p_cloud, const FakeHttpServer::Request &p_request)
{
    const QJsonObject member = p_cloud->state().value("member").toObject();
    const QString token = p_cloud->state().value("memberToken").toString();
    const QByteArray authorization = p_request.header("Authorization");
    if (authorization.isEmpty() || (!token.isEmpty() && authorization != "Bearer " + token.toUtf8()))
        return false;
    return member.contains("username")
           && p_request.form().queryItemValue("username", QUrl::FullyDecoded) == member.value("username").toString();
}

FakeHttpServer::Reply delayed(FakeHttpServer::Reply p_reply, FakeCloud *p_cloud)
{
    p_reply.delayMs = p_cloud->state().value("memberDelayMs").toInt();
    return p_reply;
}

FakeHttpServer::Handler playlistHandler(const QString &p_token, const QJsonArray &p_playlists)
{
    return FakeCloud::bearerOnly(p_token, [p_playlists](const FakeHttpServer::Request &p_request) {
        const int page = qMax(0, pageOf(p_request));
        const int size = p_request.query.queryItemValue("size").toInt();
        QJsonArray slice;
        for (int i = page * size; i < qMin(p_playlists.size(), (page + 1) * size); i++)
            slice.append(p_playlists.at(i));
        return FakeHttpServer::Reply::json(
            QJsonObject{{"totalcount", QString::number(p_playlists.size())}, {"playlists", slice}});
    });
}

// A canned answer ("loginReply") or status ("loginStatus") wins; else the
// stored login is checked. "loginDelayMs" delays every answer.
FakeHttpServer::Reply loginReply(const QJsonObject &p_state, const QJsonObject &p_body)
{
    FakeHttpServer::Reply reply;
    const QJsonObject login = p_state.value("login").toObject();
    if (p_state.contains("loginStatus"))
        reply = FakeHttpServer::Reply::withStatus(p_state.value("loginStatus").toInt());
    else if (p_state.contains("loginReply"))
        reply = FakeHttpServer::Reply::json(p_state.value("loginReply").toObject());
    else if (login.isEmpty() || p_body.value("user_name") != login.value("email")
             || p_body.value("password") != login.value("password"))
        reply = FakeHttpServer::Reply::json(QJsonObject{{"result", "fail"}, {"message", "wrong login"}});
    else
        reply = FakeHttpServer::Reply::json(QJsonObject{{"result", "success"},
                                                        {"email", login.value("email")},
                                                        {"userName", login.value("userName")},
                                                        {"accesskey", login.value("accesskey")},
                                                        {"token_type", "Bearer"}});
    reply.delayMs = p_state.value("loginDelayMs").toInt();
    return reply;
}

} // namespace

void setLoginAnswer(FakeCloud &p_cloud, const QJsonObject &p_reply)
{
    p_cloud.state().insert("loginReply", p_reply);
}

void setLoginStatus(FakeCloud &p_cloud, int p_status)
{
    p_cloud.state().insert("loginStatus", p_status);
}

void setLoginDelay(FakeCloud &p_cloud, int p_delayMs)
{
    p_cloud.state().insert("loginDelayMs", p_delayMs);
}

void install(FakeCloud &p_cloud)
{
    FakeCloud *cloud = &p_cloud;
    p_cloud.route(FakeCloud::LegacyMod, "/user/get", [cloud](const FakeHttpServer::Request &p_request) {
        if (!isMembersRequest(cloud, p_request))
            return FakeCloud::refused();
        QJsonObject reply = cloud->state().value("member").toObject();
        reply.insert("member", cloud->state().value("member").toObject());
        return delayed(FakeHttpServer::Reply::json(reply), cloud);
    });
    p_cloud.route(FakeCloud::LegacyMod, "/user/friend/fetch", [cloud](const FakeHttpServer::Request &p_request) {
        if (!isMembersRequest(cloud, p_request))
            return FakeCloud::refused();
        return delayed(FakeHttpServer::Reply::json(cloud->state().value("friends").toArray()), cloud);
    });
    p_cloud.route(FakeCloud::LegacyV3, "/auth/login", [cloud](const FakeHttpServer::Request &p_request) {
        return loginReply(cloud->state(), p_request.json());
    });
}

void setMember(FakeCloud &p_cloud, const QString &p_userName)
{
    p_cloud.state().insert("member", QJsonObject{{"username", p_userName}});
    p_cloud.state().remove("memberToken");
}

void setLogin(FakeCloud &p_cloud, const QString &p_email, const QString &p_password, const QString &p_userName,
              const QString &p_accessKey)
{
    p_cloud.state().insert("login", QJsonObject{{"email", p_email},
                                                {"password", p_password},
                                                {"userName", p_userName},
                                                {"accesskey", p_accessKey}});
}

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
    install(p_cloud);
    QJsonObject member = p_profile;
    member.insert("username", p_name);
    p_cloud.state().insert("member", member);
    p_cloud.state().insert("memberToken", p_token);
    p_cloud.state().insert("memberDelayMs", p_delayMs);
    p_cloud.state().insert("friends", p_friends);
}

QJsonArray makePlaylists(int p_count, const QString &p_type, int p_firstNo)
{
    QJsonArray playlists;
    for (int no = p_firstNo; no < p_firstNo + p_count; no++)
        playlists.append(
            QJsonObject{{"title", QString("List %1").arg(no)}, {"type", p_type}, {"no", no}, {"totalcount", 3}});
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
