#pragma once
// Where the music home's sections and the view-all grids get their items:
// the library reads (recently added albums, artists, genres, composers), the
// device's recently played albums and the member's and friends' cloud
// playlists, with the test that makes each reply usable. Home and grids ask
// the same sources for different amounts, so both read them here.
#include "core/cloudapi.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

class QObject;

namespace MusicListSource {

// Request ids of the three remote sources, as the pages answer by them.
const int HTTP_RECENT_ALBUMS = 99;
const int HTTP_MY_PLAYLISTS = 88;
const int HTTP_FRIEND_PLAYLISTS = 77;

// The device's recently played albums: "music.playlist.get" with
// {"name": "recent_lirk"}; no device token, no member authorization.
CloudApi::Request recentAlbums();
// The albums of that reply ("data"."mArr"); false when the reply is not a
// usable one ("flagOk", "status" and a "data" object holding "mArr").
bool recentAlbumsOf(const QJsonObject &p_reply, QJsonArray &p_albums);

// The member's own playlists and the friends' shared ones, as the home asks
// for its first ten, and as the view-all grids ask for fifty.
CloudApi::Request myPlaylistsForHome();
CloudApi::Request friendPlaylistsForHome();
CloudApi::Request myPlaylistsForGrid();
CloudApi::Request friendPlaylistsForGrid();
// The playlists of such a reply: "flagOk", a "totalcount" other than 0 and
// "playlists". p_total is -1 when the reply is not a usable list.
QJsonArray playlistsOf(const QJsonObject &p_reply, int &p_total);

// Library reads. Rows are handed to the tiles unchanged unless said.
// The newest albums first: "album_id", "album", "artist", "num_of_song",
// "album_art", completed with "title" (and "data", "id" when present).
QJsonArray recentlyAddedAlbums(QObject *p_parent, int p_limit);
// Artists with at least one album, each once, in name order, the id under
// "artist_id" (artist grid) or "_id" (recommended artists).
QJsonArray artistsByName(QObject *p_parent, bool p_flagIdAsArtistId, int p_limit, int p_offset);
// Artists in a new random order at every read, the id under "_id".
QJsonArray randomArtists(QObject *p_parent, int p_limit);
// Genres by name with their number of tracks and the cover of one of their
// tracks' albums ("album_art", empty when it has none).
QJsonArray genres(QObject *p_parent, int p_limit, int p_offset);
// Composers with their number of songs and a cover, never "<unknown>".
QJsonArray composers(QObject *p_parent, int p_limit, int p_offset);

// What an album tile reads besides the album row: "title" is the album,
// "data" comes from "path" and "id" from "audio_id" when the row has them.
QJsonObject completedAlbumRow(QJsonObject p_row);

} // namespace MusicListSource
