#pragma once
// The fake device's play commands, star ratings and radio favourites:
// "music_song", "music_network_play", "external_usb", "radioPlay",
// "youtubePlay", "youtubePlay.playlist.add" (recorded and answered),
// "/music.rate.get" and "/music.rate.set" (the ratings kept by album or
// track id) and "set.radio.fav.url" (the last favourite change).
//
// State keys of the fake: "ratings" (object: "album/<id>" or "track/<id>"
// to the rate), "refuseRatings" (a rate change is answered without
// "status"), "radioFav" (the last "fav" object received).
#include "fakedevice.h"

#include <QStringList>

// The six play endpoints.
QStringList playEndpoints();

// Installs every endpoint above on the device.
void installPlayCommands(FakeDevice &p_device);

void setRating(FakeDevice &p_device, bool p_flagAlbum, int p_id, int p_rate);
int rating(FakeDevice &p_device, bool p_flagAlbum, int p_id);
void setRatingsRefused(FakeDevice &p_device, bool p_flagRefused);
