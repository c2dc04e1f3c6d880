#pragma once
// Catalogue routes of the fake TIDAL for the catalogue pages, on the second
// API base: lists of any length paged by the request's "offset" and
// "limit", an artist record and its biography, and the favourite ids of
// the logged-in user 7. Free functions on a FakeTidal, so the fake grows
// without touching its class.
#include "faketidal.h"

#include <functional>

// The API object of the item at position p_position of a list.
using TidalItemMaker = std::function<QJsonObject(int p_position)>;

QJsonObject tidalAlbumJson(int p_id);
QJsonObject tidalArtistJson(int p_id, const QString &p_name = QString());
QJsonObject tidalPlaylistJson(int p_number);
QJsonObject tidalVideoJson(int p_id);

// p_path as the pages name it ("featured/new/albums"); a list of p_total
// items, answered after p_delayMs.
void routeTidalPagedList(FakeTidal &p_tidal, const QString &p_path, int p_total, const TidalItemMaker &p_make,
                         int p_delayMs = 0);
// The reply of p_path is p_reply for every request.
void routeTidalListReply(FakeTidal &p_tidal, const QString &p_path, const FakeHttpServer::Reply &p_reply);
void routeTidalArtist(FakeTidal &p_tidal, int p_id, const QString &p_name, int p_delayMs = 0);
void routeTidalArtistBio(FakeTidal &p_tidal, int p_id, const QString &p_text, int p_delayMs = 0);
void routeTidalFavoriteIds(FakeTidal &p_tidal, const QJsonObject &p_ids);
// The requests of p_path that asked for the items from p_offset on.
int tidalRequestsAt(const FakeTidal &p_tidal, const QString &p_path, int p_offset);
