/*
 * Wraps and posts the favourite-folder requests: send() passes its body on unchanged, so an add or
 * delete entry goes through dataBody() first.
 */
#include "core/favoritefolderapi.h"

#include "core/deviceapi.h"
#include "core/networkhttp.h"

#include <QJsonArray>

namespace FavoriteFolderApi {

void send(NetworkHttp *p_http, int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    p_http->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

QJsonObject dataBody(const QJsonObject &p_entry)
{
    return QJsonObject{{"data", QJsonArray{p_entry}}};
}

} // namespace FavoriteFolderApi
