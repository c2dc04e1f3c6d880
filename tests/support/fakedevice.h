#pragma once
// A fake streamer on a loopback address, built on FakeHttpServer. It keeps
// its facts in a mutable JSON state and answers the device endpoints from
// it; every request is recorded by the server.
//
// Growing it: endpoints of other areas go into files of their own (for
// example fakedeviceplaystate.h/.cpp) as free functions that take a
// FakeDevice&, read and write state(), and install their answers with
// route(). Keys of the state other than the device record's are theirs.
#include "fakehttpserver.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>

class FakeDevice : public QObject {
    Q_OBJECT
public:
    explicit FakeDevice(QObject *parent = nullptr);

    // Listens on the address (loopback only) and port (0: any free one).
    // A running device is stopped first; the deviceIP fact follows the address.
    bool start(const QHostAddress &p_address = QHostAddress::LocalHost, quint16 p_port = 0);
    // Stops answering; start() again (with port()) brings it back.
    void stop();

    QString ip() const { return m_address.toString(); }
    quint16 port() const { return m_port; }
    QString portText() const { return QString::number(m_port); }

    FakeHttpServer &server() { return m_server; }

    // The device's facts: the nine keys of the device record ("deviceID",
    // "deviceIP", "deviceName", "deviceLirkToken", "deviceType",
    // "deviceVersion", "isDbScanning", "musicPlaytype", "dbFileSize") and
    // whatever the growing files add.
    QJsonObject &state() { return m_state; }
    QString token() const { return m_state.value("deviceLirkToken").toString(); }
    // The "data" object of the connection and discovery replies.
    QJsonObject deviceData() const;
    // Makes this the device the application talks to: its record in
    // `global.device` and its control port in `global.port`.
    void pointGlobal() const;
    // True when the request body carries this device's token.
    bool hasToken(const FakeHttpServer::Request &p_request) const;

    // Endpoints are given with or without the leading "/".
    void route(const QString &p_endpoint, FakeHttpServer::Handler p_handler);
    void route(const QString &p_endpoint, const FakeHttpServer::Reply &p_reply);
    QList<FakeHttpServer::Request> requests(const QString &p_endpoint) const;
    FakeHttpServer::Request last(const QString &p_endpoint) const;
    bool waitFor(const QString &p_endpoint, int p_count = 1, int p_timeoutMs = FakeHttpServer::waitMs);

    static QString path(const QString &p_endpoint);

private:
    void installConnection();

    FakeHttpServer m_server;
    QHostAddress m_address;
    quint16 m_port = 0;
    QJsonObject m_state;
};
