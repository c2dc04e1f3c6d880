#pragma once
// The fake cloud's favourite tracks of the library rows, on the legacy v3
// beta base, JSON bodies, "Bearer <token>" only (401 otherwise):
// - "/track/isfavorite" {"local_ip", "mac_address", "url"}: {"favorite": bool};
// - "/track/favorite/add" and "/track/favorite/delete" {..., "tracks"}:
//   {"status": "OK"}, or {"status": "FAIL"} while refusing.
//
// State keys: "trackFavorites" ({url: true}), "trackRefuseFavorites" (bool).
#include "fakecloud.h"

#include <QString>

namespace FakeCloudTrackFavorite {

void install(FakeCloud &p_cloud, const QString &p_token);
void setFavorite(FakeCloud &p_cloud, const QString &p_url, bool p_flagFavorite);
bool isFavorite(FakeCloud &p_cloud, const QString &p_url);
void setRefuse(FakeCloud &p_cloud, bool p_flagRefuse);

} // namespace FakeCloudTrackFavorite
