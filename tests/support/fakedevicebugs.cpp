/*
 * Plays the Bugs part of the device: each handler first builds an answer from the standby flag,
 * and goes on to touch the queue, playback or session when that answer is "G0000". The flag and
 * the session live in the device's state, so tests can set them before or between requests. Queue
 * requests are passed on to the shared queue and play helpers.
 */
#include "fakedevicebugs.h"

#include "fakedeviceplay.h"
#include "fakedevicequeue.h"

#include <QJsonDocument>

namespace FakeDeviceBugs {

namespace {

QJsonObject bugsAnswer(FakeDevice *p_device)
{
    // A flag never set reads as false, so a new device is awake.
    return QJsonObject{{"code", p_device->state().value("bugsSleep").toBool() ? "SLEEP" : "G0000"}};
}

void routeQueue(FakeDevice *p_device, const QString &p_endpoint, const QString &p_itemsKey)
{
    // The key is captured by value because the handler runs after routeQueue() has returned; the
    // device is held by pointer and must outlive its routes.
    p_device->route(p_endpoint, [p_device, p_itemsKey](const FakeHttpServer::Request &p_request) {
        const QJsonObject reply = bugsAnswer(p_device);
        if (reply.value("code") == "G0000") {
            const QJsonObject body = p_request.json();
            setQueue(*p_device, "bugs", body.value(p_itemsKey).toArray(), 0);
            // The items key also picks the service name: "mvs" plays as "BUGS_MV", "tracks" as
            // "BUGS".
            playServiceTracks(*p_device, p_itemsKey == QLatin1String("mvs") ? "BUGS_MV" : "BUGS",
                              body.value("playType"), body.value(p_itemsKey).toArray());
        }
        return FakeHttpServer::Reply::json(reply);
    });
}

} // namespace

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    routeQueue(device, "bugs_set_queue", "tracks");
    routeQueue(device, "bugs_set_queue.video", "mvs");
    device->route("bugs_get_session_info", [device](const FakeHttpServer::Request &) {
        QJsonObject reply = bugsAnswer(device);
        // The session goes out as a string holding JSON, not as a nested object, so the receiver
        // has to parse "data" a second time. With no session held the string is "{}".
        if (reply.value("code") == "G0000")
            reply.insert("data", QString::fromUtf8(QJsonDocument(session(*device)).toJson(QJsonDocument::Compact)));
        return FakeHttpServer::Reply::json(reply);
    });
    device->route("bugs_set_session_info", [device](const FakeHttpServer::Request &p_request) {
        const QJsonObject reply = bugsAnswer(device);
        if (reply.value("code") == "G0000")
            setSession(*device, p_request.json());
        return FakeHttpServer::Reply::json(reply);
    });
}

void setSleep(FakeDevice &p_device, bool p_flagSleep)
{
    p_device.state().insert("bugsSleep", p_flagSleep);
}

void setSession(FakeDevice &p_device, const QJsonObject &p_session)
{
    p_device.state().insert("bugsSession", p_session);
}

QJsonObject session(FakeDevice &p_device)
{
    return p_device.state().value("bugsSession").toObject();
}

} // namespace FakeDeviceBugs
