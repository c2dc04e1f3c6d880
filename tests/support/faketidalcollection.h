#pragma once
// The member's own TIDAL collection on the fake TIDAL, for the
// my-collection pages: a playlist whose items are held as track ids, paged
// by the request's "offset" and "limit" and changed by deletes of item
// positions, as TIDAL does.
#include "faketidal.h"

#include <QList>
#include <QStringList>

#include <memory>

using TidalPlaylistItems = std::shared_ptr<QList<int>>;

// The items of playlist p_uuid, each a track of that id wrapped under "item".
TidalPlaylistItems routeTidalOwnPlaylist(FakeTidal &p_tidal, const QString &p_uuid, const QList<int> &p_trackIds,
                                         int p_delayMs = 0);
// DELETE of the positions p_positions ("0,2") removes them from p_items,
// unless p_status is not 200.
void routeTidalDeleteItems(FakeTidal &p_tidal, const QString &p_uuid, const QString &p_positions,
                           const TidalPlaylistItems &p_items, int p_status = 200);

// The member's (user 7) favourite playlists, albums, tracks, artists and
// videos (each entry wrapped under "item") and own playlists ("own-1"…),
// p_total of each, paged, answered after p_delayMs.
void routeTidalMemberCollection(FakeTidal &p_tidal, int p_total, int p_delayMs = 0);
// DELETE of own playlist p_uuid, answered with p_status.
void routeTidalPlaylistDelete(FakeTidal &p_tidal, const QString &p_uuid, int p_status = 200);
