#pragma once
// The fake device's details of what it plays and holds:
// "youtube.current.play.relate.list" (GET) answers the videos related to the
// LirkTube video it plays ({"currentPlayRelate": [...]}), "meta_info_get"
// answers the tags of one library track ({"musicData": {"mMusicSongInfo":
// {"id"}}, "type": "MUSIC", "lirkToken"}) with "album", "artist", "genre"
// and "composer" where it knows them; a body without the device's token is
// refused with 403.
//
// State keys of the fake: "relatedVideos" (array of video objects with
// "id", "thumbnailUrl", "duration", "title", "channelName", "viewsCount"),
// "metaInfo" ({"<track id>": {tag: text}}) and "metaInfoFiles" ({"<file
// path>": "<track id>"}).
#include "fakedevice.h"

#include <QJsonArray>

namespace FakeDeviceTrackDetails {

// Installs both endpoints, with a few sample related videos when none are set.
void install(FakeDevice &p_device);

void setRelatedVideos(FakeDevice &p_device, const QJsonArray &p_videos);
// Five sample related videos ("sample1" ...), thumbnails below p_thumbBase.
QJsonArray sampleRelatedVideos(const QString &p_thumbBase);
// A related-video object; the thumbnail is "<p_thumbBase>/vi/<id>/<p_file>".
QJsonObject relatedVideo(const QString &p_id, const QString &p_thumbBase, const QString &p_file = "hqdefault.jpg",
                         const QString &p_viewsCount = "1234");
void setMetaInfo(FakeDevice &p_device, const QString &p_trackId, const QJsonObject &p_tags);
// The tags of every track of the media database file p_dbFile (a
// generated library), as the device reads them from its files; false when
// the file cannot be read.
bool setMetaInfoFromLibrary(FakeDevice &p_device, const QString &p_dbFile);
// p_playing (what the poll reports) with the artist and album of the file
// it plays from that file's tags, where the item named none and the tags
// hold them: the device reads a file's tags as it plays it.
QJsonObject withFileTags(FakeDevice &p_device, QJsonObject p_playing);

} // namespace FakeDeviceTrackDetails
