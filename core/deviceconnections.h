#pragma once
// At most six connections at once to one device (host and port), as the
// network manager holds per host: an embedded server may take no more, and
// a burst beyond its listen queue loses connection attempts. The rest wait
// their turn in the order they asked. One of the six is the poll's own, so
// that the poll never waits behind the user's commands, which share the
// other five. One book per thread, as its clients and their sockets live
// there.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <list>
#include <map>

class DeviceConnections {
public:
    static constexpr int perDevice = 6;
    // Of them, kept for the poll.
    static constexpr int forPoll = 1;

    enum class Place { Command, Poll };

    static DeviceConnections &forThisThread();

    // p_start runs once p_client may connect to p_device: at once while
    // its place has room there, else later from the event loop (never once
    // p_client is gone). A client asks for one connection at a time.
    void ask(QObject *p_client, const QString &p_device, std::function<void()> p_start,
             Place p_place = Place::Command);
    // p_client's connection ended, or it stopped waiting: the first in line
    // takes its place. Harmless for a client that holds and awaits nothing;
    // its cost does not grow with the number waiting.
    void release(QObject *p_client);

    int openTo(const QString &p_device) const;

private:
    struct Waiting {
        QObject *key;
        QPointer<QObject> client;
        std::function<void()> start;
    };
    using Queue = std::list<Waiting>;
    // The connections of one place with one device, and those waiting for one.
    struct Line {
        QList<QObject *> open;
        Queue waiting;
    };
    struct Device {
        Line lines[2];
    };
    struct Client {
        QString device;
        Place place;
        bool flagWaiting;
        // Its entry in the line, while it waits.
        Queue::iterator at;
    };

    static int roomOf(Place p_place) { return p_place == Place::Poll ? forPoll : perDevice - forPoll; }
    void startNext(Line &p_line, Place p_place);

    // A map, so that a device's lines stay where they are while others come and go.
    std::map<QString, Device> devices;
    QHash<QObject *, Client> clients;
};
