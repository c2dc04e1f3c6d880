#include "core/deviceconnections.h"

#include <QMetaObject>

#include <algorithm>

DeviceConnections &DeviceConnections::forThisThread()
{
    thread_local DeviceConnections book;
    return book;
}

void DeviceConnections::ask(QObject *p_client, const QString &p_device, std::function<void()> p_start)
{
    release(p_client);
    deviceOf.insert(p_client, p_device);
    Device &device = devices[p_device];
    if (device.waiting.isEmpty() && device.open.size() < perDevice) {
        device.open.append(p_client);
        p_start();
        return;
    }
    device.waiting.append({p_client, std::move(p_start)});
}

void DeviceConnections::release(QObject *p_client)
{
    const auto found = deviceOf.constFind(p_client);
    if (found == deviceOf.constEnd())
        return;
    const QString key = found.value();
    deviceOf.erase(found);
    Device &device = devices[key];
    device.waiting.erase(std::remove_if(device.waiting.begin(), device.waiting.end(),
                                        [p_client](const Waiting &p_waiting) { return p_waiting.client == p_client; }),
                         device.waiting.end());
    if (device.open.removeOne(p_client))
        startNext(device);
    if (device.open.isEmpty() && device.waiting.isEmpty())
        devices.remove(key);
}

void DeviceConnections::startNext(Device &p_device)
{
    // Started from the event loop, not beneath the caller's own ending; a
    // client deleted meanwhile has handed its place on already.
    while (!p_device.waiting.isEmpty() && p_device.open.size() < perDevice) {
        const Waiting next = p_device.waiting.takeFirst();
        if (!next.client)
            continue;
        p_device.open.append(next.client);
        QMetaObject::invokeMethod(next.client, next.start, Qt::QueuedConnection);
    }
}
