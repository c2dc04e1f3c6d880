#pragma once
// The user's own data on the fake Qobuz, kept as state: the favourite
// albums, artists and tracks ("favorite/getUserFavorites" by "type"), the
// playlists the user created ("playlist/getUserPlaylists"), their tracks
// ("playlist/get") and the two deletes of an own playlist (DELETE
// "/playlists/<id>/items/<positions>" and "/playlists/<id>"). Lists are
// paged by "offset" and "limit" and sorted as asked: by the date added,
// newest first unless "order" is "asc" ("sort" "updated_at"), otherwise by
// name. FakeQobuzCatalogue::install() installs it with 30 favourites of
// each kind and, until setPlaylists(), the catalogue's generated playlists.
#include "fakeqobuz.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace FakeQobuzMine {

void install(FakeQobuz &p_fake);

// The favourites of a type ("albums", "artists", "tracks"), newest first:
// items 1..p_count of the catalogue's kind.
void setFavorites(const QString &p_type, int p_count);
void setFavoriteItems(const QString &p_type, const QJsonArray &p_items);
// Answers of that type ("playlists": the user's playlists) wait p_delayMs;
// p_onlyByDate: only those sorted by date.
void setDelay(const QString &p_type, int p_delayMs, bool p_onlyByDate = false);

struct OwnPlaylist {
    QString id;
    QString title;
    // The catalogue's track numbers, in playlist order.
    QList<int> tracks;
};
// The user's playlists, newest first; they answer "playlist/get" too.
void setPlaylists(const QList<OwnPlaylist> &p_playlists);
// The tracks an own playlist holds now (after deletes).
QList<int> tracksOf(const QString &p_playlistId);
bool hasPlaylist(const QString &p_playlistId);
// Status of the two deletes (200 at first); a refused one changes nothing.
void setDeleteItemsStatus(int p_status);
void setDeletePlaylistStatus(int p_status);

// A user's sample favourites and playlists, for the hand-run service.
void installSample();

} // namespace FakeQobuzMine
