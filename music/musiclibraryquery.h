#pragma once
// Reads of the local copy of the device's media library ("lirk.db") for the
// music pages: one short-lived connection named "lirk" per read, every
// varying value bound, search text matched as typed. A missing or damaged
// file reads as no rows, never as an error the user has to answer.
#include "core/sqlitehelper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

class QObject;

namespace MusicLibraryQuery {

// Runs one statement on "lirk.db" and gives its rows as JSON objects keyed
// by the result column names. A NULL arrives as "" (text) or 0 (number).
// The helper that reads is the caller's child while the read lasts.
QJsonArray select(QObject *p_parent, const QString &p_sql, const SqliteHelper::Values &p_values = {});

// Where a cover path of the library is served: "http..." is kept when it is
// a valid http(s) address, a device path ("/...") comes from the device's
// file server; empty (no cover) otherwise.
QUrl coverUrl(const QString &p_path);

// The search reads of the library. An empty text reads every row.
// Tracks by title or artist, in title order: "id", "title", "artist",
// "album", "duration", "album_art", "album_id", "data".
QJsonArray searchTracks(QObject *p_parent, const QString &p_text, int p_limit, int p_offset = 0);
// Albums by name or album artist, in name order: "album_id", "album",
// "artist", "num_of_song", "album_art".
QJsonArray searchAlbums(QObject *p_parent, const QString &p_text, int p_limit, int p_offset = 0);
// Artists by name that have at least one album, each once: "_id",
// "artist", "number_of_tracks", "album_art".
QJsonArray searchArtists(QObject *p_parent, const QString &p_text, int p_limit, int p_offset = 0);

// The statements behind the three searches (with or without the text's
// condition), for tools that time them elsewhere. Values bound in order: the
// pattern once per LIKE, then the limit and the offset.
QString searchTracksSql(bool p_withText);
QString searchAlbumsSql(bool p_withText);
QString searchArtistsSql(bool p_withText);

} // namespace MusicLibraryQuery
