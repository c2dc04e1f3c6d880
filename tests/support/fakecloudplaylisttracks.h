#pragma once
// The fake cloud's playlist with its first tracks, as the playlist tiles
// fetch it: "/playlist/<no>" (the member's own) and "/playlist/friend/<no>"
// (a friend's) on the legacy v3 base, POST with {"local_ip", "mac_address"}
// naming the device, answered {"playlist": <the playlist given>}. A request
// without "Bearer <token>" gets 401; one that does not name the device, 400.
#include "fakecloud.h"

#include <QJsonObject>
#include <QString>

namespace FakeCloudPlaylistTracks {

void servePlaylist(FakeCloud &p_cloud, const QString &p_token, int p_playlistNo, const QJsonObject &p_playlist,
                   bool p_flagFriend = false);
// The server path of one playlist's fetch.
QString path(int p_playlistNo, bool p_flagFriend = false);

} // namespace FakeCloudPlaylistTracks
