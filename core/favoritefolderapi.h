#pragma once
// The device's list of favourite folders: its three endpoints and the keys
// of an entry. The device takes these requests without its token, and the
// member's Authorization never goes with them.
#include <QJsonObject>
#include <QString>

class NetworkHttp;

namespace FavoriteFolderApi {

const QString endpoint_list = QStringLiteral("media.album.folder.favs.get");
const QString endpoint_add = QStringLiteral("media.album.folder.fav.add");
const QString endpoint_delete = QStringLiteral("media.album.folder.fav.delete");

const QString key_name = QStringLiteral("albumFavName");
const QString key_path = QStringLiteral("albumFavPath");
const QString key_pathKey = QStringLiteral("albumFavPathKey");

// Posts p_body to the endpoint of the current device.
void send(NetworkHttp *p_http, int p_id, const QString &p_endpoint, const QJsonObject &p_body);

// {"data": [p_entry]}, the form of the add and delete bodies.
QJsonObject dataBody(const QJsonObject &p_entry);

} // namespace FavoriteFolderApi
