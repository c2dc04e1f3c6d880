#pragma once
// The fake device's media library: the locations it scans ("media_library"
// answers them under "mediaLibraryArr"), "media_library_add_delete"
// (rescans the location sent, or removes it with "isDelete" true) and
// "media_library_db_init" (empties the counts). All take the device token.
//
// State keys of the fake: "mediaLibrary" (array of location objects),
// "mediaLibraryDelays" (delays in ms of the next list answers, in order).
#include "fakedevice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace FakeDeviceMediaLibrary {

void install(FakeDevice &p_device);
void setLocations(FakeDevice &p_device, const QJsonArray &p_locations);
QJsonArray locations(FakeDevice &p_device);
// The next list answer comes p_delayMs late (each call adds one answer).
void delayNextList(FakeDevice &p_device, int p_delayMs);
// A location as the device reports it: its state and counts, the
// storage fields under "info".
QJsonObject location(const QString &p_name, const QString &p_path, bool p_flagServer, int p_dbStatus,
                     int p_songs = 0, int p_videos = 0);
// Two locations for hand runs: a USB folder and a network share.
QJsonArray sampleLocations();

} // namespace FakeDeviceMediaLibrary
