/*
 * Keeps the sleep timer, resolution text and volume in the fake's state, where the endpoints and
 * the functions here read and write the same keys. The timer and resolution routes only read;
 * their values change through the setters or applyRemoteBarOrder. That function is not routed
 * here: its caller passes the request body and learns from the result whether the order was one of
 * these.
 */
#include "fakedeviceremote.h"

namespace {

const QString KEY_TIMER = "sleepTimer";
const QString KEY_DISPLAY = "displayInfo";
const QString KEY_VOLUME = "volumeValue";

FakeHttpServer::Reply answerVolume(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    const QJsonObject body = p_request.json();
    const QString type = body.value("volumeType").toString();
    // Only a JSON number is taken. A "volume_set" with the value missing or sent as text matches
    // neither branch and ends in the 400, leaving the volume unchanged.
    if (type == "volume_set" && body.value("volumeValue").isDouble()) {
        setVolume(p_device, body.value("volumeValue").toInt());
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
    }
    if (type == "volume_get")
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}, {KEY_VOLUME, volume(p_device)}});
    return FakeHttpServer::Reply::withStatus(400);
}

} // namespace

void installRemote(FakeDevice &p_device)
{
    // A reference to the live state, so the defaults written through it stay in the device. Values
    // set earlier are kept.
    QJsonObject &state = p_device.state();
    if (!state.contains(KEY_TIMER))
        state[KEY_TIMER] = 0;
    if (!state.contains(KEY_DISPLAY))
        state[KEY_DISPLAY] = "1080p";
    if (!state.contains(KEY_VOLUME))
        state[KEY_VOLUME] = 20;
    p_device.route("sleep.time.get", [&p_device](const FakeHttpServer::Request &) {
        return FakeHttpServer::Reply::json(QJsonObject{{"timer", p_device.state().value(KEY_TIMER)}});
    });
    p_device.route("get_control_info", [&p_device](const FakeHttpServer::Request &) {
        return FakeHttpServer::Reply::json(QJsonObject{{"displayInfo", p_device.state().value(KEY_DISPLAY)}});
    });
    p_device.route("volume", [&p_device](const FakeHttpServer::Request &p_request) {
        return answerVolume(p_device, p_request);
    });
}

void setSleepTimer(FakeDevice &p_device, int p_minutes)
{
    p_device.state()[KEY_TIMER] = p_minutes;
}

void setDisplayInfo(FakeDevice &p_device, const QString &p_text)
{
    p_device.state()[KEY_DISPLAY] = p_text;
}

void setVolume(FakeDevice &p_device, int p_value)
{
    p_device.state()[KEY_VOLUME] = p_value;
}

// Reads 0 until installRemote or setVolume has stored a value.
int volume(FakeDevice &p_device)
{
    return p_device.state().value(KEY_VOLUME).toInt();
}

bool applyRemoteBarOrder(FakeDevice &p_device, const QJsonObject &p_body)
{
    const QString order = p_body.value("barControl").toString();
    // An order without "strValue" still counts as handled and sets the text to empty.
    if (order == "remote_bar_order.hdmi") {
        setDisplayInfo(p_device, p_body.value("strValue").toString());
        return true;
    }
    // The request sends a place in this list, not minutes: 0 sets 90, 1 turns the timer off and 4
    // sets 30.
    static const QList<int> timerMinutes{90, 0, 10, 20, 30, 40, 50, 60, 70, 80};
    // A missing or non-numeric value becomes -1 and is refused below; as 0 it would set 90
    // minutes.
    const int position = p_body.value("value").toInt(-1);
    if (order == "remote_bar_order.timer" && position >= 0 && position < timerMinutes.size()) {
        setSleepTimer(p_device, timerMinutes.at(position));
        return true;
    }
    return false;
}
