/*
 * Answers the TIDAL requests with a code that depends on the standby flag in the state at the time
 * of each request. Only while the device is awake do the two queue requests start playback through
 * playServiceTracks, and only then does a received session replace the stored one. The remaining
 * play endpoints just report the code and change nothing.
 */
#include "fakedevicetidal.h"

#include "fakedeviceplay.h"

#include <QJsonDocument>

namespace {

QJsonObject answer(FakeDevice *p_device)
{
    const bool asleep = p_device->state().value("tidalSleep").toBool();
    return QJsonObject{{"code", asleep ? "SLEEP" : "G0000"}};
}

} // namespace

QStringList tidalPlayEndpoints()
{
    return {"tidalPlay_set_queue",
            "tidalPlay_set_queue.video",
            "tidalPlay_current_playlist",
            "tidalPlay_current_playlist_delete",
            "tidalPlay_get_session_info",
            "tidalPlay_set_session_info"};
}

void installTidalPlay(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    // The loop gives the two session endpoints a plain handler as well, and they are routed again
    // below with handlers of their own; keep the loop first.
    for (const QString &endpoint : tidalPlayEndpoints())
        device->route(endpoint, [device, endpoint](const FakeHttpServer::Request &p_request) {
            const QJsonObject reply = answer(device);
            const bool flagVideo = endpoint == QLatin1String("tidalPlay_set_queue.video");
            // Tracks and videos share this handler but differ in the play type and in the body key
            // that holds the entries. An absent or misspelt key yields an empty array, so the
            // spelling here has to match the sender's exactly.
            if ((flagVideo || endpoint == QLatin1String("tidalPlay_set_queue")) && reply.value("code") == "G0000")
                playServiceTracks(*device, flagVideo ? "TIDAL_VIDEO" : "TIDAL", p_request.json().value("playType"),
                                  p_request.json().value(flagVideo ? "tidalVedioItem" : "tidalModeItem").toArray());
            return FakeHttpServer::Reply::json(reply);
        });
    device->route("tidalPlay_set_session_info", [device](const FakeHttpServer::Request &p_request) {
        const QJsonObject reply = answer(device);
        // A session sent during standby is dropped, and the get request goes on returning the
        // earlier one.
        if (reply.value("code") == "G0000")
            device->state().insert("tidalSession", p_request.json());
        return FakeHttpServer::Reply::json(reply);
    });
    device->route("tidalPlay_get_session_info", [device](const FakeHttpServer::Request &) {
        QJsonObject reply = answer(device);
        const QJsonObject session = device->state().value("tidalSession").toObject();
        // The session travels as text inside the reply, so the receiver has to parse "data" a
        // second time. Without a stored session it is "{}", and standby changes only the code.
        reply.insert("data", QString::fromUtf8(QJsonDocument(session).toJson(QJsonDocument::Compact)));
        return FakeHttpServer::Reply::json(reply);
    });
}

void setTidalSleep(FakeDevice &p_device, bool p_flagSleep)
{
    p_device.state().insert("tidalSleep", p_flagSleep);
}

void setTidalSession(FakeDevice &p_device, const QJsonObject &p_session)
{
    p_device.state().insert("tidalSession", p_session);
}
