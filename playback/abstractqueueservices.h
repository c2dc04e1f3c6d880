#pragma once
// What the play-queue panel needs of the streaming services (TIDAL, Bugs,
// Qobuz): the text of a queue entry and the device requests that play or
// delete entries of the service's queue. The services lie beside playback,
// so the shell registers an implementation at start-up.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

class QObject;
class QWidget;

class AbstractQueueServices {
public:
    enum Service { Service_Tidal, Service_Bugs, Service_Qobuz };

    // The two lines and the thumbnail of one queue row.
    struct RowText {
        QString title;
        QString artist;
        QString thumbnail;
    };

    // Called once by the shell; the services live for the process.
    static void setServices(std::unique_ptr<AbstractQueueServices> p_services);
    // Null until the shell registered them.
    static AbstractQueueServices *services();

    virtual ~AbstractQueueServices() = default;

    virtual RowText rowText(Service p_service, const QJsonObject &p_entry) const = 0;
    // Each request goes through a new play-on-device object of the service,
    // a child of p_parent, which is returned; it may go once it has no
    // request left in flight.
    virtual QObject *playAt(Service p_service, int p_position, const QJsonObject &p_item, QWidget *p_parent) = 0;
    virtual QObject *deleteItems(Service p_service, int p_totalCnt, const QJsonArray &p_positions,
                                 const QJsonArray &p_items, QWidget *p_parent) = 0;
};
