#pragma once
// The fake device's play queues, one per source: "music", "lirkTube",
// "tidal", "bugs", "qobuz". Each holds its entries (as the device sends
// them) and the current position, and the queue endpoints read and change
// them: the five get requests, play from a position ("music_current_playlist_play"
// with "music_current_playlist_only_play", "youtubePlay.playlist.delete" with
// "currentPosition", "tidalPlay_current_playlist", "bugs_set_queue.single",
// "qobuz_set_queue.single"), the music and LirkTube queue replacements
// ("music_current_playlist_modify", "youtubePlay.playlist.delete" with
// "remotePositionPlay") and the service deletions
// ("tidalPlay_current_playlist_delete", "bugsPlay_current_playlist_delete",
// "qobuzPlay_current_playlist_delete", by "deletePosition").
//
// Playing from a position (and next and previous, see stepPlayingQueue)
// makes that entry what the poll reports. An edit of the queue that plays
// which removes the entry playing makes the one at the new position play;
// one that empties it stops the device.
//
// State key of the fake: "queues" (object: source to {"position", "items"}).
#include "fakedevice.h"
#include "mediadbgenerator.h"

#include <QJsonArray>
#include <QStringList>

// The five sources, in the panel's order.
QStringList queueSources();

void installQueues(FakeDevice &p_device);

void setQueue(FakeDevice &p_device, const QString &p_source, const QJsonArray &p_items, int p_position);
QJsonArray queueItems(FakeDevice &p_device, const QString &p_source);
// The queue that holds what plays while the poll reports p_playType
// ("TIDAL_VIDEO": "tidal"); empty for none (a radio channel).
QString queueSourceOf(const QString &p_playType);
// Plays the entry at p_position of p_source's queue: the position moves
// there and the poll reports that entry. A position outside does nothing.
void playQueueEntry(FakeDevice &p_device, const QString &p_source, int p_position);
// Next (1) or previous (-1) in the queue of what plays, round at its ends;
// false when that queue is empty.
bool stepPlayingQueue(FakeDevice &p_device, int p_step);
int queuePosition(FakeDevice &p_device, const QString &p_source);

// Queue entries as the device holds them. p_cover is a path on the
// device's file server or an absolute address; empty for none.
QJsonObject musicQueueEntry(const QString &p_title, const QString &p_artist, int p_albumId,
                            const QString &p_cover);
QJsonObject directFileQueueEntry(const QString &p_name, const QString &p_host, const QString &p_smbParamPath,
                                 const QString &p_cover);
// p_videoId empty: an entry without "id".
QJsonObject lirkTubeQueueEntry(const QString &p_title, const QString &p_channel, const QString &p_cover,
                               const QString &p_videoId = QString());
QJsonObject tidalQueueEntry(int p_id, const QString &p_title, const QStringList &p_artists);
QJsonObject bugsQueueEntry(int p_id, const QString &p_title, const QStringList &p_artists,
                           const QString &p_imageUrl, const QString &p_imagePath);
QJsonObject qobuzQueueEntry(int p_id, const QString &p_title, const QString &p_artist, const QString &p_cover);

// A queue of p_count entries of the source (titles "<Source> 1" and so on),
// covers from p_fileBase (the file server's address) where the source's
// entries carry an address.
QJsonArray sampleQueue(const QString &p_source, int p_count, const QString &p_fileBase);

// The first p_count tracks of a library generated from p_spec as music
// queue entries: titles, artists, albums and covers as the library has them.
QJsonArray libraryQueue(const MediaDbSpec &p_spec, int p_count);

// Fills every source's queue with a sample queue of p_count entries, the
// third one playing.
void setSampleQueues(FakeDevice &p_device, int p_count, const QString &p_fileBase);
