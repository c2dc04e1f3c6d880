#pragma once
// Member routes of the fake cloud, answered from its state at request time:
// - "/auth/login" (legacy v3, JSON): the member login;
// - "/user/get" and "/user/friend/fetch" (legacy mod, form): the member's
//   profile (its fields at the top level and again under "member") and the
//   friend list; both answer 401 unless the form's username is the
//   member's and an Authorization is sent ("Bearer <token>" exactly when a
//   token was given);
// - "/playlist/all/mod/" and "/playlist/friend/mod/<no>" (legacy v3, JSON):
//   the member's and a friend's playlists, paged by the query, with their
//   number as the text "totalcount", for "Bearer <token>" only.
//
// State keys: "member" (profile object), "memberToken", "memberDelayMs",
// "friends" (array), "login" (email, password, userName, accesskey),
// "loginReply", "loginStatus", "loginDelayMs".
#include "fakecloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace FakeCloudMember {

// Installs the login, profile and friend routes (the playlist routes come
// with their serve functions).
void install(FakeCloud &p_cloud);
// "/user/get" accepts the session of p_userName.
void setMember(FakeCloud &p_cloud, const QString &p_userName);
// "/auth/login" logs in p_email with p_password (what the program sends:
// the password's digest) as p_userName, key p_accessKey.
void setLogin(FakeCloud &p_cloud, const QString &p_email, const QString &p_password, const QString &p_userName,
              const QString &p_accessKey);
// "/auth/login" answers p_reply to every login (a refusal with its own
// "message" or "msg", a "success" without keys...).
void setLoginAnswer(FakeCloud &p_cloud, const QJsonObject &p_reply);
// "/auth/login" answers with the bare HTTP status p_status.
void setLoginStatus(FakeCloud &p_cloud, int p_status);
// Every "/auth/login" answer comes p_delayMs late.
void setLoginDelay(FakeCloud &p_cloud, int p_delayMs);

// Fills `global.user` as a login reply would: logged in as p_name.
void logIn(const QString &p_name, const QString &p_token);
// Empties `global.user`: nobody is logged in.
void logOut();

// Installs the routes and serves p_profile and p_friends to p_name holding
// p_token; p_delayMs delays both replies.
void serveMember(FakeCloud &p_cloud, const QString &p_name, const QString &p_token, const QJsonObject &p_profile,
                 const QJsonArray &p_friends, int p_delayMs = 0);

// p_count playlists of type p_type, numbered from p_firstNo, titled
// "List <no>".
QJsonArray makePlaylists(int p_count, const QString &p_type = QStringLiteral("music"), int p_firstNo = 1);

void serveMyPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists);
void serveFriendPlaylists(FakeCloud &p_cloud, const QString &p_token, int p_friendNo,
                          const QJsonArray &p_playlists);

// The page a recorded playlist request asked for (-1 when none was given).
int pageOf(const FakeHttpServer::Request &p_request);

} // namespace FakeCloudMember
