/*
 * Describes the section's calls as Request values and sends them. The named builders mostly start
 * from a few private helpers that fix the form, the address and the login flags, then add their
 * own fields; nothing goes out until send() gets the value. isSendable() is the common gate: it
 * refuses a request without a host, one marked incomplete, and a member-only one while there is no
 * access token. Service addresses and user data are read from the shared global object when a
 * request is built, the access token when it is sent.
 */
#include "lirktube/lirktuberequests.h"

#include "core/appsettings.h"
#include "core/cloudapi.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"

#include <QSettings>

namespace LirkTubeRequests {

namespace {

const QString TUBE_TYPE = QStringLiteral("youtube");

// These two go into the address; playlistTracksInBody() and recentTracks() send the same keys as
// form fields instead.
QUrlQuery rangeQuery(int p_start, int p_end)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("range_start"), QString::number(p_start));
    query.addQueryItem(QStringLiteral("range_end"), QString::number(p_end));
    return query;
}

// flagAuth asks for authorization but does not demand it: send() drops it for a guest, and the
// request still goes.
Request cloudForm(int p_id, const QString &p_base, const QString &p_path, const QUrlQuery &p_urlQuery = QUrlQuery())
{
    Request request;
    request.id = p_id;
    request.form = Request::FormPost;
    request.url = CloudApi::url(p_base, p_path, p_urlQuery);
    request.flagAuth = true;
    return request;
}

Request memberForm(int p_id, const QString &p_base, const QString &p_path, const QUrlQuery &p_urlQuery = QUrlQuery())
{
    Request request = cloudForm(p_id, p_base, p_path, p_urlQuery);
    // From here on isSendable() refuses the request while there is no access token.
    request.flagMemberOnly = true;
    return request;
}

Request memberJson(int p_id, const QString &p_base, const QString &p_path, const QJsonObject &p_body,
                   const QUrlQuery &p_urlQuery = QUrlQuery())
{
    Request request = memberForm(p_id, p_base, p_path, p_urlQuery);
    // For a JsonPost send() passes on the body and leaves the fields out, so a value set with
    // add() would not reach the cloud.
    request.form = Request::JsonPost;
    request.body = p_body;
    return request;
}

void add(Request &p_request, const QString &p_key, const QString &p_value)
{
    UrlUtil::addValue(p_request.fields, p_key, p_value);
}

void addUserName(Request &p_request)
{
    add(p_request, QStringLiteral("username"), global.user.getUserName());
}

Request menu(int p_id, const QString &p_base, const QString &p_name)
{
    Request request = cloudForm(p_id, p_base, QStringLiteral("/menu/get"));
    add(request, QStringLiteral("name"), p_name);
    return request;
}

Request searchService(int p_id, const QString &p_path, const QString &p_text)
{
    Request request;
    request.id = p_id;
    request.form = Request::FormGet;
    request.url = CloudApi::url(global.api_newpipe, p_path);
    add(request, QStringLiteral("query"), p_text);
    add(request, QStringLiteral("type"), QStringLiteral("music"));
    return request;
}

Request friendPlaylists(int p_id, const QString &p_base, int p_size, const QUrlQuery &p_urlQuery)
{
    return memberJson(p_id, p_base, QStringLiteral("/playlist/friend"),
                      QJsonObject{{"type", TUBE_TYPE}, {"page", 0}, {"size", p_size}}, p_urlQuery);
}

} // namespace

bool isSendable(const Request &p_request)
{
    // QUrl can count a relative address as valid, so the host is tested as well.
    if (!p_request.url.isValid() || p_request.url.host().isEmpty() || !p_request.flagComplete)
        return false;
    return !p_request.flagMemberOnly || !global.user.getAccessToken().isEmpty();
}

NetworkHttp *send(QObject *p_context, const Request &p_request, Handler p_handler)
{
    // A null return means that nothing was sent, and the handler is dropped without being called.
    if (!isSendable(p_request))
        return nullptr;
    // A guest's requests go without an Authorization header at all.
    const bool flagAuth = p_request.flagAuth && !global.user.getAccessToken().isEmpty();
    NetworkHttp *http = NetworkHttp::create(p_context, std::move(p_handler));
    const QString url = p_request.url.toString(QUrl::FullyEncoded);
    switch (p_request.form) {
    case Request::FormPost:
        http->request(p_request.id, url, p_request.fields, true, flagAuth);
        break;
    case Request::FormGet:
        // The last argument is false whatever flagAuth says: the search requests carry no
        // authorization even for a member.
        http->request(p_request.id, url, p_request.fields, false, false);
        break;
    case Request::JsonPost:
        http->request(p_request.id, url, p_request.body, true, flagAuth);
        break;
    }
    return http;
}

QString videoId(const QString &p_playurl)
{
    // In "watch?v=abc" the marker is at 5, and mid(8) gives "abc". All that follows the last
    // marker is kept, and a text without one, such as a bare id, comes back unchanged.
    const int marker = p_playurl.lastIndexOf(QLatin1String("?v="));
    return marker < 0 ? p_playurl : p_playurl.mid(marker + 3);
}

Request homeMenu(int p_id)
{
    Request request = menu(p_id, global.api_legacyMod, QStringLiteral("lirktube_home"));
    add(request, QStringLiteral("lang"), global.lang);
    return request;
}

Request exploreMenu(int p_id)
{
    return menu(p_id, global.api_legacyMod_beta, QStringLiteral("lirktube_explore"));
}

// A p_type of "genre" and a p_name of "Jazz" give the submenu "genre/Jazz". The language is read
// from the stored settings, "kr" when none is stored, whereas homeMenu() takes global.lang.
Request menuDetail(int p_id, const QString &p_type, const QString &p_name)
{
    Request request = menu(p_id, global.api_legacyMod_beta, QStringLiteral("lirktube_home"));
    const QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
    add(request, QStringLiteral("lang"), settings.value(AppSettings::key_lang, QStringLiteral("kr")).toString());
    add(request, QStringLiteral("submenu"), p_type + QLatin1Char('/') + p_name);
    return request;
}

// Playlist 7 with the range 0 to 29 puts range_start=0 and range_end=29 in the address and
// playlistno=7 in the form.
Request playlistTracks(int p_id, int p_playlistNo, int p_rangeStart, int p_rangeEnd)
{
    Request request = cloudForm(p_id, global.api_legacyMod, QStringLiteral("/playlist/track/fetch"),
                                rangeQuery(p_rangeStart, p_rangeEnd));
    add(request, QStringLiteral("playlistno"), QString::number(p_playlistNo));
    return request;
}

Request playlistTracksInBody(int p_id, int p_playlistNo, int p_rangeStart, int p_rangeEnd)
{
    Request request = cloudForm(p_id, global.api_legacyMod, QStringLiteral("/playlist/track/fetch"));
    add(request, QStringLiteral("range_start"), QString::number(p_rangeStart));
    add(request, QStringLiteral("range_end"), QString::number(p_rangeEnd));
    add(request, QStringLiteral("playlistno"), QString::number(p_playlistNo));
    return request;
}

Request recentTracks(int p_id, int p_rangeStart, int p_rangeEnd)
{
    Request request = cloudForm(p_id, global.api_legacyMod, QStringLiteral("/playlist/track/fetch"));
    request.flagMemberOnly = true;
    add(request, QStringLiteral("range_start"), QString::number(p_rangeStart));
    add(request, QStringLiteral("range_end"), QString::number(p_rangeEnd));
    // The playlist is not a parameter: it is the recent playlist held for the current user, which
    // is why the request is limited to members.
    add(request, QStringLiteral("playlistno"), global.user.getLirktubeRecentPlaylist());
    return request;
}

Request myPlaylistsJson(int p_id)
{
    // The body starts from the device identity; insert() then sets "type", replacing a value
    // already under that key.
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("type", TUBE_TYPE);
    return memberJson(p_id, global.api_legacyV3, QStringLiteral("/playlist"), body);
}

Request myPlaylistsRange(int p_id, int p_rangeStart, int p_rangeEnd)
{
    Request request = memberForm(p_id, global.api_legacyMod_beta, QStringLiteral("/playlist/fetch"),
                                 rangeQuery(p_rangeStart, p_rangeEnd));
    add(request, QStringLiteral("type"), TUBE_TYPE);
    addUserName(request);
    return request;
}

Request playlistRecord(int p_id, int p_playlistNo)
{
    Request request = cloudForm(p_id, global.api_legacyMod, QStringLiteral("/playlist/fetch"));
    // The playlist goes under "no" here and in playlistStar(), but under "playlistno" in the track
    // requests, so the key must follow the path.
    add(request, QStringLiteral("no"), QString::number(p_playlistNo));
    add(request, QStringLiteral("star_fav"), QStringLiteral("1"));
    addUserName(request);
    return request;
}

Request friendPlaylistsFirst(int p_id)
{
    return friendPlaylists(p_id, global.api_legacyV3_beta, 10, QUrlQuery());
}

// The page number counts whole blocks of 30 tiles: 29 shown ask for page 0, 30 for page 1, 60 for
// page 2. It goes in the address, while the body keeps page 0 and size 100.
Request friendPlaylistsPage(int p_id, int p_tilesShown)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QString::number(p_tilesShown / 30));
    query.addQueryItem(QStringLiteral("size"), QStringLiteral("30"));
    return friendPlaylists(p_id, global.api_legacyV3, 100, query);
}

Request homeFriendPlaylists(int p_id)
{
    Request request = memberForm(p_id, global.api_legacyMod, CloudApi::path_userFriendFetch);
    addUserName(request);
    return request;
}

Request newPlaylist(int p_id, const QString &p_title, const QString &p_playurl)
{
    Request request = cloudForm(p_id, global.api_legacyMod_beta, QStringLiteral("/playlist/new"));
    add(request, QStringLiteral("title"), p_title);
    add(request, QStringLiteral("type"), TUBE_TYPE);
    addUserName(request);
    add(request, QStringLiteral("playurl"), p_playurl);
    return request;
}

Request addToPlaylist(int p_id, int p_playlistNo, const QString &p_playurl)
{
    Request request = cloudForm(p_id, global.api_legacyMod_beta, QStringLiteral("/playlist/track/insert"));
    add(request, QStringLiteral("playlistno"), QString::number(p_playlistNo));
    add(request, QStringLiteral("playurl"), p_playurl);
    addUserName(request);
    return request;
}

Request videoFavorite(int p_id, const QString &p_playurl)
{
    Request request = cloudForm(p_id, global.api_legacyMod_beta, CloudApi::path_playlistTrackFavorites);
    // No user name is added, unlike in the playlist requests around it; the user shows only
    // through the authorization that cloudForm() asks for.
    add(request, QStringLiteral("playurl"), p_playurl);
    return request;
}

Request playlistStar(int p_id, int p_playlistNo, int p_star)
{
    Request request = cloudForm(p_id, global.api_legacyMod_beta, QStringLiteral("/playlist/star/modify"));
    add(request, QStringLiteral("no"), QString::number(p_playlistNo));
    addUserName(request);
    add(request, QStringLiteral("star"), QString::number(p_star));
    return request;
}

Request subscriptions(int p_id)
{
    // The same path as in channelSubscription(), but without a channel_id, so the request is not
    // narrowed to one channel.
    Request request = cloudForm(p_id, global.api_legacyMod_beta, QStringLiteral("/user/subscribe/get"));
    addUserName(request);
    return request;
}

// A guest has no subscriptions: the channel's state is never asked for, so
// its button stays hidden, and nothing is stored under an empty name.
Request channelSubscription(int p_id, const QString &p_channelId)
{
    Request request = memberForm(p_id, global.api_legacyMod_beta, QStringLiteral("/user/subscribe/get"));
    add(request, QStringLiteral("channel_id"), p_channelId);
    addUserName(request);
    return request;
}

Request subscribe(int p_id, const QString &p_channelId, bool p_flagCancel)
{
    // Subscribing and cancelling differ in the path alone; the channel and the user name are sent
    // the same way.
    Request request = memberForm(p_id, global.api_legacyMod, p_flagCancel ? QStringLiteral("/user/subscribe/cancel")
                                                                         : QStringLiteral("/user/subscribe/new"));
    add(request, QStringLiteral("channel_id"), p_channelId);
    addUserName(request);
    return request;
}

Request videoSearch(int p_id, const QString &p_text)
{
    return searchService(p_id, QStringLiteral("/search"), p_text);
}

Request moreResults(int p_id, const QString &p_text, const QString &p_nextPageUrl, const QString &p_nextPageId)
{
    Request request = searchService(p_id, QStringLiteral("/more"), p_text);
    add(request, QStringLiteral("nextPageUrl"), p_nextPageUrl);
    add(request, QStringLiteral("nextPageId"), p_nextPageId);
    // Both values are needed to continue a search. With either one empty isSendable() answers
    // false, and send() does nothing.
    request.flagComplete = !p_nextPageUrl.isEmpty() && !p_nextPageId.isEmpty();
    return request;
}

Request playVideos(int p_id, const QJsonArray &p_videos, bool p_flagShuffle)
{
    Request request;
    request.id = p_id;
    request.form = Request::JsonPost;
    request.url = DeviceApi::controlUrl(DeviceApi::youtubePlay_playlist_add);
    // Nothing to play is nothing to send.
    request.flagComplete = !p_videos.isEmpty();
    // The device's own token travels in the body, and flagAuth is not set here. The shuffle choice
    // is sent as 1 or 0, not as a JSON boolean.
    request.body = QJsonObject{{"youtubePlayType", 12},
                               {"shuffle", p_flagShuffle ? 1 : 0},
                               {"lirkToken", global.device.getDeviceLirkToken()},
                               {"youtube", p_videos}};
    return request;
}

} // namespace LirkTubeRequests
