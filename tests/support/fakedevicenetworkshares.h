#pragma once
// The storage roots of the fake device (state key "storageRoots": the USB
// drives and the registered network shares, in the device's order):
// - "external_usb" with "musicType" "10" (a string) and no "mediaSrcType"
//   lists them as {"externalArr": [...], "status"}; it needs the device's
//   token. Every other "external_usb" body is answered as before (folder
//   listings and play commands).
// - "remote_network_share" with "orderstate" "DIRECT" appends "fileInfo" as
//   a share, with "DELETE" removes the share of the same "ip" and "path";
//   both answer {"status", "message": "SUCCESS"}, or a "message" of their
//   own when the share is unknown or the token is missing.
#include "fakedevice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace FakeDeviceNetworkShares {

// Install after FakeDeviceUsbFolders::install.
void install(FakeDevice &p_device);

void setRoots(FakeDevice &p_device, const QJsonArray &p_roots);
QJsonArray roots(FakeDevice &p_device);

// A USB drive and a registered share as the device lists them.
QJsonObject driveRecord(const QString &p_name, const QString &p_path);
QJsonObject shareRecord(const QString &p_host, const QString &p_path, const QString &p_id, const QString &p_pw);

const QString endpoint_roots = QStringLiteral("external_usb");
const QString endpoint_share = QStringLiteral("remote_network_share");

} // namespace FakeDeviceNetworkShares
