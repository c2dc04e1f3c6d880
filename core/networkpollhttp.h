#pragma once
// The device's own HTTP client: the one-second poll uses it directly, and
// NetworkHttp sends every other plain-http request to a device port
// through it. It sends one request over plain http on a socket of this
// thread and reports the answer once: through replyBody(id, ok, body) as
// it came, and through response(id, reply object), shaped as NetworkHttp
// shapes it, when that has receivers (the poll's own receiver reads the
// body only when it changed). Bounded like every request: the device
// time-out and the byte cap of `global` end it as a failure.
// An answered request ends as any client's does: the whole answer read
// (a chunked one to the end of its trailer), then an orderly close.
// A request given up on (its time-out, the next post, the object deleted,
// an answer that is malformed or passes the cap) never reaches the device
// later, and the rest of its answer is not waited for: the connection is
// closed abortively
// (SO_LINGER of 0), so the kernel drops what it still queues, and a
// connection attempt under way ends at once. It is never retried. The
// network manager can do neither (it closes gracefully, its queued bytes
// still go out when the link comes back, and it retries a connection once).
// At most six connections to one device are open at once (DeviceConnections),
// one of them kept for the poll; a request beyond them waits its turn. One
// whose time-out passes while it waits is given up and never connects (it
// fails as Busy, not as TimedOut: the device is busy, not silent); once it
// connects, it has its whole time-out again from there.
// An owner may delete this object from within its answer.
// What the device sends is untrusted: the head is walked by position, its
// lines, interim heads and bytes bounded, and a misframed one (a folded
// line, two lengths that differ, a status without a three-digit code, a
// transfer coding other than one chunked as the last of all its header
// lines) fails at once.
// One object serves tick after tick: it keeps its socket, and only its
// connection is new each time.
#include "core/httpresult.h"

#include <QBasicTimer>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QObject>
#include <QUrl>

#include <string_view>

class QTcpSocket;

class NetworkPollHttp : public QObject {
    Q_OBJECT
public:
    explicit NetworkPollHttp(QObject *parent = nullptr);
    ~NetworkPollHttp() override;

    // A request unanswered p_ms after it connects, or still waiting for its
    // turn after p_ms, ends as a failure (p_ms at most p_limitMs, by default
    // the device time-out of `global`); set before post().
    void setTimeoutMs(int p_ms);
    void setTimeoutMs(int p_ms, int p_limitMs);
    // Whether each request writes its debug line (its owner may write its own).
    void setLogged(bool p_flagLogged) { flagLogged = p_flagLogged; }
    // The device's poll takes the place kept for it, never one of the
    // commands'; set before post().
    void setPoll(bool p_flagPoll) { flagPoll = p_flagPoll; }

    // POSTs p_json to p_url, which must be an http URL. A request still
    // running is dropped unreported.
    void post(int p_id, const QUrl &p_url, const QJsonObject &p_json);
    // Sends p_request, made by request() for p_url, as it is.
    void post(int p_id, const QUrl &p_url, const QByteArray &p_request);

    // False from the moment a request's answer is being reported.
    bool isRunning() const { return !flagDone; }
    // Of the last answer: its HTTP status (0 when none came) and why it
    // failed (a body that is no JSON is the caller's to judge).
    int status() const { return httpStatus; }
    HttpResult::Failure failure() const { return failureKind; }

    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // The whole request (status line, headers, body) that posts p_json to p_url.
    static QByteArray request(const QUrl &p_url, const QJsonObject &p_json);
    // The same of any method: p_headers after Host, then Content-Length
    // where a body goes, and the close of the connection after the answer.
    static QByteArray request(const QByteArray &p_verb, const QUrl &p_url, const Headers &p_headers,
                              const QByteArray &p_body);

signals:
    void response(int p_id, QJsonObject json);
    // p_body is empty when p_flagOk is false.
    void replyBody(int p_id, bool p_flagOk, QByteArray p_body);

protected:
    void timerEvent(QTimerEvent *p_event) override;

private:
    void slot_connected();
    void slot_readyRead();
    void slot_disconnected();
    void slot_failed();
    void fail(HttpResult::Failure p_why);
    // Why the request under way fails when its time-out passes.
    HttpResult::Failure timedOutAs() const;

    void makeSocket();
    // Connects once this request's turn with its device has come.
    void connectNow();
    // The host and port whose connections are counted together.
    static QString deviceOf(const QUrl &p_url);
    // Gives up the request under way (its connection ends abortively);
    // its signals find it done.
    void dropRequest();
    // Ends the connection of a request answered whole, in order.
    void endAnswered();

    // Reads the status line and headers once they are all in, past any
    // interim head.
    bool readHead();
    // False, the request failed, for a head that is misframed.
    bool readHeadLines(std::string_view p_head);
    // True once the whole body is in; p_flagClosed when the peer closed.
    bool readBody(bool p_flagClosed);
    // The answer is whole: reported by its status.
    void finishAnswered();
    // Given up on, or no usable answer.
    void finish(HttpResult::Failure p_failure);
    void report(HttpResult::Failure p_failure);

    QTcpSocket *socket = nullptr;
    // The socket of each answer being reported, innermost last: its own
    // signal may still be under way beneath the report.
    QList<QTcpSocket *> socketsUnderWay;
    // The one timer of a poll: a QBasicTimer, not a QTimer, as it runs every
    // second; precise, so a request has its whole time-out, never 5% less.
    QBasicTimer timer_timeout;
    int timeoutMs;
    QUrl url;
    QByteArray requestBytes;
    QByteArray verb;
    QByteArray received;
    QByteArray body;
    int id = 1;
    int headEnd = -1;
    // Where the head being read begins (past the interim heads), where its
    // first line not yet whole begins, and how many lines it has so far.
    int headFrom = 0;
    int headScan = 0;
    int headLines = 0;
    int interimHeads = 0;
    // Where the next chunk's size line begins.
    int chunkPos = 0;
    int httpStatus = 0;
    HttpResult::Failure failureKind = HttpResult::Failure::Network;
    bool flagLogged = true;
    bool flagPoll = false;
    qint64 contentLength = -1;
    bool flagChunked = false;
    bool flagDone = true;
    // The request's turn with its device came: it connects, or has.
    bool flagTurnCome = false;
    // Counts the posts, so a handler can tell its request is still the one.
    quint64 requestSerial = 0;
};
