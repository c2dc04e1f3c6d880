#pragma once
// The device's favourite folders (state key "favoriteFolders": an array of
// {"albumFavName", "albumFavPath", "albumFavPathKey"}):
// - "media.album.folder.favs.get" answers {"data": the list, "status"};
// - "media.album.folder.fav.add" appends each entry of "data" under a new
//   key and answers {"status", "message": "Success"}; a path already in the
//   list is refused with {"status", "message": "Already registered."};
// - "media.album.folder.fav.delete" removes the entries of "data" by key, or
//   by name and path when the key is empty, and answers {"status"}.
// The device takes these without its token.
#include "fakedevice.h"

#include <QJsonArray>

namespace FakeDeviceFavoriteFolders {

void install(FakeDevice &p_device);
// Replaces the list; entries without a key keep none.
void setFolders(FakeDevice &p_device, const QJsonArray &p_folders);
QJsonArray folders(FakeDevice &p_device);

const QString endpoint_get = QStringLiteral("media.album.folder.favs.get");
const QString endpoint_add = QStringLiteral("media.album.folder.fav.add");
const QString endpoint_delete = QStringLiteral("media.album.folder.fav.delete");

} // namespace FakeDeviceFavoriteFolders
