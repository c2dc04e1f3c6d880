#pragma once
// The catalogue, favourite and playlist paths of the fake Qobuz: paged
// lists built on the fly (item n has id n and title "<Kind> n"), with the
// paging keys inside the list objects, as the service puts them. Every
// request is recorded whole by the fake's server; setStatus() makes a path
// answer a bare status instead.
#include "fakeqobuz.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace FakeQobuzCatalogue {

enum class Kind { Album, Artist, Playlist, Track };

// The n-th API object of a kind (n from 1). An album's id is 13 digits of
// text, as Qobuz album ids are.
QJsonObject item(Kind p_kind, int p_n);
QString albumId(int p_n);
QJsonArray items(Kind p_kind, int p_first, int p_count);
// {"offset", "limit", "total", "items"} of the page a request asks for
// ("offset" and "limit" of its query; 25 without a limit).
QJsonObject page(Kind p_kind, int p_total, const FakeHttpServer::Request &p_request);

// A list at p_path (below the API base): p_total items under p_listKey
// (empty: at the top of the reply).
void routeList(FakeQobuz &p_fake, const QString &p_path, Kind p_kind, const QString &p_listKey, int p_total);

// Every path of the catalogue and the user's data, for user p_userId:
// lists of 30, albums of p_albumTracks tracks, playlists of 12 tracks, the
// favourite ids {"TRACK": [1, 2, 3]}, and 200 {} for every change.
void install(FakeQobuz &p_fake, int p_userId, int p_albumTracks = 3);

void setStatus(FakeQobuz &p_fake, const QString &p_path, int p_status);

// What install() answers for "/playlist/get" and for paths without a route.
FakeHttpServer::Reply playlistReply(const FakeHttpServer::Request &p_request);
FakeHttpServer::Reply fallbackReply(const FakeHttpServer::Request &p_request);

// A featured list ("album/getFeatured", "playlist/getFeatured") whose
// length follows the "type" asked for (a type not named: none), paged by
// "offset" and "limit"; p_delayMs before each answer.
void routeFeatured(FakeQobuz &p_fake, const QString &p_path, Kind p_kind, const QString &p_listKey,
                   const QHash<QString, int> &p_totalsByType, int p_delayMs = 0);

// Settable answers of install()'s item paths, reset by install():
// how long a path ("/album/get", "/artist/get", "/albums", "/playlist/get",
// "/favorite/status", …) waits before it answers;
void setDelay(const QString &p_path, int p_delayMs);
// the length of a list: "tracks_appears_on" and "albums_without_last_release"
// of "/artist/get", "/artist/getSimilarArtists", "/playlist/get" (its tracks);
void setTotal(const QString &p_list, int p_total);
// whether an item ("album", "artist", "playlist" and its id) is a favourite:
// "/favorite/status" answers {"status": it}, "/favorite/toggle" flips it and
// answers the new state, "playlist/subscribe" answers {"status": "success"}
// for a subscribed playlist (GET) and subscribes (POST).
void setFavorite(const QString &p_type, const QString &p_id, bool p_flagFavorite);
bool isFavorite(const QString &p_type, const QString &p_id);

// Picture names of the items become addresses below p_base (empty: names
// alone, as at first); the hand-run service serves a cover for each.
void setImageBase(const QString &p_base);

} // namespace FakeQobuzCatalogue
