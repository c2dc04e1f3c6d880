#pragma once
// The folders of the drives attached to the fake device (state key
// "usbFolders": folder path to its entries, in the device's order).
// "external_usb" with "mediaSrcType" lists the folder named by the path of
// the first "music" entry: its sub-folders and the files whose extension
// is in "mediaSrcType", as {"externalArr": [...], "status"}; without
// "mediaSrcType" it is a play command, answered {"code": "G0000"}. A
// listing needs the device's token; an unknown folder lists nothing.
#include "fakedevice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace FakeDeviceUsbFolders {

void install(FakeDevice &p_device);
// The answer of "external_usb" as installed (for routes that extend it).
FakeHttpServer::Reply answer(FakeDevice &p_device, const FakeHttpServer::Request &p_request);

// A folder entry and a file entry as the device sends them.
QJsonObject folderEntry(const QString &p_path);
QJsonObject fileEntry(const QString &p_path);
// Puts p_entries into the folder p_path (replacing what it held).
void setFolder(FakeDevice &p_device, const QString &p_path, const QJsonArray &p_entries);
// "/storage" > "music" > "Album 1" holding the generated library's first
// track, "/storage" > "video" holding three videos, and that album folder
// as the one favourite folder.
void addSampleTree(FakeDevice &p_device);

} // namespace FakeDeviceUsbFolders
