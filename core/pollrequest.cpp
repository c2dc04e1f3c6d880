/*
 * Keeps the four inputs of the last build next to its URL and bytes. update() compares them with
 * the global device and calls build() only on a difference, so it must run before url() and
 * bytes() are read.
 */
#include "core/pollrequest.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkpollhttp.h"

#include <QJsonObject>

void PollRequest::update(const QString &p_playType)
{
    const QString &deviceIP = global.device.getDeviceIP();
    const QString &token = global.device.getDeviceLirkToken();
    // Before the first build, empty inputs would equal the empty members; the flag forces that
    // build.
    if (flagBuilt && deviceIP == m_deviceIP && global.port == m_port && token == m_token && p_playType == m_playType)
        return;
    m_deviceIP = deviceIP;
    m_port = global.port;
    m_token = token;
    m_playType = p_playType;
    m_bytes = build(p_playType, &m_url);
    flagBuilt = true;
}

QByteArray PollRequest::build(const QString &p_playType, QUrl *p_url)
{
    QJsonObject json;
    json.insert("lirkToken", global.device.getDeviceLirkToken());
    json.insert("currentPlayState", p_playType);
    const QUrl url = DeviceApi::controlUrl(DeviceApi::get_current_state);
    if (p_url)
        *p_url = url;
    return NetworkPollHttp::request(url, json);
}
