#pragma once
// The fake cloud's routes of the member's collection, JSON POSTs for
// "Bearer <token>" only (401 otherwise):
// - "/playlist/0" (legacy v3 beta): the favourite tracks, paged by the
//   query's page and size, as {"playlist": {"totalcount", "tracks"}};
// - "/playlist" (legacy v3) and "/playlist/friend" (legacy v3 beta): the
//   member's and the friends' playlists, {"totalcount", "playlists"}.
// A list given as null is answered {"totalcount": <count>} alone.
#include "fakecloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace FakeCloudCollection {

void serveFavoriteTracks(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_tracks);
void serveMyPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total);
void serveFriendPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total);
// The member's playlists as "/playlist" on legacy v3 beta answers them,
// where the music home and its view-all grid ask.
void serveMyPlaylistsBeta(FakeCloud &p_cloud, const QString &p_token, const QJsonValue &p_playlists, int p_total);

// p_count cloud tracks numbered from 1, their files at p_paths first and
// "/mnt/cloud/<n>.flac" after, held by the device p_macAddress, with
// covers at p_coverBase + "/<n>.png" (empty: no cover).
QJsonArray makeTracks(int p_count, const QStringList &p_paths, const QString &p_macAddress,
                      const QString &p_coverBase = QString());

} // namespace FakeCloudCollection
