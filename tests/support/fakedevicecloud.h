#pragma once
// The device's cloud drives (state key "cloudDrives": an array of drive
// records {"name", "type", "typeReadable", "isAlias", "isCache", "isCrypt",
// "isDrawerPinned", "isPinned"}):
// - "get_rclone_info" answers {"remoteItem": the list, "status"};
// - "set_rclone_info" adds the drive of "data" ({"remoteName", "url",
//   "port", "userName", "pw", "type"}) and answers {"status"}; a name
//   already listed is refused with HTTP status 500;
// - "music_rclone_delete" removes the drive named by "data"'s "name" and
//   answers {"remoteItem": the new list, "status"}.
// The device takes these without its token.
#include "fakedevice.h"

#include <QJsonArray>

namespace FakeDeviceCloud {

void install(FakeDevice &p_device);
void setDrives(FakeDevice &p_device, const QJsonArray &p_drives);
QJsonArray drives(FakeDevice &p_device);
// A drive record as the device lists it.
QJsonObject driveRecord(const QString &p_name, int p_type);

const QString endpoint_get = QStringLiteral("get_rclone_info");
const QString endpoint_set = QStringLiteral("set_rclone_info");
const QString endpoint_delete = QStringLiteral("music_rclone_delete");

} // namespace FakeDeviceCloud
