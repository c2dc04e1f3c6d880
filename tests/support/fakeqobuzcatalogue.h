#pragma once
// The catalogue, favourite and playlist paths of the fake Qobuz: paged
// lists built on the fly (item n has id n and title "<Kind> n"), with the
// paging keys inside the list objects, as the service puts them. Every
// request is recorded whole by the fake's server; setStatus() makes a path
// answer a bare status instead.
#include "fakeqobuz.h"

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

} // namespace FakeQobuzCatalogue
