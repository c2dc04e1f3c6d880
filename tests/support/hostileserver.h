#pragma once
// A loopback server that misbehaves on purpose, one way per instance: it
// stalls after the request, streams a 200 reply without end, announces and
// sends a huge body, closes in the middle of the body, or answers bytes
// that are no HTTP at all. It writes only as fast as the client reads, so
// its own memory stays small.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

class HostileServer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Stall, Endless, Huge, CloseMidBody, Garbage };

    explicit HostileServer(Mode p_mode, QObject *parent = nullptr);
    ~HostileServer() override;

    bool listen();
    // On loopback or an address of the test network only.
    bool listen(const QHostAddress &p_address, quint16 p_port);
    // "http://127.0.0.1:PORT"
    QString baseUrl() const;
    quint16 port() const { return m_server.serverPort(); }
    // Body bytes handed to the sockets so far.
    qint64 bytesSent() const { return m_bytesSent; }
    int connectionsSeen() const { return m_connectionsSeen; }

private:
    void onNewConnection();
    void startReply(QTcpSocket *p_socket);
    void feed(QTcpSocket *p_socket);

    Mode m_mode;
    QTcpServer m_server;
    QList<QTcpSocket *> m_sockets;
    qint64 m_bytesSent = 0;
    int m_connectionsSeen = 0;
};
