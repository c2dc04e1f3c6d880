/*
 * Plays the device's video settings and HDMI switch. The settings live under plain state keys,
 * which the write endpoint and the two setters change and the read endpoint reports. The HDMI flag
 * belongs to the now-playing data instead, so it is reached through nowPlaying() and
 * setNowPlayingValue().
 */
#include "fakedevicevideooutput.h"

#include "fakedeviceplaystate.h"

namespace {

const QJsonObject CODE_OK{{"code", "G0000"}};

} // namespace

void installVideoOutput(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    // With no state set, this reports VLC as installed but not in use, and a display size of 0.
    device->route("get_video_setting_value", [device](const FakeHttpServer::Request &) {
        return FakeHttpServer::Reply::json(QJsonObject{{"isVLC", device->state().value("videoIsVLC").toBool()},
                                                       {"isInstallVlc", device->state().value("videoVlcInstalled").toBool(true)},
                                                       {"curDisplaySize", device->state().value("videoDisplaySize").toInt()}});
    });
    device->route("set_video_setting_value", [device](const FakeHttpServer::Request &p_request) {
        const QJsonObject body = p_request.json();
        // Each other "settingType", or none, is taken as a display size; a value missing from the
        // body is stored as false or 0.
        if (body.value("settingType").toString() == "VIDEO_VLC_USE")
            device->state().insert("videoIsVLC", body.value("isVLC").toBool());
        else
            device->state().insert("videoDisplaySize", body.value("curDisplaySize").toInt());
        return FakeHttpServer::Reply::json(CODE_OK);
    });
    device->route("hdmi_on_off", [device](const FakeHttpServer::Request &p_request) {
        if (!device->hasToken(p_request))
            return FakeHttpServer::Reply::withStatus(403);
        // The request names no target state: each call inverts the flag, so two calls restore it.
        // A missing flag counts as off.
        setNowPlayingValue(*device, "isHdmiOn", !nowPlaying(*device).value("isHdmiOn").toBool());
        return FakeHttpServer::Reply::json(CODE_OK);
    });
}

void setVideoIsVLC(FakeDevice &p_device, bool p_flagVLC)
{
    p_device.state().insert("videoIsVLC", p_flagVLC);
}

void setVlcInstalled(FakeDevice &p_device, bool p_flagInstalled)
{
    p_device.state().insert("videoVlcInstalled", p_flagInstalled);
}
