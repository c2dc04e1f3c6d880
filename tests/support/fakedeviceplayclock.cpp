/*
 * A repeating timer measures the real time since its last tick and passes it to advancePlayClock,
 * which moves the position in the device's state.
 */
#include "fakedeviceplayclock.h"

#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace {

qint64 msOf(const QJsonObject &p_playing, const QString &p_key)
{
    return p_playing.value(p_key).toString().toLongLong();
}

} // namespace

void startPlayClock(FakeDevice &p_device, int p_tickMs)
{
    auto *timer = new QTimer(&p_device);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    FakeDevice *device = &p_device;
    QObject::connect(timer, &QTimer::timeout, device,
                     [device, elapsed] { advancePlayClock(*device, elapsed->restart()); });
    timer->start(p_tickMs);
}

void advancePlayClock(FakeDevice &p_device, qint64 p_elapsedMs)
{
    const QJsonObject playing = nowPlaying(p_device);
    if (isAsleep(p_device) || !playing.value("isPlaying").toBool())
        return;
    const qint64 duration = msOf(playing, "duration");
    const qint64 position = msOf(playing, "curPosition") + p_elapsedMs;
    // Without a duration the position grows with no end. With 185000, a step of 250 from 184900
    // passes the end and moves the queue on.
    if (duration <= 0 || position < duration) {
        setNowPlayingValue(p_device, "curPosition", QString::number(position));
        return;
    }
    if (stepPlayingQueue(p_device, 1))
        return;
    setNowPlayingValue(p_device, "curPosition", QString::number(duration));
    setNowPlayingValue(p_device, "isPlaying", false);
}
