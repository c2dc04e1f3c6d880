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
//
// My page and the sign-up (installMyPage):
// - beta "/v1/member/nickname/<nickname>" (GET): {"status": "OK"} unless a
//   member holds the nickname (one of "takenNicknames", the member's or the
//   login's, or a signed-up member's), then {"status": "DUPLICATE"};
// - beta "/v1/member" (JSON POST): the sign-up, {"status": "OK"}; the new
//   member ("signedUp", by e-mail) logs in at once through "/auth/login"
//   with its own key, and "/user/get" and "/user/friend/fetch" answer it its
//   profile and no friends; an e-mail or a nickname already held is
//   refused with {"status": "DUPLICATE", "msg": ...};
// - "/playlist?page=0&size=10" (legacy v3, JSON) and "/playlist/fetch"
//   (legacy mod, form): the member's music ("myPageMusic") and LirkTube
//   ("myPageTube") playlists, for the member's bearer only; a signed-up
//   member's key gets empty lists;
// - "/user/updateproperty" (legacy mod, form): applies "username", "bio"
//   and "pw" to the member; "/user/delete": forgets the member;
// - beta PUT "/v1/file/profile/delete": drops the listed photos from the
//   member's "profileimgs";
// - "/pictures/<name>.png": a tiny picture; "/pictures/broken.png" is no
//   picture.
// "routeStatus" (path -> HTTP status) and "routeReply" (path -> object)
// override the answer of any of these paths, given as installMyPage names
// them (memberPath()).
#include "fakecloud.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace FakeCloudMember {

// Who sent a request to a member route.
struct Caller {
    enum Kind { Nobody, Sample, SignedUp };
    Kind kind = Nobody;
    QString userName; // the caller's nickname
};
// The caller by the key p_request carries: a member signed up since (its
// own key), else the sample member ("member", holding p_token; any
// Authorization when p_token is empty), else nobody. A request whose form names a "username" is the caller's
// only when that name is the caller's.
Caller callerOf(FakeCloud &p_cloud, const FakeHttpServer::Request &p_request, const QString &p_token = QString());
// As callerOf with the sample member's "memberToken", for the form routes
// that name their member: nobody unless the form gives the caller's
// "username".
Caller formCallerOf(FakeCloud &p_cloud, const FakeHttpServer::Request &p_request);

// A member route: p_sample answers the sample member holding p_token,
// p_signedUp a member signed up since (what such a member holds: empty
// lists at first); anybody else is refused.
FakeHttpServer::Handler forMembers(FakeCloud &p_cloud, const QString &p_token, FakeHttpServer::Handler p_sample,
                                   FakeHttpServer::Handler p_signedUp);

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

// The sign-up, nickname, account, photo and picture routes above.
void installAccount(FakeCloud &p_cloud);
// Those and the two playlist routes; the playlists given are answered to
// p_token (any Authorization when empty).
void installMyPage(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_musicPlaylists,
                   const QJsonArray &p_tubePlaylists);
// Nicknames the check reports as taken.
void setTakenNicknames(FakeCloud &p_cloud, const QStringList &p_names);
// The server path of a member API path ("/v1/member") below the fake's beta host.
QString memberPath(const QString &p_path);
// The server path of the nickname check of p_nickname as it arrives.
QString nicknamePath(const QString &p_nickname);
// The next answers of p_serverPath: the bare status p_status (0: answer
// again), or p_reply in place of the route's own.
void setRouteStatus(FakeCloud &p_cloud, const QString &p_serverPath, int p_status);
void setRouteReply(FakeCloud &p_cloud, const QString &p_serverPath, const QJsonObject &p_reply);
// A picture the fake serves, and one it serves broken.
QString pictureUrl(FakeCloud &p_cloud, const QString &p_name);
QString brokenPictureUrl(FakeCloud &p_cloud);
// The colour of every served picture.
QColor pictureColour();
// The nickname checks the fake saw, decoded, in order.
QStringList checkedNicknames(FakeCloud &p_cloud);

// The page a recorded playlist request asked for (-1 when none was given).
int pageOf(const FakeHttpServer::Request &p_request);

} // namespace FakeCloudMember
