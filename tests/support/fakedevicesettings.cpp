/*
 * Keeps the brightness and the VU theme in the fake's state and has the endpoints use the same
 * accessors as direct callers, so a value set either way is seen by both.
 */
#include "fakedevicesettings.h"

namespace FakeDeviceSettings {

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    // Only the brightness needs a start value, since a missing "vu_mode" already reads as 0, its
    // unset state. A brightness set before the installation is kept.
    if (!device->state().contains("brightness"))
        setBrightness(p_device, 8);
    device->route("display_value_get", [device](const FakeHttpServer::Request &p_request) {
        if (!device->hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(403);
        return FakeHttpServer::Reply::json(QJsonObject{{"brightness", brightness(*device)}});
    });
    device->route("display_value_set", [device](const FakeHttpServer::Request &p_request) {
        const QJsonValue value = p_request.json().value("brightness");
        // A body without a numeric brightness gets the same 403 as a request without the token,
        // and the stored value stays.
        if (!device->hasToken(p_request) || !value.isDouble())
            return FakeHttpServer::Reply::withStatus(403);
        setBrightness(*device, value.toInt());
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
    });
    device->route("vu.mode.type.get", [device](const FakeHttpServer::Request &) {
        return FakeHttpServer::Reply::json(QJsonObject{{"vu_mode", vuMode(*device)}});
    });
    device->route("vu.mode.type.set", [device](const FakeHttpServer::Request &p_request) {
        // A missing or non-numeric mode reads as 0, which unsets the theme, and the answer is the
        // usual one.
        setVuMode(*device, p_request.json().value("vu_mode").toInt());
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
    });
}

void setBrightness(FakeDevice &p_device, int p_value)
{
    p_device.state().insert("brightness", p_value);
}

int brightness(FakeDevice &p_device)
{
    return p_device.state().value("brightness").toInt();
}

void setVuMode(FakeDevice &p_device, int p_mode)
{
    p_device.state().insert("vu_mode", p_mode);
}

int vuMode(FakeDevice &p_device)
{
    return p_device.state().value("vu_mode").toInt();
}

} // namespace FakeDeviceSettings
