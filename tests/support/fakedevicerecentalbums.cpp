/*
 * Serves the recent albums from the fake's state at the time of each request, so a list given to
 * setAlbums shows in the next answer without another install, and makeAlbums builds entries to put
 * there.
 */
#include "fakedevicerecentalbums.h"

#include "mediadbgenerator.h"

namespace {

const QString RECENTALBUMS_KEY = QStringLiteral("recentAlbums");

} // namespace

namespace FakeDeviceRecentAlbums {

void install(FakeDevice &p_device, const QJsonArray &p_albums)
{
    // An empty p_albums is stored only when there is no list yet; it does not clear an existing
    // one, which takes setAlbums.
    if (!p_albums.isEmpty() || !p_device.state().contains(RECENTALBUMS_KEY))
        p_device.state()[RECENTALBUMS_KEY] = p_albums;
    p_device.route("music.playlist.get", [&p_device](const FakeHttpServer::Request &p_request) {
        const bool flagRecent = p_request.json().value("name").toString() == QLatin1String("recent_lirk");
        const QJsonArray albums = flagRecent ? p_device.state().value(RECENTALBUMS_KEY).toArray() : QJsonArray();
        return FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}, {"data", QJsonObject{{"mArr", albums}}}});
    });
}

void setAlbums(FakeDevice &p_device, const QJsonArray &p_albums)
{
    p_device.state()[RECENTALBUMS_KEY] = p_albums;
}

QJsonArray makeAlbums(int p_count, int p_libraryAlbums, int p_libraryArtists)
{
    QJsonArray albums;
    for (int i = 0; i < p_count; i++) {
        // With 8 albums and 5 artists, i = 7 gives album 8 by artist 3, and i = 8 starts again
        // with album 1 by artist 1. qMax keeps the divisor at 1 or more, as a remainder by 0 is
        // undefined.
        const int id = i % qMax(1, p_libraryAlbums) + 1;
        const int artist = (id - 1) % qMax(1, p_libraryArtists) + 1;
        albums.append(QJsonObject{{"album_id", id},
                                  {"album", MediaDbGenerator::albumName(id)},
                                  {"artist", MediaDbGenerator::artistName(artist)},
                                  {"album_art", QStringLiteral("/covers/album_%1.jpg").arg(id)}});
    }
    return albums;
}

} // namespace FakeDeviceRecentAlbums
