/*
 * Accepts connections, cuts their byte streams into HTTP requests and answers each through a
 * handler chosen by path and method. Bytes gather per socket in m_buffers until onReadyRead() has
 * a whole request; dispatch() records it, runs the handler and applies the reply's mode and delay,
 * and write() sends the result. An entry in m_buffers also marks a socket as open, so code that
 * may have ended a connection checks it there. All of this runs on the event loop, which the wait
 * methods keep turning.
 */
#include "fakehttpserver.h"

#include "testnetwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

FakeHttpServer::Reply FakeHttpServer::Reply::json(const QJsonObject &o, int status)
{
    Reply r;
    r.status = status;
    r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}

FakeHttpServer::Reply FakeHttpServer::Reply::json(const QJsonArray &a, int status)
{
    Reply r;
    r.status = status;
    r.body = QJsonDocument(a).toJson(QJsonDocument::Compact);
    return r;
}

FakeHttpServer::Reply FakeHttpServer::Reply::bytes(const QByteArray &b, const QByteArray &type, int status)
{
    Reply r;
    r.status = status;
    r.body = b;
    r.contentType = type;
    return r;
}

FakeHttpServer::Reply FakeHttpServer::Reply::file(const QString &path, const QByteArray &type)
{
    // The file is read when the reply is built, so a reply given to a route keeps that content
    // even if the file changes later.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return withStatus(404);
    return bytes(f.readAll(), type);
}

FakeHttpServer::Reply FakeHttpServer::Reply::withStatus(int code, const QByteArray &body)
{
    Reply r;
    r.status = code;
    r.body = body;
    r.contentType = "text/plain";
    return r;
}

FakeHttpServer::Reply FakeHttpServer::Reply::hang()
{
    Reply r;
    r.mode = Mode::Hang;
    return r;
}

FakeHttpServer::Reply FakeHttpServer::Reply::drop()
{
    Reply r;
    r.mode = Mode::Drop;
    return r;
}

FakeHttpServer::FakeHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
    // dispatch() calls the fallback without testing it, and calling an empty std::function throws.
    m_fallback = [](const Request &) { return Reply::withStatus(404, "no route"); };
}

FakeHttpServer::~FakeHttpServer()
{
    // Aborting the sockets runs their disconnect handlers, which use m_buffers and m_watched, so
    // it must happen while the members still exist.
    close();
}

bool FakeHttpServer::listen(const QHostAddress &address, quint16 port)
{
    // Only loopback or the test's own network: the tests must never serve
    // or reach another network.
    if (!TestNetwork::isTestAddress(address))
        return false;
    // With port 0 the system picks a free port, which port() and baseUrl() then report.
    return m_server.listen(address, port);
}

void FakeHttpServer::close()
{
    m_server.close();
    // Loops over a copy of the keys, because abort() can emit disconnected at once and that
    // handler removes the socket from m_buffers.
    const auto sockets = m_buffers.keys();
    for (QTcpSocket *s : sockets) {
        s->abort();
        s->deleteLater();
    }
    m_buffers.clear();
}

QString FakeHttpServer::baseUrl() const
{
    return QStringLiteral("http://%1:%2").arg(address().toString()).arg(port());
}

void FakeHttpServer::route(const QString &path, const Reply &reply)
{
    route(QByteArray(), path, [reply](const Request &) { return reply; });
}

void FakeHttpServer::route(const QString &path, Handler handler)
{
    route(QByteArray(), path, std::move(handler));
}

void FakeHttpServer::route(const QByteArray &method, const QString &path, Handler handler)
{
    // Each path holds one handler per method, and a repeated registration replaces the handler in
    // place. Order counts, since dispatch() takes the first match: a route for any method that was
    // added first also answers GET, even when a GET route follows it.
    auto &list = m_routes[path];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->method == method) {
            it->handler = std::move(handler);
            return;
        }
    }
    list.append({method, std::move(handler)});
}

void FakeHttpServer::setFallback(Handler handler)
{
    m_fallback = std::move(handler);
}

QList<FakeHttpServer::Request> FakeHttpServer::requests(const QString &path) const
{
    QList<Request> out;
    for (const auto &r : m_requests)
        if (path.isEmpty() || r.path == path)
            out.append(r);
    return out;
}

FakeHttpServer::Request FakeHttpServer::last(const QString &path) const
{
    const auto list = requests(path);
    // Without a match this is a default Request, recognisable by its empty method.
    return list.isEmpty() ? Request() : list.last();
}

bool FakeHttpServer::waitFor(const QString &path, int n, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The count includes requests recorded before the call, so clearRequests() has to come first
    // when a test waits for a new one.
    while (count(path) < n) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool FakeHttpServer::waitQuiet(int quietMs, int timeoutMs)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    // Only changes after this point matter. Any difference restarts the quiet time, checked in
    // steps of about 50 ms.
    int seen = m_requests.size();
    while (total.elapsed() < timeoutMs) {
        QTest::qWait(50);
        const int now = m_requests.size();
        if (now != seen) {
            seen = now;
            quiet.restart();
        } else if (quiet.elapsed() >= quietMs) {
            return true;
        }
    }
    return false;
}

int FakeHttpServer::openConnections() const
{
    return m_buffers.size();
}

void FakeHttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, QByteArray());
        m_mostOpen = qMax(m_mostOpen, m_buffers.size());
        // The descriptor is duplicated while the socket is surely open; after Qt closes its own
        // there is none left to copy.
        if (m_flagWatchEnds)
            m_watched.insert(socket, ::dup(int(socket->socketDescriptor())));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The socket is the sender of this signal, so it is deleted later rather than inside its
        // own emission.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            endWatched(socket);
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

// Qt reads a reset as the end of the stream; the kernel's state of the
// connection tells them apart: a client's orderly close leaves it waiting
// for ours, a reset leaves it closed.
void FakeHttpServer::endWatched(QTcpSocket *socket)
{
    // take() gives 0 for a socket that was not watched, and a failed dup() left -1; both stop
    // here. Removing the entry also ensures the descriptor is closed just once.
    const int fd = m_watched.take(socket);
    if (fd <= 0)
        return;
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_CLOSE)
        ++m_resetsSeen;
    ::close(fd);
}

void FakeHttpServer::onReadyRead(QTcpSocket *socket)
{
    // A socket already dropped must not get past here, as operator[] below would add it again as
    // an open connection.
    if (!m_buffers.contains(socket))
        return;
    QByteArray &buf = m_buffers[socket];
    buf += socket->readAll();

    // Several requests may arrive on one kept-alive connection.
    for (;;) {
        // An incomplete header stays in the buffer until the next readyRead.
        const int headerEnd = buf.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
        if (lines.isEmpty())
            return;
        const QList<QByteArray> first = lines.first().trimmed().split(' ');
        if (first.size() < 2) {
            socket->abort();
            return;
        }
        Request req;
        req.method = first.at(0);
        // The made-up host turns the target into a full URL that QUrl can split: "/a%2Fb?x=1"
        // gives path "/a/b", rawPath "/a%2Fb" and rawQuery "x=1".
        const QUrl target = QUrl::fromEncoded("http://localhost" + first.at(1));
        req.path = target.path();
        req.rawPath = target.path(QUrl::FullyEncoded);
        req.rawQuery = target.query(QUrl::FullyEncoded);
        req.query = QUrlQuery(target);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon > 0)
                req.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        // A missing Content-Length counts as 0, so such a request ends at its blank line. With
        // headerEnd 60 and a length of 10, the request is whole at 74 bytes, the 4 being the blank
        // line's separator.
        const int length = req.headers.value("content-length").toInt();
        if (buf.size() < headerEnd + 4 + length)
            return; // wait for the rest of the body
        req.body = buf.mid(headerEnd + 4, length);
        req.localAddress = socket->localAddress();
        req.localPort = socket->localPort();
        req.receivedAtMs = QDeadlineTimer::current().deadline();
        // Taken out before dispatch(), so a handler that spins the event loop cannot cause the
        // same request to be parsed twice. What remains belongs to the next request.
        buf.remove(0, headerEnd + 4 + length);
        dispatch(socket, req);
        // The reply may have aborted the socket, which removes its entry and leaves buf referring
        // to nothing.
        if (!m_buffers.contains(socket))
            return;
    }
}

void FakeHttpServer::dispatch(QTcpSocket *socket, const Request &request)
{
    // Recorded before the handler runs, so a handler that counts requests finds the current one
    // included.
    m_requests.append(request);
    Handler handler = m_fallback;
    // The route list and the handler are copies, so a handler may replace its own route while it
    // runs.
    const auto routes = m_routes.value(request.path);
    for (const auto &r : routes) {
        if (r.method.isEmpty() || r.method == request.method) {
            handler = r.handler;
            break;
        }
    }
    Reply reply = handler(request);
    // The extra delay adds to the route's own: 100 ms and 200 ms make 300 ms.
    reply.delayMs += m_extraDelayMs.value(request.path);
    emit requestReceived(request);

    switch (reply.mode) {
    case Mode::Hang:
        return;
    case Mode::Drop:
        socket->abort();
        return;
    default:
        break;
    }
    if (reply.delayMs > 0) {
        // The client may leave during the delay and the socket be deleted; the QPointer is then
        // null and nothing is written.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
            if (guard)
                write(guard, reply, m_flagKeepAlive);
        });
    } else {
        write(socket, reply, m_flagKeepAlive);
    }
}

void FakeHttpServer::write(QTcpSocket *socket, const Reply &reply, bool flagKeepAlive)
{
    static const QHash<int, QByteArray> reasons = {
        {200, "OK"}, {201, "Created"}, {204, "No Content"}, {301, "Moved Permanently"},
        {302, "Found"}, {304, "Not Modified"}, {400, "Bad Request"}, {401, "Unauthorized"},
        {403, "Forbidden"}, {404, "Not Found"}, {500, "Internal Server Error"}, {503, "Service Unavailable"}};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
        + reasons.value(reply.status, "Status") + "\r\n";
    // HTTP allows no body with these two statuses, so neither body nor length is sent, whatever
    // the reply holds.
    const bool noBody = reply.status == 204 || reply.status == 304;
    // Chunked sending takes precedence over halfGapMs. Truncated replies stay out of it, since
    // they need an announced length to fall short of.
    if (!noBody && m_chunkedEndGapMs > 0 && reply.mode == Mode::Answer) {
        head += "Content-Type: " + reply.contentType + "\r\nTransfer-Encoding: chunked\r\n";
        for (const auto &h : reply.headers)
            head += h.first + ": " + h.second + "\r\n";
        socket->write(head + (flagKeepAlive ? "\r\n" : "Connection: close\r\n\r\n"));
        writeChunked(socket, reply.body, flagKeepAlive);
        return;
    }
    if (!noBody) {
        head += "Content-Type: " + reply.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    }
    for (const auto &h : reply.headers)
        head += h.first + ": " + h.second + "\r\n";
    head += flagKeepAlive ? "\r\n" : "Connection: close\r\n\r\n";
    socket->write(head);
    if (!noBody && reply.halfGapMs > 0 && reply.mode == Mode::Answer) {
        // A body of 5 bytes goes out as 2 and then 3, under a Content-Length that already said 5.
        const int half = reply.body.size() / 2;
        socket->write(reply.body.left(half));
        const QByteArray rest = reply.body.mid(half);
        // The socket is the timer's context, so the callback is discarded if the socket is deleted
        // first.
        QTimer::singleShot(reply.halfGapMs, socket, [socket, rest] {
            socket->write(rest);
            socket->disconnectFromHost();
        });
        return;
    }
    if (!noBody) {
        if (reply.mode == Mode::Truncate)
            socket->write(reply.body.left(reply.body.size() / 2));
        else
            socket->write(reply.body);
    }
    // disconnectFromHost() sends what is still queued before it closes, where abort() would
    // discard it. A truncated reply must close even with keep-alive, or the client would go on
    // waiting for the missing half.
    if (!flagKeepAlive || reply.mode == Mode::Truncate)
        socket->disconnectFromHost();
}

void FakeHttpServer::writeChunked(QTcpSocket *socket, const QByteArray &body, bool flagKeepAlive)
{
    // Chunk sizes are hexadecimal: 26 bytes are announced as "1a". An empty body gets no chunk,
    // because a size of 0 means the end.
    if (!body.isEmpty())
        socket->write(QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n");
    socket->write("0\r\n");
    // Pushes the "0" line out now; left in Qt's buffer, it could travel together with the blank
    // line and the gap would vanish.
    socket->flush();
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(m_chunkedEndGapMs, this, [this, guard, flagKeepAlive] {
        // The order matters: the pointer is tested before it is used, and the write comes before
        // the flush that hands it to the system. Any step that fails counts as one failed write.
        if (!guard || guard->state() != QAbstractSocket::ConnectedState || guard->write("\r\n") != 2
            || !guard->flush()) {
            ++m_failedWrites;
            return;
        }
        if (!flagKeepAlive)
            guard->disconnectFromHost();
    });
}
