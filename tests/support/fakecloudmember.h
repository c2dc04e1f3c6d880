#pragma once
// Member routes of the fake cloud: the member's profile and friend list
// (form POSTs below the legacy mod base) and the member's and friends'
// playlists, ten a page (JSON POSTs below the legacy v3 base). Each route
// answers 401 unless the request carries "Bearer <token>" of the member.
#include "fakecloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace FakeCloudMember {

// Fills `global.user` as a login reply would: logged in as p_name.
void logIn(const QString &p_name, const QString &p_token);
// Empties `global.user`: nobody is logged in.
void logOut();

// "/user/get" answers p_profile, "/user/friend/fetch" the array p_friends,
// both only for the form field username = p_name. p_delayMs delays both.
void serveMember(FakeCloud &p_cloud, const QString &p_name, const QString &p_token, const QJsonObject &p_profile,
                 const QJsonArray &p_friends, int p_delayMs = 0);

// p_count playlists of type p_type, numbered from p_firstNo, titled
// "List <no>".
QJsonArray makePlaylists(int p_count, const QString &p_type = QStringLiteral("music"), int p_firstNo = 1);

// "/playlist/all/mod/" pages p_playlists by the query's page and size and
// reports their number as the text "totalcount".
void serveMyPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists);
// The same for "/playlist/friend/mod/<p_friendNo>".
void serveFriendPlaylists(FakeCloud &p_cloud, const QString &p_token, int p_friendNo,
                          const QJsonArray &p_playlists);

// The page a recorded playlist request asked for (-1 when none was given).
int pageOf(const FakeHttpServer::Request &p_request);

} // namespace FakeCloudMember
