#pragma once
// Every request the LirkTube pages send: to the maker's cloud (menus,
// playlists, their videos, favourites, ratings, friends, subscriptions),
// to its video search service and to the device, which plays the videos.
// Each builder gives the whole request (URL, form or JSON body, whether
// it carries the member's Authorization, whether it needs a member), and
// send() is the one place that puts it on the wire, so every page sends
// each request the same way.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class NetworkHttp;
class QObject;
struct HttpResult;

namespace LirkTubeRequests {

struct Request {
    enum Form {
        FormPost, // the fields as the URL-encoded body
        FormGet,  // the fields on the URL
        JsonPost, // the JSON body
    };

    int id = 0;
    Form form = FormPost;
    QUrl url;
    QUrlQuery fields;
    QJsonObject body;
    // The member's Authorization goes along while a member is logged in.
    bool flagAuth = false;
    // Sent only while the member holds an access token.
    bool flagMemberOnly = false;
    // False when a value the request needs is missing (the next-page
    // tokens of the search).
    bool flagComplete = true;
};

using Handler = std::function<void(const HttpResult &)>;

// True when p_request may leave now: its URL is valid, it has all it
// needs and, for a member request, the member holds an access token.
bool isSendable(const Request &p_request);
// Sends p_request through a new NetworkHttp, a child of p_context, whose
// result reaches p_handler while p_context lives; null, and nothing sent,
// when the request is not sendable.
NetworkHttp *send(QObject *p_context, const Request &p_request, Handler p_handler);

// The id a device queue item carries: the text after the last "?v=" of the
// play URL, the whole URL when it holds none.
QString videoId(const QString &p_playurl);

// Menus.
Request homeMenu(int p_id);
Request exploreMenu(int p_id);
// The playlists of one explore category ("<type>/<name>").
Request menuDetail(int p_id, const QString &p_type, const QString &p_name);

// Videos of a playlist (number 0: the member's favourite videos), the
// range on the URL.
Request playlistTracks(int p_id, int p_playlistNo, int p_rangeStart, int p_rangeEnd);
// The same with the range in the body.
Request playlistTracksInBody(int p_id, int p_playlistNo, int p_rangeStart, int p_rangeEnd);
// The member's recently played videos, the range in the body.
Request recentTracks(int p_id, int p_rangeStart, int p_rangeEnd);

// The member's playlists, as the home page asks (all of them, JSON) and
// as the collection and view-all pages ask (a range of them, form).
Request myPlaylistsJson(int p_id);
Request myPlaylistsRange(int p_id, int p_rangeStart, int p_rangeEnd);
// One playlist's record with its stars and favourite mark.
Request playlistRecord(int p_id, int p_playlistNo);
// The playlists friends share: the collection page's first ten, one page
// of the view-all list (p_tilesShown decides the page), and the home page's.
Request friendPlaylistsFirst(int p_id);
Request friendPlaylistsPage(int p_id, int p_tilesShown);
Request homeFriendPlaylists(int p_id);

// Changes of the member's playlists.
Request newPlaylist(int p_id, const QString &p_title, const QString &p_playurl);
Request addToPlaylist(int p_id, int p_playlistNo, const QString &p_playurl);
// The cloud toggles the video's favourite mark.
Request videoFavorite(int p_id, const QString &p_playurl);
Request playlistStar(int p_id, int p_playlistNo, int p_star);

// Channel subscriptions: all of the member's, or whether one channel is
// among them; subscribing and cancelling.
Request subscriptions(int p_id);
Request channelSubscription(int p_id, const QString &p_channelId);
Request subscribe(int p_id, const QString &p_channelId, bool p_flagCancel);

// The video search service, without Authorization.
Request videoSearch(int p_id, const QString &p_text);
Request moreResults(int p_id, const QString &p_text, const QString &p_nextPageUrl, const QString &p_nextPageId);

// The device's YouTube queue is replaced by p_videos; the body carries the
// device token and no member Authorization goes along.
Request playVideos(int p_id, const QJsonArray &p_videos, bool p_flagShuffle);

} // namespace LirkTubeRequests
