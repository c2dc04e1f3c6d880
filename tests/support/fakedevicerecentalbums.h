#pragma once
// The fake device's list of recently played albums: "music.playlist.get"
// with {"name": "recent_lirk"} answers {"status": "OK", "data": {"mArr":
// [the albums]}}; any other list name answers the same shape, empty. No
// device token is asked for, as the device takes this request without one.
//
// State key of the fake: "recentAlbums" (array of album objects).
#include "fakedevice.h"

#include <QJsonArray>

namespace FakeDeviceRecentAlbums {

// Installs the endpoint; p_albums (when given) become the list.
void install(FakeDevice &p_device, const QJsonArray &p_albums = QJsonArray());
void setAlbums(FakeDevice &p_device, const QJsonArray &p_albums);

// p_count albums of the generated library, newest played first: album ids
// 1 to p_count (wrapping at p_libraryAlbums), named, credited and covered
// as a generated database of that many albums and artists has them.
QJsonArray makeAlbums(int p_count, int p_libraryAlbums = 8, int p_libraryArtists = 5);

} // namespace FakeDeviceRecentAlbums
