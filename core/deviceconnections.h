#pragma once
// At most six connections at once to one device (host and port), as the
// network manager holds per host: an embedded server may take no more, and
// a burst beyond its listen queue loses connection attempts. The rest wait
// their turn in the order they asked. One book per thread, as its clients
// and their sockets live there.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>

class DeviceConnections {
public:
    static constexpr int perDevice = 6;

    static DeviceConnections &forThisThread();

    // p_start runs once p_client may connect to p_device: at once while
    // fewer than six are open there, else later from the event loop (never
    // once p_client is gone). A client asks for one connection at a time.
    void ask(QObject *p_client, const QString &p_device, std::function<void()> p_start);
    // p_client's connection ended, or it stopped waiting: the first in line
    // takes its place. Harmless for a client that holds and awaits nothing.
    void release(QObject *p_client);

    int openTo(const QString &p_device) const { return devices.value(p_device).open.size(); }

private:
    struct Waiting {
        QPointer<QObject> client;
        std::function<void()> start;
    };
    struct Device {
        QList<QObject *> open;
        QList<Waiting> waiting;
    };

    void startNext(Device &p_device);

    QHash<QString, Device> devices;
    QHash<QObject *, QString> deviceOf;
};
