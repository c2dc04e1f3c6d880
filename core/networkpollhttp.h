#pragma once
// The client of the one-second poll of the device. It sends one JSON POST
// over plain http on a socket of this thread and reports the answer once:
// through replyBody(id, ok, body) as it came, and through response(id,
// reply object), shaped as NetworkHttp shapes it, when that has receivers
// (the poll's own receiver reads the body only when it changed). The
// network manager hands every request to a thread of its own and back,
// which costs several times what the poll itself does; the poll runs all
// day, so it takes this shorter way. Bounded like every request: the
// device time-out and the byte cap of `global` end it as a failure.
// One object serves tick after tick: it keeps its socket, and only its
// connection is new each time. Deleting the object drops the request and
// closes its connection.
#include <QBasicTimer>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QUrl>

class QTcpSocket;

class NetworkPollHttp : public QObject {
    Q_OBJECT
public:
    explicit NetworkPollHttp(QObject *parent = nullptr);

    // A request unanswered after p_ms ends as a failure (at most the device
    // time-out of `global`); set before post().
    void setTimeoutMs(int p_ms);

    // POSTs p_json to p_url, which must be an http URL. A request still
    // running is dropped unreported.
    void post(int p_id, const QUrl &p_url, const QJsonObject &p_json);
    // Sends p_request, made by request() for p_url, as it is.
    void post(int p_id, const QUrl &p_url, const QByteArray &p_request);

    // False from the moment a request's answer is being reported.
    bool isRunning() const { return !flagDone; }

    // The whole request (status line, headers, body) that posts p_json to p_url.
    static QByteArray request(const QUrl &p_url, const QJsonObject &p_json);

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

    void makeSocket();
    // Ends the connection of the request before; its signals find it done.
    void dropRequest();

    // Reads the status line and headers once they are all in.
    bool readHead();
    // True once the whole body is in; p_flagClosed when the peer closed.
    bool readBody(bool p_flagClosed);
    void finish(bool p_flagOk);

    QTcpSocket *socket = nullptr;
    // The socket of each answer being reported, innermost last: its own
    // signal may still be under way beneath the report.
    QList<QTcpSocket *> socketsUnderWay;
    // The one timer of a poll: a QBasicTimer, not a QTimer, as it runs every second.
    QBasicTimer timer_timeout;
    int timeoutMs;
    QUrl url;
    QByteArray requestBytes;
    QByteArray received;
    QByteArray body;
    int id = 1;
    int headEnd = -1;
    int httpStatus = 0;
    qint64 contentLength = -1;
    bool flagChunked = false;
    bool flagDone = true;
    // Counts the posts, so a handler can tell its request is still the one.
    quint64 requestSerial = 0;
};
