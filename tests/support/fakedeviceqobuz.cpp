#include "fakedeviceqobuz.h"

#include <QJsonDocument>

namespace {

QJsonObject qobuzDeviceAnswer(FakeDevice *p_device)
{
    const bool asleep = p_device->state().value("qobuzSleep").toBool();
    return QJsonObject{{"code", asleep ? "SLEEP" : "G0000"}};
}

} // namespace

void installQobuzSession(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    device->route("qobuz_get_session_info", [device](const FakeHttpServer::Request &) {
        QJsonObject reply = qobuzDeviceAnswer(device);
        const QJsonObject session = device->state().value("qobuzSession").toObject();
        reply.insert("data", QString::fromUtf8(QJsonDocument(session).toJson(QJsonDocument::Compact)));
        return FakeHttpServer::Reply::json(reply);
    });
    device->route("qobuz_set_session_info", [device](const FakeHttpServer::Request &p_request) {
        const QJsonObject reply = qobuzDeviceAnswer(device);
        if (reply.value("code") == "G0000")
            device->state().insert("qobuzSession", p_request.json().value("QOBUZ_LoginUserItem").toObject());
        return FakeHttpServer::Reply::json(reply);
    });
}

void setQobuzSleep(FakeDevice &p_device, bool p_flagSleep)
{
    p_device.state().insert("qobuzSleep", p_flagSleep);
}

void setQobuzSession(FakeDevice &p_device, const QJsonObject &p_session)
{
    p_device.state().insert("qobuzSession", p_session);
}

QJsonObject qobuzSessionFor(const QString &p_email, const QString &p_userId, const QString &p_token)
{
    if (p_email.isEmpty())
        return QJsonObject();
    return QJsonObject{{"user_auth_token", p_token},
                       {"user", QJsonObject{{"email", p_email}, {"id", p_userId}}}};
}
