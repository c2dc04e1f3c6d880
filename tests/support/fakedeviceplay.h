#pragma once
// The fake device's play commands, star ratings and radio favourites:
// "music_song", "music_network_play", "external_usb", "radioPlay",
// "youtubePlay", "youtubePlay.playlist.add" (recorded and answered; one
// that plays now or empties the queue first makes its first item what the
// poll reports and, for tracks and LirkTube videos, what its queue holds,
// and next and previous step through its items; a file of a folder is
// queued as the file itself, and named with the artist and album of its
// tags where the device holds them, FakeDeviceTrackDetails),
// "/music.rate.get" and "/music.rate.set" (the ratings kept by album or
// track id) and "set.radio.fav.url" (the last favourite change).
//
// State keys of the fake: "ratings" (object: "album/<id>" or "track/<id>"
// to the rate), "refuseRatings" (a rate change is answered without
// "status"), "radioFav" (the last "fav" object received).
#include "fakedevice.h"

#include <QJsonArray>
#include <QStringList>

// The six play endpoints.
QStringList playEndpoints();

// Installs every endpoint above on the device.
void installPlayCommands(FakeDevice &p_device);
// The answer of the play command p_endpoint, the item played becoming the
// current one (for endpoints whose other requests another fake answers).
FakeHttpServer::Reply answerPlay(FakeDevice &p_device, const QString &p_endpoint,
                                 const FakeHttpServer::Request &p_request);

// Makes p_playing (fields of the poll's "data") what plays, from its start.
void playNow(FakeDevice &p_device, const QJsonObject &p_playing);

// A service's queue command (p_playType "TIDAL", "TIDAL_VIDEO", "QOBUZ",
// "QOBUZ_VIDEO", "BUGS", "BUGS_MV") that plays now or empties the queue
// first (p_mode 15 or 12, or none) makes its first item what the poll
// reports, and the items the service's queue, the first one current.
void playServiceTracks(FakeDevice &p_device, const QString &p_playType, const QJsonValue &p_mode,
                       const QJsonArray &p_tracks);
// What the poll reports while p_track of a service plays: "playType",
// "titleName", "artistName", "albumName", "thumbnail" (the album's cover;
// a TIDAL picture id below p_tidalImageBase), "subAppCurrentData" (the
// track as text) and, where the track gives it, "duration".
QJsonObject serviceTrackNowPlaying(const QString &p_playType, const QJsonObject &p_track,
                                   const QString &p_tidalImageBase = QString());
// What the poll reports while a LirkTube video plays: its id as
// "albumName", its channel's id as "artistName", its picture, and its
// length as "duration" (the one sent, else the sample videos' 3:05).
QJsonObject lirkTubeNowPlaying(const QJsonObject &p_video);
// The address of the TIDAL image server the device builds covers from
// (state key "tidalImageBase"; empty: TIDAL tracks show no cover).
void setTidalImageBase(FakeDevice &p_device, const QString &p_base);
QString tidalImageBase(FakeDevice &p_device);

void setRating(FakeDevice &p_device, bool p_flagAlbum, int p_id, int p_rate);
int rating(FakeDevice &p_device, bool p_flagAlbum, int p_id);
void setRatingsRefused(FakeDevice &p_device, bool p_flagRefused);
