/*
 * Builds the request addresses for the device's control port, media database and file server
 * through one helper that joins host, port and path. Host and ports are read from global at each
 * call, so a URL follows the device chosen at that moment. It also sorts the device's answer to a
 * change into accepted, refused or failed.
 */
#include "core/deviceapi.h"

#include "core/global.h"

namespace DeviceApi {

namespace {

QUrl deviceUrl(const QString &p_ip, const QString &p_port, const QString &p_path)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(p_ip);
    bool ok = false;
    const int port = p_port.toInt(&ok);
    // Port text that is not a number leaves the URL without a port, which means 80 for http.
    if (ok)
        url.setPort(port);
    url.setPath(p_path, QUrl::TolerantMode);
    return url;
}

QString endpointPath(const QString &p_endpoint)
{
    return p_endpoint.startsWith(QLatin1Char('/')) ? p_endpoint : QLatin1Char('/') + p_endpoint;
}

} // namespace

QUrl controlUrl(const QString &p_endpoint)
{
    return controlUrl(global.device.getDeviceIP(), p_endpoint);
}

QUrl controlUrl(const QString &p_deviceIP, const QString &p_endpoint)
{
    return deviceUrl(p_deviceIP, global.port, endpointPath(p_endpoint));
}

bool isMemberNoticeUrl(const QUrl &p_url)
{
    const QUrl notice = controlUrl(set_lirk_user_info);
    // With no device chosen the notice would have an empty host, so that case is ruled out before
    // the parts are compared.
    if (global.device.getDeviceIP().isEmpty() || !notice.isValid() || !p_url.isValid())
        return false;
    return p_url.scheme() == notice.scheme() && p_url.host().compare(notice.host(), Qt::CaseInsensitive) == 0
           && p_url.port() == notice.port() && p_url.path() == notice.path() && !p_url.hasQuery()
           && !p_url.hasFragment() && p_url.userInfo().isEmpty();
}

QUrl fileUrl(const QString &p_path)
{
    if (!p_path.startsWith(QLatin1Char('/')))
        return QUrl();
    return deviceUrl(global.device.getDeviceIP(), global.port_img, p_path);
}

QUrl mediaDbUrl()
{
    return deviceUrl(global.device.getDeviceIP(), global.port_db, endpointPath(media_provider_get));
}

QString changeReplyMessage(const QJsonObject &p_reply, const QString &p_failText, bool &p_flagAccepted)
{
    p_flagAccepted = false;
    if (!p_reply.value(QStringLiteral("flagOk")).toBool())
        return p_failText;
    if (!p_reply.contains(QStringLiteral("status")))
        return QString();
    const QString message = p_reply.value(QStringLiteral("message")).toString();
    // "SUCCESS" passes, while "busy" is returned with the flag still false.
    if (p_reply.contains(QStringLiteral("message")) && message.toLower() != QLatin1String("success"))
        return message;
    p_flagAccepted = true;
    return QString();
}

} // namespace DeviceApi
