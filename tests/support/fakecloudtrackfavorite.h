#pragma once
// The fake cloud's favourite tracks of the library rows, on the legacy v3
// beta base (or the base given), JSON bodies, "Bearer <token>" only (401
// otherwise):
// - "/track/isfavorite" {"local_ip", "mac_address", "url"}: {"favorite": bool};
// - "/track/favorite/add" and "/track/favorite/delete" {..., "tracks"}:
//   {"status": "OK"}, or {"status": "FAIL"} while refusing; the track is
//   the body's "url", else that of its first track.
//
// State keys: "trackFavorites" ({url: true}), "trackRefuseFavorites" (bool).
#include "fakecloud.h"

#include <QString>

namespace FakeCloudTrackFavorite {

void install(FakeCloud &p_cloud, const QString &p_token);
// The same three routes below p_base (one state for every base).
void install(FakeCloud &p_cloud, const QString &p_token, FakeCloud::Base p_base);
void setFavorite(FakeCloud &p_cloud, const QString &p_url, bool p_flagFavorite);
bool isFavorite(FakeCloud &p_cloud, const QString &p_url);
void setRefuse(FakeCloud &p_cloud, bool p_flagRefuse);

} // namespace FakeCloudTrackFavorite
