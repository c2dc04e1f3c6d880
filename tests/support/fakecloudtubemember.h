#pragma once
// The fake cloud's LirkTube routes for the member, all form bodies and
// "Bearer <token>" only (401 otherwise):
// - "/playlist/track/get" (legacy mod): {"favorites": "1" or "0"} for the
//   form's playurl;
// - "/playlist/track/favorites" (legacy mod beta): toggles the favourite of
//   the form's playurl and answers {"result": "success"}, or
//   {"result": "fail"} while refusing;
// - "/playlist/track/fetch" (legacy mod): {"tracks": [...]} of the form's
//   playlistno.
//
// State keys: "tubeFavorites" ({playurl: "1"}), "tubeRefuseFavorites"
// (bool), "tubePlaylistTracks" ({playlistno: [tracks]}).
#include "fakecloud.h"

#include <QJsonArray>
#include <QString>

namespace FakeCloudTubeMember {

void install(FakeCloud &p_cloud, const QString &p_token);
void setFavorite(FakeCloud &p_cloud, const QString &p_playurl, bool p_flagFavorite);
bool isFavorite(FakeCloud &p_cloud, const QString &p_playurl);
void setRefuseFavorites(FakeCloud &p_cloud, bool p_flagRefuse);
void setPlaylistTracks(FakeCloud &p_cloud, int p_playlistNo, const QJsonArray &p_tracks);
QJsonArray playlistTracks(FakeCloud &p_cloud, const QString &p_playlistNo);
// The form of a request as the cloud reads it (values decoded).
QString formValue(const FakeHttpServer::Request &p_request, const QString &p_key);

} // namespace FakeCloudTubeMember
