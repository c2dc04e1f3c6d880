#pragma once
// The sample member's music collection on the fake cloud, for hand runs:
// cloud tracks that point at files of the device's generated library, the
// member's and a friend's playlists with their tracks, favourite tracks
// (playlist 0) and album favourites. Every route is for "Bearer <token>"
// only (401 otherwise):
// - "/playlist/<no>" and "/playlist/friend/<no>" (legacy v3): each listed
//   playlist with its tracks, its heart and stars as last stored, with
//   "/playlist/<no>/favorite" (a friend's playlist too) and
//   "/playlist/star" storing them;
// - "/playlist" (legacy v3 beta): the member's playlists, as the music
//   home asks them (legacy v3 is the LirkTube fake's, same list);
// - "/playlist/0" (legacy v3 beta): the favourite tracks, paged;
// - "/playlist/all/mod/" and "/playlist/friend/mod/<friend no>" (legacy
//   v3): the playlists of the left menu's profile panels;
// - "/track/isfavorite", "/track/favorite/add", "/track/favorite/delete"
//   (legacy v3 and v3 beta, one state): a track's heart by its "url";
// - "/album/isfavorite" {"album_key"} and "/playlist/create" of a
//   playlist of type "album" (legacy v3 beta): an album's heart;
// - "/playlist/create", "/playlist/<no>/track/add", "/file/trackthumbnail"
//   (legacy v3), "/playlist/new" and "/playlist/track/insert" (legacy mod
//   beta): taken with {"result": "success"}, nothing kept.
//
// A cloud playlist object carries the music keys ("id", "name",
// "user_name", "thumbnails") beside the LirkTube ones ("no", "title",
// "username", "coverimg"): both sections read the same lists.
//
// State keys: "musicAlbumFavorites" ({album_key: bool}), and those of
// FakeCloudCollection and FakeCloudTrackFavorite.
#include "fakecloud.h"
#include "mediadbgenerator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace FakeCloudMusicSamples {

// p_playlist (a LirkTube list entry or a bare record) with the music keys
// of the same playlist added.
QJsonObject withMusicKeys(const QJsonObject &p_playlist, const QString &p_cover);

// p_count cloud tracks of library tracks from p_firstTrack on, held by the
// device p_deviceId, their covers served by the cloud (listening).
QJsonArray libraryTracks(FakeCloud &p_cloud, const MediaDbSpec &p_spec, const QString &p_deviceId,
                         int p_firstTrack, int p_count);

// Serves p_playlists (the member's, or a friend's when p_flagFriend) one by
// one with their tracks: p_tracksOf(entry) gives each one's tracks.
void servePlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists, bool p_flagFriend,
                    const std::function<QJsonArray(const QJsonObject &)> &p_tracksOf);

// The favourite tracks, the member's list on the beta base, the profile
// panels' lists (p_friendNo: the friend whose panel lists p_friendLists)
// and the track and album hearts.
void installCollection(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_favoriteTracks,
                       const QJsonArray &p_myLists, int p_friendNo, const QJsonArray &p_friendLists);

} // namespace FakeCloudMusicSamples
