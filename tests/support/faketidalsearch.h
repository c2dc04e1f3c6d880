#pragma once
// The search route of the fake TIDAL, on the search copy of the API base:
// "/search" answers the kind asked for in "types" (TRACKS, ARTISTS,
// ALBUMS, PLAYLISTS, VIDEOS) under its own key, paged by "offset" and
// "limit". Item ids start at 1000 times the length of the text plus one,
// so a test sees which text a row or tile was found for ("ab" 2001…,
// "abc" 3001…).
#include "faketidal.h"

#include <functional>

// What TIDAL finds for a text of one kind, and how it answers.
struct TidalSearchHits {
    int total = 0;
    int delayMs = 0;
    int status = 200;
};
using TidalSearchFinder = std::function<TidalSearchHits(const QString &p_text, const QString &p_types)>;

void routeTidalSearch(FakeTidal &p_tidal, const TidalSearchFinder &p_find);
// The same number of hits of every kind for every text.
void routeTidalSearch(FakeTidal &p_tidal, int p_total);

// The id of the item at p_position of a search for p_text.
int tidalSearchItemId(const QString &p_text, int p_position);
// The search requests of one kind, in the order they came.
QList<FakeHttpServer::Request> tidalSearchRequests(const FakeTidal &p_tidal, const QString &p_types);
// "TYPES:limit@offset" of every search request, in the order they came.
QStringList tidalSearchLog(const FakeTidal &p_tidal);
