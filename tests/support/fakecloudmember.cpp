/*
 * Plays the member side of the cloud: sign-up, login, profile, friends, nickname checks, pictures
 * and playlists. Most handlers read the cloud's state when a request comes in, so the setters can
 * change answers after the routes are installed. Identity runs through callerOf(), which tells the
 * sample member in "member" from those in "signedUp"; sign-up stores an access key, login hands it
 * out, and later requests are recognised by it. The account and My Page routes pass through
 * overridable() first, where a test can replace the answer. install(), installAccount() and
 * installMyPage() register different routes, so a test needs the ones whose paths it calls.
 */
#include "fakecloudmember.h"

#include "fakepng.h"
#include "core/global.h"

namespace FakeCloudMember {

namespace {

using Reply = FakeHttpServer::Reply;
using Request = FakeHttpServer::Request;

// Holds the path without the "/beta" that memberPath() adds, while the picture prefix below is
// used as it stands.
const QString NICKNAME_PREFIX = QStringLiteral("/v1/member/nickname/");
const QString PICTURE_PREFIX = QStringLiteral("/pictures/");

// A canned status or reply of the state for p_key, else p_answer().
Reply overridable(FakeCloud *p_cloud, const QString &p_key, const std::function<Reply()> &p_answer)
{
    // A missing entry reads as 0 and means no override. A status wins over a canned reply, and
    // either one skips p_answer, so an overridden sign-up or deletion changes no state.
    const int status = p_cloud->state().value("routeStatus").toObject().value(p_key).toInt();
    if (status)
        return Reply::withStatus(status);
    const QJsonObject canned = p_cloud->state().value("routeReply").toObject();
    // Tests for the key and not for content, so an empty object is a valid canned reply and is
    // sent as {}.
    if (canned.contains(p_key))
        return Reply::json(canned.value(p_key).toObject());
    return p_answer();
}

// A null value removes the key. The map is a copy, so it must be put back for the change to count,
// and the other keys are kept.
void setInMap(FakeCloud &p_cloud, const QString &p_map, const QString &p_key, const QJsonValue &p_value)
{
    QJsonObject map = p_cloud.state().value(p_map).toObject();
    if (p_value.isNull())
        map.remove(p_key);
    else
        map.insert(p_key, p_value);
    p_cloud.state().insert(p_map, map);
}

QByteArray pictureBytes()
{
    return FakePng::filled(QSize(8, 8), pictureColour());
}

// The members signed up through "/v1/member", by e-mail: {username, pw,
// no, accesskey}.
QJsonObject signedUp(FakeCloud *p_cloud)
{
    return p_cloud->state().value("signedUp").toObject();
}

// A nickname a member already holds: the listed ones, the member's own and
// those of the members signed up since.
bool isNicknameTaken(FakeCloud *p_cloud, const QString &p_nickname)
{
    // All comparisons are exact, case included. A missing member or login reads as an empty name,
    // so an empty nickname then counts as taken.
    if (p_cloud->state().value("takenNicknames").toArray().contains(p_nickname)
        || p_cloud->state().value("member").toObject().value("username").toString() == p_nickname
        || p_cloud->state().value("login").toObject().value("userName").toString() == p_nickname)
        return true;
    for (const QJsonValue &member : signedUp(p_cloud))
        if (member.toObject().value("username").toString() == p_nickname)
            return true;
    return false;
}

// The sample member's request, as the routes installed with its token take it.
bool isMembersRequest(FakeCloud *p_cloud, const Request &p_request)
{
    return formCallerOf(*p_cloud, p_request).kind == Caller::Sample;
}

// The e-mail under which a signed-up member with p_userName is kept.
QString signedUpEmail(FakeCloud *p_cloud, const QString &p_userName)
{
    // Members are keyed by e-mail, so finding one by nickname means walking them all. signUp()
    // refuses a nickname already in use, which keeps the match unique; no match gives a null
    // string.
    const QJsonObject members = signedUp(p_cloud);
    for (auto it = members.begin(); it != members.end(); ++it)
        if (it.value().toObject().value("username").toString() == p_userName)
            return it.key();
    return QString();
}

// A new member, unless the e-mail or the nickname is already held. The
// address is taken as confirmed: the member can log in at once.
Reply signUp(FakeCloud *p_cloud, const QJsonObject &p_member)
{
    // The address as the login later sends it: without surrounding blanks.
    const QString email = p_member.value("email").toString().trimmed();
    const QString userName = p_member.value("username").toString();
    QJsonObject members = signedUp(p_cloud);
    // Both checks must precede the insert below: members are keyed by e-mail, so a second sign-up
    // with the same address would replace the first member.
    if (members.contains(email) || p_cloud->state().value("login").toObject().value("email").toString() == email)
        return Reply::json(QJsonObject{{"status", "DUPLICATE"}, {"msg", "This e-mail is already registered."}});
    if (isNicknameTaken(p_cloud, userName))
        return Reply::json(QJsonObject{{"status", "DUPLICATE"}, {"msg", "This nickname is already in use."}});
    // The first member gets number 1000 and the key "member-1000.key", the second 1001. Numbers
    // and keys stay distinct because no route here takes a member out of "signedUp"; a removal
    // would let the count repeat a number.
    const int no = 1000 + members.size();
    members.insert(email, QJsonObject{{"username", userName},
                                      {"pw", p_member.value("pw")},
                                      {"no", no},
                                      {"accesskey", QStringLiteral("member-%1.key").arg(no)}});
    p_cloud->state().insert("signedUp", members);
    return Reply::json(QJsonObject{{"status", "OK"}});
}

// The nickname checks and the pictures: paths with a value at their end.
Reply memberFallback(FakeCloud *p_cloud, const Request &p_request)
{
    const QString checkPrefix = memberPath(NICKNAME_PREFIX);
    // The nickname is cut from the raw path and decoded afterwards, so an encoded slash stays part
    // of it. "/beta/v1/member/nickname/A%20B" gives "A B", the reverse of nicknamePath().
    if (p_request.rawPath.startsWith(checkPrefix)) {
        const QString nickname = QUrl::fromPercentEncoding(p_request.rawPath.mid(checkPrefix.size()).toUtf8());
        // Recorded before the override is looked up, so checks with a canned answer are listed
        // too. Repeated checks of one nickname are kept, in order of arrival.
        QJsonArray seen = p_cloud->state().value("checkedNicknames").toArray();
        seen.append(nickname);
        p_cloud->state().insert("checkedNicknames", seen);
        // The override key carries no nickname, so one setRouteStatus() or setRouteReply() on
        // "/beta/v1/member/nickname" covers the checks of all names.
        return overridable(p_cloud, memberPath("/v1/member/nickname"), [&] {
            return Reply::json(QJsonObject{{"status", isNicknameTaken(p_cloud, nickname) ? "DUPLICATE" : "OK"}});
        });
    }
    // Must stand before the general ".png" case, which would answer this name with a real picture.
    // The reply claims to be a PNG but cannot be decoded as one.
    if (p_request.path == PICTURE_PREFIX + "broken.png")
        return Reply::bytes("not a picture", "image/png");
    if (p_request.path.startsWith(PICTURE_PREFIX) && p_request.path.endsWith(".png"))
        return Reply::bytes(pictureBytes(), "image/png");
    return Reply::withStatus(404);
}

// The profile photos the member keeps, less those of a deletion.
void dropPhotos(FakeCloud *p_cloud, const QJsonArray &p_photos)
{
    // Photos are matched by equal JSON value; those the member does not hold are ignored. The
    // other profile fields survive because the whole object is read, changed and stored again.
    QJsonObject member = p_cloud->state().value("member").toObject();
    QJsonArray kept;
    for (const QJsonValue &photo : member.value("profileimgs").toArray())
        if (!p_photos.contains(photo))
            kept.append(photo);
    member.insert("profileimgs", kept);
    p_cloud->state().insert("member", member);
}

void applyProfileForm(FakeCloud *p_cloud, const QUrlQuery &p_form)
{
    // Fields missing from the form keep their value, while one sent empty is stored empty. After a
    // change of "username", callerOf() expects the new nickname in the member's next form.
    QJsonObject member = p_cloud->state().value("member").toObject();
    for (const QString &key : {QStringLiteral("username"), QStringLiteral("bio")})
        if (p_form.hasQueryItem(key))
            member.insert(key, p_form.queryItemValue(key, QUrl::FullyDecoded));
    p_cloud->state().insert("member", member);
    // Kept apart from the profile, so "/user/get" does not return it. The login check compares
    // with "login" and does not read this value.
    if (p_form.hasQueryItem("pw"))
        p_cloud->state().insert("memberPw", p_form.queryItemValue("pw", QUrl::FullyDecoded));
}

void installAccountRoutes(FakeCloud &p_cloud)
{
    FakeCloud *cloud = &p_cloud;
    p_cloud.route(FakeCloud::LegacyMod, "/user/updateproperty", [cloud](const Request &p_request) {
        return overridable(cloud, FakeCloud::path(FakeCloud::LegacyMod, "/user/updateproperty"), [&] {
            if (p_request.header("Authorization").isEmpty())
                return FakeCloud::refused();
            applyProfileForm(cloud, p_request.form());
            return Reply::json(QJsonObject{{"status", "OK"}});
        });
    });
    // Deletes the sample member only; a signed-up one is refused. With "member" empty,
    // formCallerOf() finds no nickname and treats later form requests of the sample member as
    // coming from nobody.
    p_cloud.route(FakeCloud::LegacyMod, "/user/delete", [cloud](const Request &p_request) {
        return overridable(cloud, FakeCloud::path(FakeCloud::LegacyMod, "/user/delete"), [&] {
            if (!isMembersRequest(cloud, p_request))
                return FakeCloud::refused();
            cloud->state().insert("member", QJsonObject());
            return Reply::json(QJsonObject{{"status", "OK"}});
        });
    });
    // Expects {"member": {"profileimgs": [...]}}. A body without that list reads as an empty array
    // and drops nothing.
    p_cloud.server().route("PUT", memberPath("/v1/file/profile/delete"), [cloud](const Request &p_request) {
        return overridable(cloud, memberPath("/v1/file/profile/delete"), [&] {
            dropPhotos(cloud, p_request.json().value("member").toObject().value("profileimgs").toArray());
            return Reply::json(QJsonObject{{"status", "OK"}});
        });
    });
    // Asks for no Authorization, since someone signing up has no key yet.
    p_cloud.server().route("POST", memberPath("/v1/member"), [cloud](const Request &p_request) {
        return overridable(cloud, memberPath("/v1/member"),
                           [&] { return signUp(cloud, p_request.json().value("member").toObject()); });
    });
}

// Both lists are read from the state at each request, unlike those of playlistHandler(), which are
// fixed when the route is made.
void installMyPagePlaylists(FakeCloud &p_cloud, const QString &p_token)
{
    FakeCloud *cloud = &p_cloud;
    p_cloud.route(FakeCloud::LegacyV3, "/playlist", [cloud, p_token](const Request &p_request) {
        return overridable(cloud, FakeCloud::path(FakeCloud::LegacyV3, "/playlist"), [&] {
            const Caller caller = callerOf(*cloud, p_request, p_token);
            if (caller.kind == Caller::Nobody)
                return FakeCloud::refused();
            // A new member holds no playlists yet.
            const QJsonArray all =
                caller.kind == Caller::Sample ? cloud->state().value("myPageMusic").toArray() : QJsonArray();
            return Reply::json(QJsonObject{{"totalcount", all.size()}, {"playlists", all}});
        });
    });
    p_cloud.route(FakeCloud::LegacyMod, "/playlist/fetch", [cloud, p_token](const Request &p_request) {
        return overridable(cloud, FakeCloud::path(FakeCloud::LegacyMod, "/playlist/fetch"), [&] {
            const Caller caller = callerOf(*cloud, p_request, p_token);
            if (caller.kind == Caller::Nobody)
                return FakeCloud::refused();
            return Reply::json(QJsonObject{
                {"playlists", caller.kind == Caller::Sample ? cloud->state().value("myPageTube").toArray() : QJsonArray()}});
        });
    });
}

// The delay is read at each request. Replies that do not pass through here, such as refusals, go
// out without it.
FakeHttpServer::Reply delayed(FakeHttpServer::Reply p_reply, FakeCloud *p_cloud)
{
    p_reply.delayMs = p_cloud->state().value("memberDelayMs").toInt();
    return p_reply;
}

// The handler keeps its own copy of the playlists. With 5 playlists and size 2, page 1 gives
// indexes 2 and 3, page 2 just index 4, and page 3 nothing. A missing page counts as page 0; a
// missing size is 0 and gives an empty page, still with the full "totalcount", which is sent here
// as a string.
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

// The login of p_body: the stored one, or that of a signed-up member.
QJsonObject loginOf(const QJsonObject &p_state, const QJsonObject &p_body)
{
    // "user_name" carries the e-mail, the key under which signUp() stored the member. The result
    // takes the field names of the stored login, so loginReply() can check both kinds alike.
    const QString email = p_body.value("user_name").toString();
    const QJsonObject member = p_state.value("signedUp").toObject().value(email).toObject();
    if (member.isEmpty())
        return p_state.value("login").toObject();
    return QJsonObject{{"email", email},
                       {"password", member.value("pw")},
                       {"userName", member.value("username")},
                       {"accesskey", member.value("accesskey")}};
}

// A canned answer ("loginReply") or status ("loginStatus") wins; else the
// stored login is checked. "loginDelayMs" delays every answer.
FakeHttpServer::Reply loginReply(const QJsonObject &p_state, const QJsonObject &p_body)
{
    FakeHttpServer::Reply reply;
    const QJsonObject login = loginOf(p_state, p_body);
    // The status is tested before the canned reply, so it wins when both are set. In the check,
    // the test for an empty login matters: without a stored login, a body lacking both fields
    // would compare missing with missing and succeed.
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

// Stays in force for later logins, ahead of setLoginAnswer() and the stored login, as nothing here
// removes the key again.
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
        // A new member's own profile, else the sample member's.
        const Caller caller = formCallerOf(*cloud, p_request);
        if (caller.kind == Caller::Nobody)
            return FakeCloud::refused();
        QJsonObject profile = cloud->state().value("member").toObject();
        if (caller.kind == Caller::SignedUp) {
            const QString email = signedUpEmail(cloud, caller.userName);
            // A signed-up member's profile is built from what sign-up stored; the sample's bio and
            // photos are not carried over.
            profile = QJsonObject{{"username", caller.userName},
                                  {"email", email},
                                  {"no", signedUp(cloud).value(email).toObject().value("no")}};
        }
        // The reply holds the profile's fields at the top level and once more under "member". It
        // is a copy, so the nested profile does not contain itself.
        QJsonObject reply = profile;
        reply.insert("member", profile);
        return delayed(FakeHttpServer::Reply::json(reply), cloud);
    });
    p_cloud.route(FakeCloud::LegacyMod, "/user/friend/fetch", [cloud](const FakeHttpServer::Request &p_request) {
        const Caller caller = formCallerOf(*cloud, p_request);
        if (caller.kind == Caller::SignedUp)
            return FakeHttpServer::Reply::json(QJsonArray()); // nobody befriended yet
        if (caller.kind == Caller::Nobody)
            return FakeCloud::refused();
        return delayed(FakeHttpServer::Reply::json(cloud->state().value("friends").toArray()), cloud);
    });
    p_cloud.route(FakeCloud::LegacyV3, "/auth/login", [cloud](const FakeHttpServer::Request &p_request) {
        return loginReply(cloud->state(), p_request.json());
    });
}

// Finds out who sends a request, from the Authorization header and, if present, the form's
// "username". An empty p_token makes any key that belongs to no signed-up member count as the
// sample's.
Caller callerOf(FakeCloud &p_cloud, const FakeHttpServer::Request &p_request, const QString &p_token)
{
    const QByteArray authorization = p_request.header("Authorization");
    const QUrlQuery form = p_request.form();
    // A form that names somebody else turns a valid key into nobody: "member-1000.key" sent with
    // another member's nickname is refused. A form without "username" passes on the key alone.
    const auto named = [&](Caller::Kind p_kind, const QString &p_userName) {
        if (form.hasQueryItem("username") && form.queryItemValue("username", QUrl::FullyDecoded) != p_userName)
            return Caller();
        return Caller{p_kind, p_userName};
    };
    if (authorization.trimmed().isEmpty())
        return Caller();
    // Signed-up keys must be tried before the token: afterwards they would be refused as wrong
    // tokens or, with an empty p_token, be taken for the sample member.
    for (const QJsonValue &member : signedUp(&p_cloud))
        if (authorization == "Bearer " + member.toObject().value("accesskey").toString().toUtf8())
            return named(Caller::SignedUp, member.toObject().value("username").toString());
    if (!p_token.isEmpty() && authorization != "Bearer " + p_token.toUtf8())
        return Caller();
    return named(Caller::Sample, p_cloud.state().value("member").toObject().value("username").toString());
}

// Builds a handler that chooses between two others by caller and refuses everyone else. The token
// is copied in, so a later change of "memberToken" does not affect it.
FakeHttpServer::Handler forMembers(FakeCloud &p_cloud, const QString &p_token, FakeHttpServer::Handler p_sample,
                                   FakeHttpServer::Handler p_signedUp)
{
    FakeCloud *cloud = &p_cloud;
    // With an empty token callerOf() would accept any key as the sample's. A line break cannot
    // occur inside a header value, so using it instead lets no request match, and just signed-up
    // members get through.
    return [cloud, p_token, p_sample, p_signedUp](const FakeHttpServer::Request &p_request) {
        // Only the sample's own key, as the route was given it.
        const Caller caller = callerOf(*cloud, p_request, p_token.isEmpty() ? QStringLiteral("\n") : p_token);
        if (caller.kind == Caller::SignedUp)
            return p_signedUp(p_request);
        if (caller.kind == Caller::Sample)
            return p_sample(p_request);
        return FakeCloud::refused();
    };
}

// Stricter than callerOf(): the form must name the member, and that name must not be empty. The
// token comes from the state at each request; when none is stored, any Authorization will do for
// the sample member.
Caller formCallerOf(FakeCloud &p_cloud, const FakeHttpServer::Request &p_request)
{
    const Caller caller = callerOf(p_cloud, p_request, p_cloud.state().value("memberToken").toString());
    return caller.userName.isEmpty() || !p_request.form().hasQueryItem("username") ? Caller() : caller;
}

// Replaces the whole profile, so bio and photos set before are gone. Without the token, the right
// nickname and any Authorization are enough.
void setMember(FakeCloud &p_cloud, const QString &p_userName)
{
    p_cloud.state().insert("member", QJsonObject{{"username", p_userName}});
    p_cloud.state().remove("memberToken");
}

// Sets what "/auth/login" checks and returns; it does not set the profile. The access key is just
// handed out: form requests are compared with "memberToken", so a test that logs in and then
// fetches the profile needs the same value in serveMember(), or no token at all.
void setLogin(FakeCloud &p_cloud, const QString &p_email, const QString &p_password, const QString &p_userName,
              const QString &p_accessKey)
{
    p_cloud.state().insert("login", QJsonObject{{"email", p_email},
                                                {"password", p_password},
                                                {"userName", p_userName},
                                                {"accesskey", p_accessKey}});
}

// Sends no request: it writes the application's global user directly. That object outlives the
// fake cloud, so a test has to call logOut() to reset it. p_token should equal the one given to
// serveMember(), or the requests are refused.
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
    // The name is inserted after the profile is copied, so p_name wins over a "username" in
    // p_profile.
    QJsonObject member = p_profile;
    member.insert("username", p_name);
    p_cloud.state().insert("member", member);
    p_cloud.state().insert("memberToken", p_token);
    p_cloud.state().insert("memberDelayMs", p_delayMs);
    p_cloud.state().insert("friends", p_friends);
}

// Numbers and titles run on from p_firstNo: a count of 3 from 5 gives "List 5", "List 6" and "List
// 7". The ranges must not overlap where a test joins several results and relies on "no" being
// unique.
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

// Registers one friend's number, for example "/playlist/friend/mod/7", so each friend needs a call
// of its own.
void serveFriendPlaylists(FakeCloud &p_cloud, const QString &p_token, int p_friendNo,
                          const QJsonArray &p_playlists)
{
    p_cloud.route(FakeCloud::LegacyV3, QString("/playlist/friend/mod/%1").arg(p_friendNo),
                  playlistHandler(p_token, p_playlists));
}

// Covers the account and playlist routes but not "/user/get" or the login, which come from
// install(). An empty p_token lets any Authorization pass as the sample member.
void installMyPage(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_musicPlaylists,
                   const QJsonArray &p_tubePlaylists)
{
    p_cloud.state().insert("myPageMusic", p_musicPlaylists);
    p_cloud.state().insert("myPageTube", p_tubePlaylists);
    installAccount(p_cloud);
    installMyPagePlaylists(p_cloud, p_token);
}

void installAccount(FakeCloud &p_cloud)
{
    FakeCloud *cloud = &p_cloud;
    // Nickname checks and pictures are answered through this fallback, so addresses from
    // pictureUrl() need installAccount() or installMyPage() to have been called.
    p_cloud.server().setFallback([cloud](const Request &p_request) { return memberFallback(cloud, p_request); });
    installAccountRoutes(p_cloud);
}

// Replaces the earlier list instead of adding to it.
void setTakenNicknames(FakeCloud &p_cloud, const QStringList &p_names)
{
    p_cloud.state().insert("takenNicknames", QJsonArray::fromStringList(p_names));
}

QString memberPath(const QString &p_path)
{
    return QStringLiteral("/beta") + p_path;
}

// Encoding the nickname keeps a slash in it from splitting the path: "a/b" becomes
// "/beta/v1/member/nickname/a%2Fb". The encoded form is plain ASCII, so the Latin-1 conversion
// loses nothing.
QString nicknamePath(const QString &p_nickname)
{
    return memberPath(NICKNAME_PREFIX) + QString::fromLatin1(QUrl::toPercentEncoding(p_nickname));
}

// A status of 0 removes the override. p_serverPath is the full path on the server, prefix
// included, as memberPath() or FakeCloud::path() gives it, because overridable() looks up that
// key.
void setRouteStatus(FakeCloud &p_cloud, const QString &p_serverPath, int p_status)
{
    setInMap(p_cloud, "routeStatus", p_serverPath, p_status ? QJsonValue(p_status) : QJsonValue());
}

// An empty p_reply is not null, so it does not clear the entry but makes the route answer {}.
void setRouteReply(FakeCloud &p_cloud, const QString &p_serverPath, const QJsonObject &p_reply)
{
    setInMap(p_cloud, "routeReply", p_serverPath, p_reply);
}

// Contains the server's address as it is at this call, unlike the relative paths of the friend
// lists, which are completed when answered.
QString pictureUrl(FakeCloud &p_cloud, const QString &p_name)
{
    return p_cloud.server().baseUrl() + PICTURE_PREFIX + p_name + ".png";
}

QString brokenPictureUrl(FakeCloud &p_cloud)
{
    return pictureUrl(p_cloud, "broken");
}

QColor pictureColour()
{
    return QColor(0x20, 0xC0, 0x60);
}

QStringList checkedNicknames(FakeCloud &p_cloud)
{
    QStringList names;
    for (const QJsonValue &name : p_cloud.state().value("checkedNicknames").toArray())
        names << name.toString();
    return names;
}

// -1 tells a missing page from page 0; a value that is not a number reads as 0.
int pageOf(const FakeHttpServer::Request &p_request)
{
    return p_request.query.hasQueryItem("page") ? p_request.query.queryItemValue("page").toInt() : -1;
}

} // namespace FakeCloudMember
