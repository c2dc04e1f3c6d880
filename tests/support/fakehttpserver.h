#pragma once
// A small HTTP/1.1 server on loopback (or the test network) for tests: it records every request
// and answers by route with canned replies, raw bytes, files, any status,
// delays, dropped or never-answered connections.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;               // decoded path, e.g. "/device_connected"
        QString rawPath;            // path as sent, its escapes ("%2F") kept
        QString rawQuery;           // query as sent, without "?"
        QUrlQuery query;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QHostAddress localAddress;  // which loopback address was called
        quint16 localPort = 0;
        qint64 receivedAtMs = 0;    // monotonic clock (QDeadlineTimer::current) when it was read

        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
        QJsonDocument jsonDocument() const { return QJsonDocument::fromJson(body); }
        QUrlQuery form() const { return QUrlQuery(QString::fromUtf8(body)); }
    };

    enum class Mode {
        Answer,   // send the reply (after delayMs)
        Hang,     // accept and read the request, never answer
        Drop,     // close the connection without a reply
        Truncate, // announce the whole body but send only half of it, then close
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;
        // Above 0: the body's second half follows its first this much later.
        int halfGapMs = 0;
        Mode mode = Mode::Answer;

        static Reply json(const QJsonObject &o, int status = 200);
        static Reply json(const QJsonArray &a, int status = 200);
        static Reply bytes(const QByteArray &b, const QByteArray &type = "application/octet-stream", int status = 200);
        static Reply file(const QString &path, const QByteArray &type = "application/octet-stream");
        static Reply withStatus(int code, const QByteArray &body = QByteArray());
        static Reply hang();
        static Reply drop();
    };

    using Handler = std::function<Reply(const Request &)>;

    explicit FakeHttpServer(QObject *parent = nullptr);
    ~FakeHttpServer() override;

    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    void close();
    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QHostAddress address() const { return m_server.serverAddress(); }
    // "http://127.0.0.1:PORT"
    QString baseUrl() const;

    // Routes match the path exactly; method empty matches any method.
    void route(const QString &path, const Reply &reply);
    void route(const QString &path, Handler handler);
    void route(const QByteArray &method, const QString &path, Handler handler);
    // Answer for paths without a route (default: 404).
    void setFallback(Handler handler);
    // Answers to p_path go p_delayMs later than their route says, as a
    // slow device's would.
    void setExtraDelayMs(const QString &p_path, int p_delayMs) { m_extraDelayMs.insert(p_path, p_delayMs); }
    // Replies no longer say "Connection: close" and the connection stays
    // open after them, so a client may keep it for its next request, as a
    // real device lets it.
    void setKeepAlive(bool p_flagKeepAlive) { m_flagKeepAlive = p_flagKeepAlive; }
    // Above 0: answers go chunked, in one chunk, and the blank line that
    // ends them follows their "0" line this much later, in a write of its
    // own, as some device servers send it.
    void setChunkedEndGapMs(int p_gapMs) { m_chunkedEndGapMs = p_gapMs; }
    // From now on each connection's end is judged as the server sees it:
    // an orderly close of the client's, or a reset.
    void watchConnectionEnds() { m_flagWatchEnds = true; }
    // Connections of the watch that the client ended with a reset.
    int resetsSeen() const { return m_resetsSeen; }
    // Writes of an answer that could not go out: the connection was gone.
    int failedWrites() const { return m_failedWrites; }
    // The most connections open at once so far.
    int mostOpenConnections() const { return m_mostOpen; }

    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(const QString &path) const;
    int count(const QString &path) const { return requests(path).size(); }
    Request last(const QString &path = QString()) const;
    void clearRequests() { m_requests.clear(); }
    // Spins the event loop until `n` requests to `path` (any path when empty)
    // have arrived, or the time is up.
    // How long a test waits for a request by default: long enough for a loaded
    // two-core CI machine, where a chain of replies can take several seconds.
    static constexpr int waitMs = 15000;
    bool waitFor(const QString &path, int n = 1, int timeoutMs = waitMs);
    // Spins the event loop until no request has arrived for quietMs; false
    // when requests still come after timeoutMs.
    bool waitQuiet(int quietMs = 400, int timeoutMs = 8000);
    // Connections accepted and still open (hanging ones included).
    int openConnections() const;

signals:
    void requestReceived(const FakeHttpServer::Request &request);

private:
    struct Route {
        QByteArray method;
        Handler handler;
    };
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void dispatch(QTcpSocket *socket, const Request &request);
    void write(QTcpSocket *socket, const Reply &reply, bool flagKeepAlive);
    void writeChunked(QTcpSocket *socket, const QByteArray &body, bool flagKeepAlive);
    void endWatched(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, QList<Route>> m_routes;
    Handler m_fallback;
    QHash<QString, int> m_extraDelayMs;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    bool m_flagKeepAlive = false;
    int m_chunkedEndGapMs = 0;
    bool m_flagWatchEnds = false;
    // A second descriptor of each watched connection: it keeps the socket
    // open past Qt's own close, so its state can still be read there.
    QHash<QTcpSocket *, int> m_watched;
    int m_resetsSeen = 0;
    int m_failedWrites = 0;
    int m_mostOpen = 0;
};
