/*
 * Keeps one session object in the device's state and serves it over two routes, so what setMember
 * or a set request stores is what the next get answers.
 */
#include "fakedevicemember.h"

namespace FakeDeviceMember {

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    p_device.route("get_lirk_user_info", [device](const FakeHttpServer::Request &) {
        QJsonObject reply = device->state().value("lirkUser").toObject();
        // Put in last, so it replaces a "status" the stored object may carry; with no session
        // stored the answer holds nothing else.
        reply.insert("status", QJsonObject{{"outs", "OK"}});
        return FakeHttpServer::Reply::json(reply);
    });
    p_device.route("set_lirk_user_info", [device](const FakeHttpServer::Request &p_request) {
        device->state().insert("lirkUser", p_request.json());
        return FakeHttpServer::Reply::json(QJsonObject{{"status", QJsonObject{{"outs", "OK"}}}});
    });
}

void setMember(FakeDevice &p_device, const QString &p_email, const QString &p_userName, const QString &p_accessKey)
{
    p_device.state().insert("lirkUser",
                            QJsonObject{{"email", p_email}, {"userName", p_userName}, {"accesskey", p_accessKey}});
}

} // namespace FakeDeviceMember
