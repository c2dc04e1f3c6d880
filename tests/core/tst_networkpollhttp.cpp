// The poll's own client: it puts on the wire what the one HTTP client puts
// there for the same POST, and reads the ways a device may frame its reply,
// whole or in pieces, into the same reply object.
#include "fakedevice.h"
#include "fakehttpserver.h"
#include "testregistry.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"
#include "core/pollrequest.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace {

// Answers each request with p_reply; "|" in it marks where the server
// pauses, so that the reply arrives in pieces. Closes after the last one,
// unless p_flagKeepOpen.
class PieceServer : public QObject {
public:
    explicit PieceServer(const QByteArray &p_reply, bool p_flagKeepOpen = false)
        : pieces(p_reply.split('|'))
        , flagKeepOpen(p_flagKeepOpen)
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                QByteArray &got = received[socket];
                got += socket->readAll();
                if (got.contains("\r\n\r\n"))
                    sendPiece(socket, 0);
            });
        });
    }
    bool listen() { return server.listen(QHostAddress::LocalHost); }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/get_current_state").arg(server.serverPort())); }

private:
    void sendPiece(QTcpSocket *p_socket, int p_index)
    {
        if (p_index >= pieces.size()) {
            if (!flagKeepOpen)
                p_socket->disconnectFromHost();
            return;
        }
        p_socket->write(pieces.at(p_index));
        p_socket->flush();
        QTimer::singleShot(30, p_socket, [this, p_socket, p_index] { sendPiece(p_socket, p_index + 1); });
    }

    QTcpServer server;
    QList<QByteArray> pieces;
    bool flagKeepOpen;
    QHash<QTcpSocket *, QByteArray> received;
};

// Takes one connection on loopback and, once the request is in, writes
// p_head and then p_piece over and over as fast as the client takes them,
// from a thread of its own: the client's loop does not pace it.
class FloodServer {
public:
    FloodServer(const QByteArray &p_head, const QByteArray &p_piece)
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr *>(&address), size) != 0 || ::listen(listener, 4) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        port = ntohs(address.sin_port);
        QByteArray block;
        while (block.size() < 64 * 1024)
            block += p_piece;
        worker = std::thread([this, p_head, block] { serve(p_head, block); });
    }
    ~FloodServer()
    {
        flagStop = true;
        // Wakes an accept still waiting.
        ::shutdown(listener, SHUT_RDWR);
        if (worker.joinable())
            worker.join();
        ::close(listener);
    }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/get_current_state").arg(port)); }

private:
    void serve(const QByteArray &p_head, const QByteArray &p_block)
    {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            return;
        // Each send gives up after a while, so that the stop is seen.
        timeval tick{0, 100 * 1000};
        ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &tick, sizeof tick);
        char request[4096];
        ::recv(connection, request, sizeof request, 0);
        ::send(connection, p_head.constData(), size_t(p_head.size()), MSG_NOSIGNAL);
        const auto stalled = [] { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; };
        while (!flagStop) {
            if (::send(connection, p_block.constData(), size_t(p_block.size()), MSG_NOSIGNAL) < 0 && !stalled())
                break;
        }
        ::close(connection);
    }

    int listener = -1;
    quint16 port = 0;
    std::thread worker;
    std::atomic<bool> flagStop{false};
};

// The longest the event loop went without running a 5 ms timer, from its
// construction on.
class LoopPauses : public QObject {
public:
    LoopPauses()
    {
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, this, [this] {
            longest = qMax(longest, sinceLast.restart());
        });
        sinceLast.start();
        ticker.start(5);
    }
    qint64 longestMs() const { return qMax(longest, sinceLast.elapsed()); }

private:
    QTimer ticker;
    QElapsedTimer sinceLast;
    qint64 longest = 0;
};

// One request to a server that answers p_reply, then holds the connection
// or closes it: whether it was reported, how, and after how long.
struct Reported {
    bool flagReported = false;
    bool flagOk = false;
    int failure = -1;
    qint64 elapsedMs = 0;
};

Reported postTo(const QByteArray &p_reply, bool p_flagHeld)
{
    Reported got;
    PieceServer server(p_reply, p_flagHeld);
    if (!server.listen())
        return got;
    NetworkPollHttp poll;
    poll.setTimeoutMs(20000, 20000);
    QSignalSpy spy(&poll, &NetworkPollHttp::replyBody);
    QElapsedTimer clock;
    clock.start();
    poll.post(7, server.url(), QJsonObject{{"lirkToken", "t"}});
    got.flagReported = spy.wait(10000);
    got.elapsedMs = clock.elapsed();
    if (got.flagReported) {
        got.flagOk = spy.first().at(1).toBool();
        got.failure = int(poll.failure());
    }
    return got;
}

QJsonObject postAndWait(const QUrl &p_url, int p_waitMs = 5000)
{
    NetworkPollHttp poll;
    QSignalSpy spy(&poll, &NetworkPollHttp::response);
    poll.post(7, p_url, QJsonObject{{"lirkToken", "t"}, {"currentPlayState", ""}});
    if (!spy.wait(p_waitMs))
        return QJsonObject{{"noAnswer", true}};
    if (spy.first().at(0).toInt() != 7)
        return QJsonObject{{"wrongId", true}};
    return spy.first().at(1).toJsonObject();
}

} // namespace

class TestNetworkPollHttp : public QObject {
    Q_OBJECT
private slots:
    void sendsWhatTheOneClientSends()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/get_current_state", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        const QUrl url(server.baseUrl() + "/get_current_state");
        const QJsonObject json{{"lirkToken", "t"}, {"currentPlayState", ""}};

        NetworkHttp http;
        QSignalSpy httpSpy(&http, &NetworkHttp::response);
        http.request(7, url.toString(), json, true, false);
        QVERIFY(httpSpy.wait());
        QCOMPARE(postAndWait(url), httpSpy.first().at(1).toJsonObject());

        const QList<FakeHttpServer::Request> sent = server.requests("/get_current_state");
        QCOMPARE(sent.size(), 2);
        for (const QByteArray &name : {QByteArray("host"), QByteArray("user-agent"), QByteArray("content-type")})
            QCOMPARE(sent.at(1).header(name), sent.at(0).header(name));
        QCOMPARE(sent.at(1).method, QByteArray("POST"));
        QCOMPARE(sent.at(1).body, sent.at(0).body);
        QCOMPARE(sent.at(1).json(), json);
    }

    void readsTheReplyAsFramed_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject ok{{"a", 1}, {"flagOk", true}};
        const QJsonObject failed{{"flagOk", false}};
        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n{\"a\":1}") << ok;
        QTest::newRow("length, in pieces")
            << QByteArray("HTTP/1.1 2|00 OK\r\nContent-Le|ngth: 7\r\n\r|\n{\"a\"|:1}") << ok;
        QTest::newRow("chunked, in pieces")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n{\"a\"\r|\n3;x=y\r\n:1}\r\n|0\r\n\r\n")
            << ok;
        QTest::newRow("to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\n{\"a\"|:1}") << ok;
        QTest::newRow("array") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n[1,2]")
                               << QJsonObject{{"array", QJsonArray{1, 2}}, {"flagOk", true}};
        QTest::newRow("refusal with a body")
            << QByteArray("HTTP/1.1 500 Error\r\nContent-Length: 7\r\n\r\n{\"a\":1}") << failed;
        QTest::newRow("not JSON") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nokay") << failed;
        QTest::newRow("closed short of its length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 70\r\n\r\n{\"a\":1}") << failed;
        QTest::newRow("bad chunk") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n")
                                   << failed;
        QTest::newRow("no HTTP") << QByteArray("SSH-2.0-nothing\r\n\r\n") << failed;
        QTest::newRow("status without a reason")
            << QByteArray("HTTP/1.1 200\r\nContent-Length: 7\r\n\r\n{\"a\":1}") << ok;
        QTest::newRow("status line without a code")
            << QByteArray("HTTP/1.1\r\nContent-Length: 7\r\n\r\n{\"a\":1}") << failed;
        QTest::newRow("two lengths alike")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 7\r\nContent-length: 7\r\n\r\n{\"a\":1}") << ok;
        QTest::newRow("code not a number")
            << QByteArray("HTTP/1.1 2x0 OK\r\nContent-Length: 7\r\n\r\n{\"a\":1}") << failed;
        QTest::newRow("negative length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n{\"a\":1}") << failed;
        QTest::newRow("length that is no count")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 7, 7\r\n\r\n{\"a\":1}") << failed;
        QTest::newRow("interim heads before the answer")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r|\n"
                          "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n{\"a\":1}")
            << ok;
        QTest::newRow("bare LF line ends")
            << QByteArray("HTTP/1.1 200 OK\nContent-Length: 7\n|\n{\"a\":1}") << ok;
        QTest::newRow("chunked, LF line ends, trailer")
            << QByteArray("HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n7\n{\"a\":1}\r\n0\nX-Sum: 1\n|\n") << ok;
        QTest::newRow("chunk data not ended by CRLF")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7\r\n{\"a\":1}ZZ0\r\n\r\n") << failed;
        QTest::newRow("chunk size with a sign")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n+7\r\n{\"a\":1}\r\n0\r\n\r\n") << failed;
        // The bound on a size line holds however its bytes arrive.
        const QByteArray longLine = "7;" + QByteArray(2000, 'x');
        QTest::newRow("long size line, whole")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + longLine
                          + "\r\n{\"a\":1}\r\n0\r\n\r\n")
            << failed;
        QTest::newRow("long size line, in pieces")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + longLine.left(900) + "|"
                          + longLine.mid(900) + "\r\n{\"a\":1}\r\n0\r\n\r\n")
            << failed;
    }
    // A misframed head fails at once, though the device holds the
    // connection: never read as framed, nor waited on to its time-out.
    void aMisframedHeadFailsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("folded line") << QByteArray("HTTP/1.1 200 OK\r\nX-A: one\r\n Content-Length: 2\r\n\r\n{\"a\":1}");
        QTest::newRow("folded line after the status")
            << QByteArray("HTTP/1.1 200 OK\r\n\tContent-Length: 2\r\n\r\n{\"a\":1}");
        QTest::newRow("two lengths that differ")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 7\r\n\r\n{\"a\":1}");
        QTest::newRow("status without a code") << QByteArray("HTTP/1.1 OK\r\nContent-Length: 7\r\n\r\n{\"a\":1}");
        QTest::newRow("code of two digits") << QByteArray("HTTP/1.1 99 OK\r\nContent-Length: 7\r\n\r\n{\"a\":1}");
        QTest::newRow("code below 100") << QByteArray("HTTP/1.1 099 OK\r\nContent-Length: 7\r\n\r\n{\"a\":1}");
        QTest::newRow("code not a number, after an interim head")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 2x0 OK\r\nContent-Length: 7\r\n\r\n{\"a\":1}");
    }
    void aMisframedHeadFailsAtOnce()
    {
        QFETCH(QByteArray, reply);
        const Reported got = postTo(reply, true);
        QVERIFY(got.flagReported);
        QCOMPARE(got.flagOk, false);
        QCOMPARE(got.failure, int(HttpResult::Failure::Network));
        QVERIFY2(got.elapsedMs < 3000, qPrintable(QString::number(got.elapsedMs)));
    }

    // A host that writes as fast as it can (interim heads, header lines,
    // tiny chunks): the request ends, as malformed, too large or by its
    // time-out at the latest, and the event loop is never held for long.
    void aFloodingHostNeverHoldsTheLoop_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("piece");
        QTest::newRow("interim heads") << QByteArray() << QByteArray("HTTP/1.1 100 Continue\r\n\r\n");
        QTest::newRow("header lines") << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-A: one\r\n");
        QTest::newRow("tiny chunks") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
                                     << QByteArray("1\r\n7\r\n");
    }
    void aFloodingHostNeverHoldsTheLoop()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, piece);
        FloodServer flood(head, piece);
        const int timeoutMs = 2000;
        NetworkPollHttp poll;
        poll.setTimeoutMs(timeoutMs, timeoutMs);
        QSignalSpy spy(&poll, &NetworkPollHttp::replyBody);
        QElapsedTimer clock;
        clock.start();
        const LoopPauses pauses;
        poll.post(7, flood.url(), QJsonObject{{"lirkToken", "t"}});
        QVERIFY(spy.wait(30000));
        const qint64 longestMs = pauses.longestMs();
        QCOMPARE(spy.first().at(1).toBool(), false);
        const qint64 elapsedMs = clock.elapsed();
        QVERIFY2(elapsedMs < timeoutMs + 1000, qPrintable(QString::number(elapsedMs)));
        // A loop the flood holds is held for the whole request; one that
        // goes back to its events loses only what the scheduler takes from
        // it, some hundred ms on a busy machine, never half of a flood that
        // runs to its cap, nor 500 ms of a request that failed at once.
        QVERIFY2(longestMs < qMax<qint64>(elapsedMs / 2, 500),
                 qPrintable(QString("held %1 ms of %2 ms").arg(longestMs).arg(elapsedMs)));
    }

    // A device that holds the connection after its answer: the answer
    // ends once it is whole, a refusal's body read too, and a status that
    // has no body ends at its head.
    void aWholeAnswerEndsThoughTheConnectionIsHeld_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::newRow("refusal with a body") << QByteArray("HTTP/1.1 500 Error\r\nContent-Length: 7\r\n\r\n{\"a\":|1}") << false;
        QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false;
        QTest::newRow("chunked with a trailer")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7\r\n{\"a\":1}\r\n0\r\nX-Sum: 1\r\n|\r\n")
            << true;
    }
    void aWholeAnswerEndsThoughTheConnectionIsHeld()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        const Reported got = postTo(reply, true);
        QVERIFY(got.flagReported);
        QCOMPARE(got.flagOk, ok);
        QCOMPARE(got.failure, int(ok ? HttpResult::Failure::None : HttpResult::Failure::Status));
    }

    // A body past the cap fails the moment it passes it, however it is
    // framed, whether the device then holds the connection or closes it.
    void aBodyPastTheCapFailsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("held");
        const int cap = 4096;
        const QByteArray past(cap + 1, '7');
        const QList<QPair<const char *, QPair<QByteArray, QByteArray>>> framings{
            {"length", {"Content-Length: " + QByteArray::number(past.size()) + "\r\n", past}},
            {"chunked", {"Transfer-Encoding: chunked\r\n", "800\r\n" + past.left(0x800) + "\r\n801\r\n"
                                                               + past.left(0x801) + "\r\n0\r\n\r\n"}},
            {"to the close", {QByteArray(), past}},
        };
        for (const auto &framing : framings) {
            for (const bool held : {true, false})
                QTest::addRow("%s, %s", framing.first, held ? "held" : "closed")
                    << framing.second.first << framing.second.second << held;
        }
    }
    void aBodyPastTheCapFailsAtOnce()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, body);
        QFETCH(bool, held);
        const qint64 savedCap = global.http_maxReplyBytes;
        const auto restore = qScopeGuard([savedCap] { global.http_maxReplyBytes = savedCap; });
        global.http_maxReplyBytes = 4096;
        const Reported got = postTo("HTTP/1.1 200 OK\r\n" + head + "\r\n" + body, held);
        QVERIFY(got.flagReported);
        QCOMPARE(got.flagOk, false);
        QCOMPARE(got.failure, int(HttpResult::Failure::TooLarge));
        QVERIFY2(got.elapsedMs < 5000, qPrintable(QString::number(got.elapsedMs)));
    }

    // What the device sees at the end: an answered request ends with the
    // client's orderly close, after the whole answer (a chunked one whose
    // end comes in a write of its own, too), and no write of the device
    // fails; one given up on ends with a reset.
    void theDeviceSeesHowARequestEnds_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("chunkedEndGapMs");
        QTest::addColumn<bool>("keepAlive");
        QTest::addColumn<bool>("hang");
        for (const char *client : {"poll", "http", "service"}) {
            QTest::addRow("%s, length", client) << client << 0 << false << false;
            QTest::addRow("%s, length, kept alive", client) << client << 0 << true << false;
            QTest::addRow("%s, chunked, end apart", client) << client << 400 << false << false;
            QTest::addRow("%s, chunked, end apart, kept alive", client) << client << 400 << true << false;
            QTest::addRow("%s, given up", client) << client << 0 << false << true;
        }
    }
    void theDeviceSeesHowARequestEnds()
    {
        QFETCH(QString, client);
        QFETCH(int, chunkedEndGapMs);
        QFETCH(bool, keepAlive);
        QFETCH(bool, hang);
        const QJsonObject savedDevice{{"deviceIP", global.device.getDeviceIP()},
                                      {"deviceLirkToken", global.device.getDeviceLirkToken()}};
        const QString savedPort = global.port;
        const int savedTimeoutMs = global.http_timeoutMs_device;
        const auto restore = qScopeGuard([&] {
            global.device.setData(savedDevice);
            global.port = savedPort;
            global.http_timeoutMs_device = savedTimeoutMs;
        });
        FakeDevice device;
        QVERIFY(device.start());
        device.pointGlobal();
        device.server().watchConnectionEnds();
        device.server().setKeepAlive(keepAlive);
        device.server().setChunkedEndGapMs(chunkedEndGapMs);
        device.route(DeviceApi::get_current_state, hang ? FakeHttpServer::Reply::hang()
                                                        : FakeHttpServer::Reply::json(QJsonObject{{"a", 1}}));
        const QUrl url = DeviceApi::controlUrl(DeviceApi::get_current_state);
        global.http_timeoutMs_device = 600;
        QElapsedTimer clock;
        clock.start();
        QJsonObject got;
        if (client == "poll") {
            NetworkPollHttp poll;
            QSignalSpy spy(&poll, &NetworkPollHttp::response);
            poll.post(7, url, QJsonObject{{"lirkToken", "t"}});
            if (spy.wait(10000))
                got = spy.first().at(1).toJsonObject();
        } else {
            NetworkHttp http;
            QSignalSpy spy(&http, &NetworkHttp::response);
            http.request(7, url.toString(), QJsonObject{{"lirkToken", "t"}}, true, false);
            if (spy.wait(10000))
                got = spy.first().at(1).toJsonObject();
        }
        const qint64 elapsedMs = clock.elapsed();
        QCOMPARE(got.value("flagOk").toBool(), !hang);
        if (!hang)
            QCOMPARE(got.value("a").toInt(), 1);
        // Whole only once its end has come.
        QVERIFY2(elapsedMs >= chunkedEndGapMs - 50, qPrintable(QString::number(elapsedMs)));
        QTRY_COMPARE_WITH_TIMEOUT(device.server().openConnections(), 0, 10000);
        // No wait for the device's last write: the answer was whole only
        // after it, so a write that failed is counted by now.
        QCOMPARE(device.server().failedWrites(), 0);
        QCOMPARE(device.server().resetsSeen(), hang ? 1 : 0);
    }
    // A chunk size that could never fit within the cap, or is no size at
    // all, fails the poll at once, though the device keeps the connection
    // open: after the whole reply, or right after that size line.
    void anImpossibleChunkSizeFailsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<bool>("held");
        const QList<QPair<const char *, QByteArray>> sizes{
            {"near 2^63", "7fffffffffffffec"},
            {"past 64 bits", "ffffffffffffffff"},
            {"past the cap", QByteArray::number(global.http_maxReplyBytes + 1, 16)},
            {"no number", "zz"},
        };
        for (const auto &size : sizes) {
            QTest::addRow("%s, whole reply", size.first) << size.second << false;
            QTest::addRow("%s, held after the size line", size.first) << size.second << true;
        }
        QTest::addRow("a second chunk past the cap, held")
            << QByteArray("7\r\n{\"a\":1}\r\n" + QByteArray::number(global.http_maxReplyBytes - 3, 16)) << true;
    }
    void anImpossibleChunkSizeFailsAtOnce()
    {
        QFETCH(QByteArray, size);
        QFETCH(bool, held);
        const QByteArray rest = held ? QByteArray() : QByteArray("{\"a\":1}\r\n0\r\n\r\n");
        PieceServer server("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + size + "\r\n" + rest, true);
        QVERIFY(server.listen());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(postAndWait(server.url(), 20000), (QJsonObject{{"flagOk", false}}));
        QVERIFY2(clock.elapsed() < global.http_timeoutMs_device / 2, qPrintable(QString::number(clock.elapsed())));
    }

    void readsTheReplyAsFramed()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QJsonObject, expected);
        PieceServer server(reply);
        QVERIFY(server.listen());
        const QJsonObject got = postAndWait(server.url());
        QVERIFY2(got == expected, QJsonDocument(got).toJson(QJsonDocument::Compact).constData());
    }

    void unreachableOrUnusableAddressesFail_data()
    {
        QTest::addColumn<QUrl>("url");
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QTest::newRow("nobody listens") << QUrl(QString("http://127.0.0.1:%1/get_current_state").arg(port));
        QTest::newRow("not http") << QUrl("https://127.0.0.1:1/get_current_state");
        QTest::newRow("no host") << QUrl("http:///get_current_state");
    }
    void unreachableOrUnusableAddressesFail()
    {
        QFETCH(QUrl, url);
        QCOMPARE(postAndWait(url, 3000), (QJsonObject{{"flagOk", false}}));
    }

    // A device that takes the request and never answers: the poll gives up
    // after its own time-out, once, and lets the connection go.
    void unansweredRequestEndsAtItsTimeout()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        NetworkPollHttp poll;
        QSignalSpy spy(&poll, &NetworkPollHttp::response);
        poll.setTimeoutMs(300);
        QElapsedTimer clock;
        clock.start();
        poll.post(7, QUrl(QString("http://127.0.0.1:%1/get_current_state").arg(silent.serverPort())),
                  QJsonObject{{"lirkToken", "t"}});
        QVERIFY(spy.wait(5000));
        // The whole time-out: a coarse timer would end it up to 5% early.
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(spy.first().at(1).toJsonObject(), (QJsonObject{{"flagOk", false}}));
        QVERIFY(silent.waitForNewConnection(0) || silent.hasPendingConnections());
        QTcpSocket *accepted = silent.nextPendingConnection();
        QVERIFY(accepted);
        QTRY_COMPARE_WITH_TIMEOUT(accepted->state(), QAbstractSocket::UnconnectedState, 3000);
        // A second report would come from the time-out running again: only
        // a wait past another of its periods shows that none comes.
        QTest::qWait(400);
        QCOMPARE(spy.count(), 1);
    }

    // The bar keeps one client: each tick's request is answered with its
    // own reply, once, after failures of any kind before it.
    void oneClientServesTickAfterTick()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        const QUrl url(server.baseUrl() + "/get_current_state");
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QUrl nobody(QString("http://127.0.0.1:%1/get_current_state").arg(closed.serverPort()));
        closed.close();

        NetworkPollHttp poll;
        poll.setTimeoutMs(300);
        QSignalSpy spy(&poll, &NetworkPollHttp::replyBody);
        const auto tick = [&](int p_id, const QUrl &p_url) {
            spy.clear();
            poll.post(p_id, p_url, QJsonObject{{"lirkToken", "t"}});
            QVERIFY(poll.isRunning());
            QVERIFY(spy.wait(5000));
            // A second report would come from the socket's events already
            // on their way; nothing else marks that none comes.
            QTest::qWait(50);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.first().at(0).toInt(), p_id);
            QVERIFY(!poll.isRunning());
        };
        const auto answered = [&spy] { return spy.first().at(1).toBool() ? spy.first().at(2).toByteArray() : "failed"; };

        server.route("/get_current_state", FakeHttpServer::Reply::bytes("{\"n\":1}", "application/json"));
        tick(1, url);
        QCOMPARE(answered(), QByteArray("{\"n\":1}"));
        server.route("/get_current_state", FakeHttpServer::Reply::hang());
        tick(2, url);
        QCOMPARE(answered(), QByteArray("failed"));
        server.route("/get_current_state", FakeHttpServer::Reply::bytes("{\"n\":3}", "application/json"));
        tick(3, url);
        QCOMPARE(answered(), QByteArray("{\"n\":3}"));
        tick(4, nobody);
        QCOMPARE(answered(), QByteArray("failed"));
        tick(5, QUrl("https://127.0.0.1:1/get_current_state"));
        QCOMPARE(answered(), QByteArray("failed"));
        tick(6, url);
        QCOMPARE(answered(), QByteArray("{\"n\":3}"));
        QCOMPARE(server.count("/get_current_state"), 4);
        QTRY_COMPARE(server.openConnections(), 0);
    }

    // The wake-up notice opens from within a poll's answer and runs its own
    // event loop, while the bar's timer goes on polling: a request sent
    // from there is answered there, as is the next, and the socket under
    // way beneath is still there when the notice closes.
    void aPostFromWithinItsAnswerIsAnswered_data()
    {
        QTest::addColumn<bool>("keepOpen");
        QTest::newRow("closed after the reply") << false;
        QTest::newRow("left open") << true;
    }
    void aPostFromWithinItsAnswerIsAnswered()
    {
        QFETCH(bool, keepOpen);
        PieceServer server("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n{\"n\":1}", keepOpen);
        QVERIFY(server.listen());
        NetworkPollHttp poll;
        QList<int> answers;
        bool flagInnerAnswered = false;
        const auto tick = [&poll, &server](int p_id) {
            poll.post(p_id, server.url(), QJsonObject{{"lirkToken", "t"}});
        };
        connect(&poll, &NetworkPollHttp::replyBody, this, [&](int p_id, bool p_flagOk) {
            answers << (p_flagOk ? p_id : -p_id);
            if (p_id != 1)
                return;
            // Two ticks of the bar's timer inside the notice's loop, which
            // then runs on a while, deferred deletions and all.
            QEventLoop loop;
            QTimer::singleShot(8000, &loop, &QEventLoop::quit);
            QMetaObject::Connection inner = connect(&poll, &NetworkPollHttp::replyBody, &loop, [&](int p_inner) {
                if (p_inner == 2)
                    QTimer::singleShot(0, &loop, [&tick] { tick(3); });
                else if (p_inner == 3)
                    QTimer::singleShot(200, &loop, &QEventLoop::quit);
            });
            QTimer::singleShot(0, &loop, [&tick] { tick(2); });
            loop.exec();
            disconnect(inner);
            flagInnerAnswered = answers.contains(2) && answers.contains(3);
        });
        tick(1);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 3, 10000);
        QVERIFY(flagInnerAnswered);
        QCOMPARE(answers, QList<int>({1, 2, 3}));
        tick(4);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 4, 5000);
        QCOMPARE(answers.last(), 4);
    }

    // A fault found only at the close (chunks cut short) is the request's
    // own: a request posted from within its failure's answer still runs.
    void aPostFromWithinAFailureAtTheCloseRuns()
    {
        PieceServer broken("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n");
        PieceServer good("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n{\"n\":1}");
        QVERIFY(broken.listen());
        QVERIFY(good.listen());
        NetworkPollHttp poll;
        QList<int> answers;
        connect(&poll, &NetworkPollHttp::replyBody, this, [&](int p_id, bool p_flagOk) {
            answers << (p_flagOk ? p_id : -p_id);
            if (p_id == 1)
                poll.post(2, good.url(), QJsonObject{{"lirkToken", "t"}});
        });
        poll.post(1, broken.url(), QJsonObject{{"lirkToken", "t"}});
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 10000);
        QCOMPARE(answers, QList<int>({-1, 2}));
    }

    // The notice left open: a timer posts tick after tick from within its
    // loop, beneath the first answer, and each answer is heard there on
    // the few sockets it needs; as it is where each answer posts the next.
    void aPostFromWithinAnswersKeepsFewSockets_data()
    {
        QTest::addColumn<bool>("nestedLoop");
        QTest::newRow("a timer in a nested loop") << true;
        QTest::newRow("each answer posting the next") << false;
    }
    void aPostFromWithinAnswersKeepsFewSockets()
    {
        QFETCH(bool, nestedLoop);
        const int ticks = 80;
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/get_current_state", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        const QUrl url(server.baseUrl() + "/get_current_state");
        NetworkPollHttp poll;
        int posted = 0;
        QList<int> answers;
        int mostSockets = 0;
        const auto sockets = [&poll] { return poll.findChildren<QTcpSocket *>().size(); };
        const auto tick = [&] {
            if (!poll.isRunning() && posted <= ticks)
                poll.post(++posted, url, QJsonObject{{"lirkToken", "t"}});
        };
        QTimer timer;
        connect(&timer, &QTimer::timeout, &poll, tick);
        connect(&poll, &NetworkPollHttp::replyBody, this, [&](int p_id, bool p_flagOk) {
            answers << (p_flagOk ? p_id : -p_id);
            mostSockets = qMax(mostSockets, sockets());
            if (!nestedLoop) {
                tick();
                return;
            }
            if (p_id != 1)
                return;
            QEventLoop loop;
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            connect(&poll, &NetworkPollHttp::replyBody, &loop, [&](int p_inner) {
                if (p_inner == ticks + 1)
                    loop.quit();
            });
            loop.exec();
        });
        if (nestedLoop)
            timer.start(40);
        else
            tick();
        QTRY_VERIFY_WITH_TIMEOUT(answers.size() == ticks + 1, 60000);
        QVERIFY2(mostSockets <= 3, qPrintable(QString::number(mostSockets)));
        QList<int> expected;
        for (int i = 1; i <= ticks + 1; ++i)
            expected << i;
        QCOMPARE(answers, expected);
        QTRY_VERIFY(sockets() <= 1);
    }

    // Only chunked, and only as the last coding of all the header's lines
    // together, is a framing this client reads; any other coding (it
    // decodes none) fails the answer at once, never handed on as JSON.
    void transferCodingsAreReadWhole_data()
    {
        QTest::addColumn<QByteArray>("codings"); // header lines, "|" between them
        QTest::addColumn<bool>("ok");
        QTest::newRow("chunked") << QByteArray("chunked") << true;
        QTest::newRow("upper case, blanks") << QByteArray("  CHUNKED ") << true;
        QTest::newRow("empty element before it") << QByteArray(" , chunked") << true;
        QTest::newRow("chunked, gzip") << QByteArray("chunked, gzip") << false;
        QTest::newRow("gzip, chunked") << QByteArray("gzip, chunked") << false;
        QTest::newRow("chunked, then gzip on a line of its own") << QByteArray("chunked|gzip") << false;
        QTest::newRow("gzip, then chunked on a line of its own") << QByteArray("gzip|chunked") << false;
        QTest::newRow("chunked twice") << QByteArray("chunked|chunked") << false;
        QTest::newRow("chunked with a parameter") << QByteArray("chunked;q=1") << false;
        QTest::newRow("a word holding chunked") << QByteArray("xchunked") << false;
        QTest::newRow("identity") << QByteArray("identity") << false;
    }
    void transferCodingsAreReadWhole()
    {
        QFETCH(QByteArray, codings);
        QFETCH(bool, ok);
        QByteArray head = "HTTP/1.1 200 OK\r\n";
        for (const QByteArray &value : codings.split('|'))
            head += "Transfer-Encoding: " + value + "\r\n";
        const Reported got = postTo(head + "\r\n7\r\n{\"a\":1}\r\n0\r\n\r\n", true);
        QVERIFY(got.flagReported);
        QCOMPARE(got.flagOk, ok);
        QCOMPARE(got.failure, int(ok ? HttpResult::Failure::None : HttpResult::Failure::Network));
        QVERIFY2(got.elapsedMs < 3000, qPrintable(QString::number(got.elapsedMs)));
    }

    // A page closed on its answer deletes the request's owner from within
    // the handler, beneath the socket's own signal: the process goes on,
    // and the owner, the client and their sockets are gone. A socket freed
    // there is read after by Qt's own code, which the sanitizer build does
    // not instrument and whose quarantine keeps readable: the fault shows
    // as a crash in the normal build, as the suite runs it.
    void anOwnerDeletedInItsOwnAnswerIsSurvived_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray length = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n{\"a\"|:1}";
        const QByteArray toTheClose = "HTTP/1.0 200 OK\r\n\r\n{\"a\"|:1}";
        const QByteArray misframed = "HTTP/1.1 200 OK\r\n Folded: x\r\n\r\n";
        for (const char *client : {"poll", "http", "service"}) {
            QTest::newRow(qPrintable(QString("%1, by its length").arg(client))) << QString(client) << length;
            QTest::newRow(qPrintable(QString("%1, to the close").arg(client))) << QString(client) << toTheClose;
            QTest::newRow(qPrintable(QString("%1, misframed").arg(client))) << QString(client) << misframed;
        }
    }
    void anOwnerDeletedInItsOwnAnswerIsSurvived()
    {
        QFETCH(QString, client);
        QFETCH(QByteArray, reply);
        PieceServer server(reply);
        QVERIFY(server.listen());
        const QString savedPort = global.port;
        const auto restore = qScopeGuard([savedPort] { global.port = savedPort; });
        // A device request of the one client goes through the device's
        // client, a service's through the network manager.
        global.port = client == "service" ? QString("1") : QString::number(server.url().port());
        auto *owner = new QObject;
        QPointer<QObject> watch(owner);
        int answers = 0;
        if (client == "poll") {
            auto *poll = new NetworkPollHttp(owner);
            connect(poll, &NetworkPollHttp::replyBody, owner, [&answers, owner] {
                ++answers;
                delete owner;
            });
            poll->post(1, server.url(), QJsonObject{{"lirkToken", "t"}});
        } else {
            NetworkHttp::create(owner, [&answers, owner](const HttpResult &) {
                ++answers;
                delete owner;
            })->request(1, server.url().toString(), QJsonObject{{"lirkToken", "t"}}, true, false);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!watch, 10000);
        // Deferred deletions and what the sockets still report have run.
        QTest::qWait(200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(answers, 1);
    }
};

// The poll's request, kept from tick to tick: byte for byte the one built
// afresh for the same device and play type, and built again on a change.
class TestPollRequest : public QObject {
    Q_OBJECT
    QString savedPort;

    static void chooseDevice(const QString &p_ip, const QString &p_token)
    {
        global.device.setData(QJsonObject{{"deviceIP", p_ip}, {"deviceLirkToken", p_token}});
    }

private slots:
    void init() { savedPort = global.port; }
    void cleanup()
    {
        global.port = savedPort;
        chooseDevice(QString(), QString());
    }

    void isTheRequestTheDeviceReads()
    {
        global.port = "9283";
        chooseDevice("127.0.0.5", "tok");
        PollRequest request;
        request.update("MUSIC");
        const QByteArray body = NetworkHttp::jsonBody(QJsonObject{{"lirkToken", "tok"}, {"currentPlayState", "MUSIC"}});
        const QByteArray expected = QByteArray("POST /get_current_state HTTP/1.1\r\nHost: 127.0.0.5:9283\r\nUser-Agent: ")
            + NetworkHttp::userAgent + "\r\nContent-Type: " + NetworkHttp::jsonContentType
            + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        QCOMPARE(request.bytes(), expected);
        QCOMPARE(request.url(), QUrl("http://127.0.0.5:9283/get_current_state"));
    }

    void eachChangeRebuildsIt()
    {
        PollRequest request;
        const auto matchesFresh = [&request](const QString &p_playType) {
            request.update(p_playType);
            QUrl url;
            const QByteArray fresh = PollRequest::build(p_playType, &url);
            return request.bytes() == fresh && request.url() == url;
        };
        global.port = "9283";
        chooseDevice("127.0.0.5", "tok");
        QVERIFY(matchesFresh("MUSIC"));
        const QByteArray first = request.bytes();
        QVERIFY(matchesFresh("MUSIC"));
        QCOMPARE(request.bytes(), first);

        // Another device, token, port or play type: each one is sent.
        chooseDevice("127.0.0.6", "tok");
        QVERIFY(matchesFresh("MUSIC"));
        QVERIFY(request.bytes().contains("Host: 127.0.0.6:9283"));
        chooseDevice("127.0.0.6", "other");
        QVERIFY(matchesFresh("MUSIC"));
        QVERIFY(request.bytes().contains("\"other\""));
        global.port = "9300";
        QVERIFY(matchesFresh("MUSIC"));
        QVERIFY(request.bytes().contains("Host: 127.0.0.6:9300"));
        QVERIFY(matchesFresh("RADIO"));
        QVERIFY(request.bytes().contains("\"RADIO\""));
        global.port = "9283";
        chooseDevice("127.0.0.5", "tok");
        QVERIFY(matchesFresh("MUSIC"));
        QCOMPARE(request.bytes(), first);
    }

    // The request handed over ready-made reaches the device as the one
    // built from the JSON does.
    void readyMadeRequestIsSentAsItIs()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/get_current_state", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        const QUrl url(server.baseUrl() + "/get_current_state");
        const QJsonObject json{{"lirkToken", "t"}, {"currentPlayState", ""}};
        NetworkPollHttp fromJson;
        NetworkPollHttp readyMade;
        QSignalSpy jsonSpy(&fromJson, &NetworkPollHttp::response);
        QSignalSpy readySpy(&readyMade, &NetworkPollHttp::response);
        fromJson.post(7, url, json);
        QVERIFY(jsonSpy.wait());
        readyMade.post(7, url, NetworkPollHttp::request(url, json));
        QVERIFY(readySpy.wait());
        QCOMPARE(readySpy.first().at(1).toJsonObject(), jsonSpy.first().at(1).toJsonObject());
        const QList<FakeHttpServer::Request> sent = server.requests("/get_current_state");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(1).headers, sent.at(0).headers);
        QCOMPARE(sent.at(1).body, sent.at(0).body);
    }
};

LIRK_TEST(TestNetworkPollHttp)
LIRK_TEST(TestPollRequest)
#include "tst_networkpollhttp.moc"
