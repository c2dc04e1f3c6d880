/*
 * Shares out a limited number of connections per device, with separate room and a separate queue
 * for commands and for the poll. ask either starts a client at once or queues it; release frees
 * its place and lets startNext fill it. The client table and the device lines describe the same
 * state and must change together.
 */
#include "core/deviceconnections.h"

#include <QMetaObject>

DeviceConnections &DeviceConnections::forThisThread()
{
    thread_local DeviceConnections book;
    return book;
}

void DeviceConnections::ask(QObject *p_client, const QString &p_device, std::function<void()> p_start,
                            Place p_place)
{
    // A client that asks again first gives up its old place. This comes before the line is looked
    // up, because release may erase the device's entry.
    release(p_client);
    Line &line = devices[p_device].lines[int(p_place)];
    Client client{p_device, p_place, false, {}};
    if (line.waiting.empty() && line.open.size() < roomOf(p_place)) {
        // Booked before p_start runs, so that a release made inside it finds the client.
        line.open.append(p_client);
        clients.insert(p_client, client);
        p_start();
        return;
    }
    client.flagWaiting = true;
    client.at = line.waiting.insert(line.waiting.end(), {p_client, p_client, std::move(p_start)});
    clients.insert(p_client, client);
}

void DeviceConnections::release(QObject *p_client)
{
    const auto found = clients.constFind(p_client);
    if (found == clients.constEnd())
        return;
    const Client client = found.value();
    clients.erase(found);
    const auto device = devices.find(client.device);
    Line &line = device->second.lines[int(client.place)];
    if (client.flagWaiting)
        line.waiting.erase(client.at);
    else if (line.open.removeOne(p_client))
        startNext(line, client.place);
    for (const Line &each : device->second.lines) {
        if (!each.open.isEmpty() || !each.waiting.empty())
            return;
    }
    devices.erase(device);
}

int DeviceConnections::openTo(const QString &p_device) const
{
    const auto device = devices.find(p_device);
    if (device == devices.end())
        return 0;
    int open = 0;
    for (const Line &line : device->second.lines)
        open += line.open.size();
    return open;
}

void DeviceConnections::startNext(Line &p_line, Place p_place)
{
    // Started from the event loop, not beneath the caller's own ending; a
    // client deleted without a release has handed its place on already.
    while (!p_line.waiting.empty() && p_line.open.size() < roomOf(p_place)) {
        const Waiting next = p_line.waiting.front();
        p_line.waiting.pop_front();
        const auto client = clients.find(next.key);
        // A deleted client leaves only its address as key. A new object may have that address and
        // already hold a place, so only an entry still marked as waiting is erased.
        if (!next.client) {
            if (client != clients.end() && client->flagWaiting)
                clients.erase(client);
            continue;
        }
        client->flagWaiting = false;
        p_line.open.append(next.client);
        QMetaObject::invokeMethod(next.client, next.start, Qt::QueuedConnection);
    }
}
