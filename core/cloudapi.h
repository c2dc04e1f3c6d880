#pragma once
// What the program fixes of the maker's cloud service: its bases (held in
// `global`), the paths below them, the URLs built from both, and the test
// that decides which requests may carry the member's Authorization.
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace CloudApi {

const QString path_authLogin = QStringLiteral("/auth/login");
const QString path_userGet = QStringLiteral("/user/get");
const QString path_userFriendFetch = QStringLiteral("/user/friend/fetch");
const QString path_playlistTrackGet = QStringLiteral("/playlist/track/get");
const QString path_playlistTrackFavorites = QStringLiteral("/playlist/track/favorites");
// The member's account (legacy mod base, form POSTs).
const QString path_userUpdateProperty = QStringLiteral("/user/updateproperty");
const QString path_userDelete = QStringLiteral("/user/delete");
const QString path_playlistFetch = QStringLiteral("/playlist/fetch");
// Below memberApiRoot().
const QString path_member = QStringLiteral("/v1/member");
const QString path_profileDelete = QStringLiteral("/v1/file/profile/delete");

// p_base followed by the fixed path p_path, with the query when one is given.
QUrl url(const QString &p_base, const QString &p_path, const QUrlQuery &p_query = QUrlQuery());

// Builders of the paths with values. An id is put in as one path segment;
// one that cannot be a segment (empty, "." or "..") gives an invalid URL.

// "%1/playlist/all/mod/?page=%2&size=10"
QUrl myPlaylists(const QString &p_base, int p_page);
// "%1/playlist/friend/mod/%2?page=%3&size=10"
QUrl friendPlaylists(const QString &p_base, const QString &p_friendId, int p_page);
// "%1/playlist/%2?page=0&size=20"
QUrl playlist(const QString &p_base, const QString &p_playlistNo);
// "%1/playlist/friend/%2?page=0&size=20"
QUrl friendPlaylist(const QString &p_base, const QString &p_playlistNo);
// "%1/playlist/track/fetch?range_start=0&range_end=%2"
QUrl playlistTrackFetch(const QString &p_base, int p_rangeEnd);

// The member API: the beta v3 base without its final "/legacy/v3".
QString memberApiRoot();
// memberApiRoot() + "/v1/member/nickname/<nickname>", the nickname one
// segment; invalid for an empty nickname, "." or "..".
QUrl memberNicknameCheck(const QString &p_nickname);

// {"local_ip": device IP, "mac_address": device ID}: how the cloud's
// playlist requests name the device.
QJsonObject deviceIdentity();

// True when scheme, host and port of p_url are those of one of the four
// cloud bases: only such requests may carry the member's Authorization.
bool isCloudUrl(const QUrl &p_url);

// A change the cloud accepted: "flagOk" and a "result" of "success" in any case.
bool isResultSuccess(const QJsonObject &p_reply);
// The cloud's "message" on a refused change; p_default when the exchange
// failed or the cloud gave none.
QString refusalMessage(const QJsonObject &p_reply, const QString &p_default);

// The requests of the member's collection: where each goes, its body (the
// current device's identity and the request's own keys) and the id its
// page answers by. All are JSON POSTs with the member's Authorization.
struct Request {
    int id = 0;
    QUrl url;
    QJsonObject body;
};

// The first five favourite tracks (the member's playlist number 0).
Request favoriteTracksFirst();
// One page of 30 favourite tracks, the first being page 0.
Request favoriteTracksPage(int p_page);
// The first ten of the member's own playlists.
Request myPlaylistsFirst();
// The first ten playlists the member's friends share.
Request friendPlaylistsFirst();
// One of the member's own playlists with its first 30 tracks.
Request ownPlaylistWithTracks(int p_playlistNo);
// A friend's playlist with its first 20 tracks.
Request friendPlaylistWithTracks(int p_playlistNo);
// The member's favourite mark of a playlist, set to p_flagFavorite.
Request playlistFavorite(int p_playlistNo, bool p_flagFavorite);
// The member's star rating (1 to 5) of a playlist.
Request playlistStar(int p_playlistNo, int p_star);
// The favourite mark of one track, given as the cloud sent it.
Request trackFavorite(const QJsonObject &p_track, bool p_flagFavorite);

// What makes each reply a success.
// A playlist (with its tracks): "flagOk" and a "playlist".
bool isPlaylistReply(const QJsonObject &p_reply);
// A list of playlists: "flagOk" and a "totalcount" (0: the list is empty).
bool isPlaylistListReply(const QJsonObject &p_reply);
// A playlist's favourite mark or stars: "flagOk" and a "status" of "ok" in any case.
bool isStatusOk(const QJsonObject &p_reply);
// A track favourite added or deleted: "flagOk" and a "status" of "ok" or a
// "result" of "success", each in any case; the cloud answers either way.
bool isFavoriteChangeAccepted(const QJsonObject &p_reply);

} // namespace CloudApi
