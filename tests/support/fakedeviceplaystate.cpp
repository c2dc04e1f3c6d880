/*
 * Answers the status poll from one JSON object in the device's state and lets transport commands
 * change that object, so the next poll shows their effect. The setters and the request handlers
 * work on the same state keys, which means a value set directly and one changed by a command look
 * alike to the poll. Next and previous go first to the queue that plays and fall back to a plain
 * list of titles. The last two functions work on the application's NowPlayingState instead of the
 * device.
 */
#include "fakedeviceplaystate.h"

#include "core/nowplayingstate.h"
#include "fakedevicequeue.h"
#include "fakedeviceremote.h"

#include <QJsonArray>

#include <memory>

namespace {

const QString KEY_NOW_PLAYING = "nowPlaying";
const QString KEY_QUEUE = "queueTitles";
const QString KEY_STATE_QUEUE_INDEX = "queueIndex";
const QString KEY_ASLEEP = "asleep";

FakeHttpServer::Reply ok()
{
    return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
}

// Through the queue of what plays, where the device holds one; else
// through the titles set alone.
void stepQueue(FakeDevice &p_device, int p_step)
{
    // True means the queue has already stepped and updated what plays, so the titles must not step
    // as well.
    if (stepPlayingQueue(p_device, p_step))
        return;
    const QJsonArray titles = p_device.state().value(KEY_QUEUE).toArray();
    if (titles.isEmpty())
        return;
    // Adding the size before the modulo keeps a step back from going negative: with 3 titles,
    // index 0 and step -1 this gives (0 - 1 + 3) % 3 = 2, the last title.
    const int index = (p_device.state().value(KEY_STATE_QUEUE_INDEX).toInt() + p_step + titles.size()) % titles.size();
    p_device.state()[KEY_STATE_QUEUE_INDEX] = index;
    setNowPlayingValue(p_device, "titleName", titles.at(index));
    setNowPlayingValue(p_device, "curPosition", "0");
}

// The device cycles its own modes; the controller only shows them.
void cycleMode(FakeDevice &p_device, const QString &p_key, int p_count)
{
    // A mode not set yet reads as 0, so the first press gives 1. With a count of 3 the values run
    // 0, 1, 2, 0.
    setNowPlayingValue(p_device, p_key, (nowPlaying(p_device).value(p_key).toInt() + 1) % p_count);
}

// Applies one transport command to the state. QJsonValue compares type as well as value, so the
// seek code matches only as a number and the other codes only as text. A code that matches none
// changes nothing and still gets the ok reply.
FakeHttpServer::Reply answerPlayState(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    const QJsonObject body = p_request.json();
    const QJsonValue code = body.value("currentPlayState");
    if (code == QJsonValue(22)) {
        // The seek target arrives as a number, but the poll's object holds positions as text.
        setNowPlayingValue(p_device, "curPosition", QString::number(body.value("currentPlaySeekto").toInt()));
    } else if (code == QJsonValue("17")) {
        setNowPlayingValue(p_device, "isPlaying", !nowPlaying(p_device).value("isPlaying").toBool());
    } else if (code == QJsonValue("18")) {
        stepQueue(p_device, 1);
    } else if (code == QJsonValue("19")) {
        stepQueue(p_device, -1);
    } else if (code == QJsonValue("24")) {
        cycleMode(p_device, "repeatMode", 3);
    } else if (code == QJsonValue("25")) {
        cycleMode(p_device, "shuffleMode", 2);
    }
    return ok();
}

// Builds the poll's reply, for the normal route and for the failing one of failPolls(). The
// sleeping reply carries no "data".
FakeHttpServer::Reply stateAnswer(FakeDevice &p_device)
{
    if (isAsleep(p_device))
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "SLEEP"}});
    return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}, {"data", nowPlaying(p_device)}});
}

} // namespace

void installPlayState(FakeDevice &p_device)
{
    // What was set before the install is kept; only a device without the key gets an empty object.
    if (!p_device.state().contains(KEY_NOW_PLAYING))
        setNowPlaying(p_device, QJsonObject());
    // The handlers hold a reference to the device and read its state at each request, so the
    // device must outlive its routes.
    p_device.route("get_current_state", [&p_device](const FakeHttpServer::Request &) { return stateAnswer(p_device); });
    p_device.route("current_play_state", [&p_device](const FakeHttpServer::Request &p_request) {
        return answerPlayState(p_device, p_request);
    });
    p_device.route("remote_bar_order", [&p_device](const FakeHttpServer::Request &p_request) {
        if (p_request.json().value("barControl").toString() == "remote_bar_order_sleep_on_off")
            setAsleep(p_device, !isAsleep(p_device));
        // Runs for every order, the sleep one included, after the sleep flag has changed.
        applyRemoteBarOrder(p_device, p_request.json());
        return ok();
    });
}

void setNowPlaying(FakeDevice &p_device, const QJsonObject &p_data)
{
    p_device.state()[KEY_NOW_PLAYING] = p_data;
}

QJsonObject nowPlaying(FakeDevice &p_device)
{
    return p_device.state().value(KEY_NOW_PLAYING).toObject();
}

void setNowPlayingValue(FakeDevice &p_device, const QString &p_key, const QJsonValue &p_value)
{
    // toObject() returns a copy, so the changed object has to be stored again to reach the state.
    QJsonObject data = nowPlaying(p_device);
    data[p_key] = p_value;
    setNowPlaying(p_device, data);
}

void setQueueTitles(FakeDevice &p_device, const QStringList &p_titles)
{
    p_device.state()[KEY_QUEUE] = QJsonArray::fromStringList(p_titles);
    p_device.state()[KEY_STATE_QUEUE_INDEX] = 0;
    // Only the title follows the new list; an empty list leaves the title that was there.
    if (!p_titles.isEmpty())
        setNowPlayingValue(p_device, "titleName", p_titles.first());
}

void stopPlaying(FakeDevice &p_device)
{
    // Starts from the present object, so fields not named here, such as "playType" and
    // "repeatMode", survive the stop.
    QJsonObject playing = nowPlaying(p_device);
    for (const char *key : {"titleName", "artistName", "albumName", "path", "subAppCurrentData"})
        playing.insert(key, QString());
    playing.insert("thumbnail", QJsonArray());
    playing.insert("curPosition", "0");
    playing.insert("duration", "0");
    playing.insert("isPlaying", false);
    setNowPlaying(p_device, playing);
    // Without this, the next or previous command could bring back a title from the old list.
    p_device.state()[KEY_QUEUE] = QJsonArray();
    p_device.state()[KEY_STATE_QUEUE_INDEX] = 0;
}

void setAsleep(FakeDevice &p_device, bool p_flagAsleep)
{
    p_device.state()[KEY_ASLEEP] = p_flagAsleep;
}

bool isAsleep(FakeDevice &p_device)
{
    return p_device.state().value(KEY_ASLEEP).toBool();
}

void failPolls(FakeDevice &p_device, FakeHttpServer::Mode p_mode, int p_every)
{
    // The counter is shared because the handler is const and may be copied; all copies count the
    // same polls. Each call of failPolls() starts a new count.
    auto count = std::make_shared<int>(0);
    p_device.route("get_current_state", [&p_device, p_mode, p_every, count](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply = stateAnswer(p_device);
        // With p_every 3 the polls 3, 6 and 9 fail. Values below 1 count as 1, which also avoids a
        // modulo by zero.
        if (++*count % qMax(1, p_every) == 0)
            reply.mode = p_mode;
        return reply;
    });
}

void showDeviceNotAnswering()
{
    NowPlayingState *state = NowPlayingState::getInstance();
    // Reports failed polls until the state itself gives up, so the number of failures it tolerates
    // is not repeated here. A state already not answering gets none.
    while (state->isDeviceAnswering())
        state->applyPollBody(false, QByteArray());
}

void showDeviceAnswering()
{
    NowPlayingState::getInstance()->noteDeviceAnswered();
}
