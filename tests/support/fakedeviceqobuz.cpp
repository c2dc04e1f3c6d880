/*
 * Keeps a Qobuz login session in the device's state and turns the Qobuz play requests into changes
 * of the shared "qobuz" queue. Both groups of handlers first ask for the device's answer code,
 * which depends on a standby flag in the state, and a sleeping device stores neither session nor
 * queue. Play requests update the queue first and then report the sent items as playing.
 */
#include "fakedeviceqobuz.h"

#include "fakedeviceplay.h"

#include "fakedevicequeue.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The code doubles as the gate for the handlers: they change state only when it is "G0000". The
// flag read here is separate from the "asleep" key of the play state, so setAsleep() does not
// affect it.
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
        // The session travels as JSON text inside a string, not as a nested object. Without a
        // session the text is "{}".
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

void installQobuzPlay(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    // Builds one handler for each endpoint; they differ only in the key that holds the items and
    // the play type reported. The inner lambda copies the pointer and both strings, since it
    // outlives this function.
    const auto queueHandler = [device](const QString &p_itemsKey, const QString &p_playType) {
        return [device, p_itemsKey, p_playType](const FakeHttpServer::Request &p_request) {
            const QJsonObject reply = qobuzDeviceAnswer(device);
            if (reply.value("code") != "G0000")
                return FakeHttpServer::Reply::json(reply);
            const QJsonObject body = p_request.json();
            const QJsonArray sent = body.value(p_itemsKey).toArray();
            QJsonArray items = queueItems(*device, "qobuz");
            // An absent queue has position -1; 0 makes it usable as a place to insert after and to
            // store.
            int position = qMax(0, queuePosition(*device, "qobuz"));
            // Read as a number: a play type sent as text gives 0 and ends in the replacing branch.
            const int playType = body.value("playType").toInt();
            if (playType == 13) { // to the end
                for (const QJsonValue &item : sent)
                    items.append(item);
            } else if (playType == 16) { // after the current one
                // Adding i keeps the sent order: with a, b, c, position 1 and x, y sent, the
                // result is a, b, x, y, c. The limit matters for an empty queue, where position +
                // 1 would lie past the end.
                for (int i = 0; i < sent.size(); ++i)
                    items.insert(qMin(items.size(), position + 1 + i), sent.at(i));
            } else { // 15 play now, 12 empty and add
                items = sent;
                position = 0;
            }
            setQueue(*device, "qobuz", items, position);
            // Gets just the items of this request and the play type as it was sent, not the merged
            // queue.
            playServiceTracks(*device, p_playType, body.value("playType"), sent);
            return FakeHttpServer::Reply::json(reply);
        };
    };
    device->route("qobuz_set_queue", queueHandler("tracks", "QOBUZ"));
    device->route("qobuzPlay_set_queue.video", queueHandler("qobuzVedioItem", "QOBUZ_VIDEO"));
}

void setQobuzSleep(FakeDevice &p_device, bool p_flagSleep)
{
    p_device.state().insert("qobuzSleep", p_flagSleep);
}

void setQobuzSession(FakeDevice &p_device, const QJsonObject &p_session)
{
    p_device.state().insert("qobuzSession", p_session);
}

// An empty email gives an empty object, which the session request then sends as "{}".
QJsonObject qobuzSessionFor(const QString &p_email, const QString &p_userId, const QString &p_token)
{
    if (p_email.isEmpty())
        return QJsonObject();
    return QJsonObject{{"user_auth_token", p_token},
                       {"user", QJsonObject{{"email", p_email}, {"id", p_userId}}}};
}
