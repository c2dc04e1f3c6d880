#pragma once
// The fake cloud's routes of the member's collection, JSON POSTs for
// "Bearer <token>" only (401 otherwise):
// - "/playlist/0" (legacy v3 beta): the favourite tracks, paged by the
//   query's page and size, as {"playlist": {"totalcount", "tracks"}};
// - "/playlist" (legacy v3) and "/playlist/friend" (legacy v3 beta): the
//   member's and the friends' playlists, {"totalcount", "playlists"}.
// A list given as null is answered {"totalcount": <count>} alone.
//
// The playlist page's routes, on legacy v3, for "Bearer <token>" only:
// - "/playlist/<no>" (own) and "/playlist/friend/<no>" (a friend's): one
//   playlist with its tracks, {"playlist": ...}, its "isFavorite" and
//   "star" being what the cloud stored last;
// - "/playlist/<no>/favorite" {"favorite"}: stored, {"status": "ok"};
// - "/playlist/star" {"id", "star"}: stored for that number, {"status": "ok"};
// - "/track/favorite/add" and "/track/favorite/delete" {"favorite",
//   "tracks"}: stored per track id, {"result": "success"}.
// While refusing, a change is answered {"status": "fail"} or
// {"result": "fail"} and nothing is stored.
//
// State keys: "collectionPlaylists" ({"<no>": {"isFavorite", "star"}}),
// "collectionTrackFavorites" ({"<id>": bool}), "collectionRefuse" (bool).
#include "fakecloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace FakeCloudCollection {

void serveFavoriteTracks(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_tracks);
void serveMyPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total);
void serveFriendPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total);

// The playlist p_playlist as number p_playlistNo; the cloud stores its
// "isFavorite" and "star" at once. p_delayMs delays each reply.
void servePlaylistDetail(FakeCloud &p_cloud, const QString &p_token, int p_playlistNo, const QJsonObject &p_playlist,
                         bool p_flagFriend = false, int p_delayMs = 0);
// The heart of p_playlistNo, the stars and the track favourites.
void servePlaylistChanges(FakeCloud &p_cloud, const QString &p_token, int p_playlistNo, int p_delayMs = 0);
void setRefuseChanges(FakeCloud &p_cloud, bool p_flagRefuse);
// What the cloud holds: {"isFavorite", "star"} of a playlist, a track's favourite.
QJsonObject storedPlaylist(FakeCloud &p_cloud, int p_playlistNo);
bool isTrackFavorite(FakeCloud &p_cloud, int p_trackId);

// p_count cloud tracks numbered from 1, their files at p_paths first and
// "/mnt/cloud/<n>.flac" after, held by the device p_macAddress, with
// covers at p_coverBase + "/<n>.png" (empty: no cover).
QJsonArray makeTracks(int p_count, const QStringList &p_paths, const QString &p_macAddress,
                      const QString &p_coverBase = QString());

} // namespace FakeCloudCollection
