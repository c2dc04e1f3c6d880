/*
 * Waits for the first bytes of a request, drops them unread and answers by the mode alone.
 * startReply sends the head or the whole broken answer; in the two streaming modes feed then adds
 * chunks, called again by each bytesWritten, so the client's reading drives the stream. m_sockets
 * owns the open sockets.
 */
#include "hostileserver.h"

#include "testnetwork.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

const qint64 CHUNK = 64 * 1024;
// 8 GiB; the LL matters, as the shift would overflow a 32-bit int.
const qint64 HUGE_LENGTH = 8LL << 30;
const char *const PROPERTY_STARTED = "hostileStarted";

} // namespace

HostileServer::HostileServer(Mode p_mode, QObject *parent)
    : QObject(parent)
    , m_mode(p_mode)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HostileServer::onNewConnection);
}

HostileServer::~HostileServer()
{
    for (QTcpSocket *socket : qAsConst(m_sockets)) {
        // Signals are cut first: abort() can emit disconnected, whose handler would change
        // m_sockets during this loop and schedule a second delete.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool HostileServer::listen()
{
    return listen(QHostAddress::LocalHost, 0);
}

bool HostileServer::listen(const QHostAddress &p_address, quint16 p_port)
{
    // The address is checked before binding, so a refused one never opens a port.
    return TestNetwork::isTestAddress(p_address) && m_server.listen(p_address, p_port);
}

QString HostileServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void HostileServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Takes the socket from the server, which would otherwise delete it as its child.
        socket->setParent(nullptr);
        m_sockets.append(socket);
        ++m_connectionsSeen;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            socket->readAll();
            // A request may arrive in several pieces; the mark on the socket allows one reply.
            if (!socket->property(PROPERTY_STARTED).toBool()) {
                socket->setProperty(PROPERTY_STARTED, true);
                startReply(socket);
            }
        });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { feed(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_sockets.removeAll(socket);
            socket->deleteLater();
        });
    }
}

void HostileServer::startReply(QTcpSocket *p_socket)
{
    switch (m_mode) {
    case Mode::Stall:
        return;
    case Mode::Endless:
        // Without a Content-Length the body ends only when the connection closes.
        p_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
        break;
    case Mode::Huge:
        p_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                        + QByteArray::number(HUGE_LENGTH) + "\r\n\r\n");
        break;
    case Mode::CloseMidBody:
        // Announces 1000 bytes but sends 26, ending inside a JSON string.
        p_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n"
                        "{\"flagOk\": true, \"data\": \"");
        p_socket->flush();
        p_socket->disconnectFromHost();
        return;
    case Mode::Garbage: {
        // A TLS-like start with a NUL inside: the length comes from the
        // literal itself, never from a count kept beside it.
        static const char garbage[] = "\x16\x03\x01\x02\x00 no http here \xff\xfe\r\n\r\n";
        // The minus one leaves out the literal's closing NUL.
        p_socket->write(garbage, sizeof(garbage) - 1);
        p_socket->flush();
        p_socket->disconnectFromHost();
        return;
    }
    }
    feed(p_socket);
}

// Keeps about one chunk waiting in the socket: the next goes out once the
// client has taken the last one.
void HostileServer::feed(QTcpSocket *p_socket)
{
    if (m_mode != Mode::Endless && m_mode != Mode::Huge)
        return;
    if (p_socket->state() != QAbstractSocket::ConnectedState || p_socket->bytesToWrite() > CHUNK)
        return;
    // HUGE_LENGTH is exactly 131072 chunks, so a single connection's body ends at the announced
    // length.
    if (m_mode == Mode::Huge && m_bytesSent >= HUGE_LENGTH)
        return;
    static const QByteArray chunk(CHUNK, '7');
    p_socket->write(chunk);
    m_bytesSent += chunk.size();
}
