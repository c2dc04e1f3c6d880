// Every request of both clients and every download ends, with a failure,
// against servers that stall, stream without end, send a huge body, close
// mid-body or answer garbage; memory stays near the byte cap, other requests
// keep being answered meanwhile, and a burst of requests starts no burst of
// threads. A download into a file (the media database) is written as it
// comes, never held whole, and leaves no file when it fails.
#include "fakehttpserver.h"
#include "hostileserver.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/deviceconnections.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

const qint64 CAP = 1 << 20;

qint64 residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Answers every request with p_size bytes under their announced length,
// each piece written once the client has taken the last, so the server
// itself holds little.
class LengthServer {
public:
    explicit LengthServer(qint64 p_size)
        : m_size(p_size)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    void serve(QTcpSocket *p_socket)
    {
        auto sent = std::make_shared<qint64>(0);
        const auto feed = [this, p_socket, sent] {
            static const QByteArray piece(64 * 1024, '5');
            if (p_socket->bytesToWrite() > piece.size() || *sent >= m_size)
                return;
            const QByteArray next = piece.left(int(qMin<qint64>(piece.size(), m_size - *sent)));
            p_socket->write(next);
            *sent += next.size();
        };
        QObject::connect(p_socket, &QTcpSocket::readyRead, p_socket, [p_socket, feed, this] {
            p_socket->readAll();
            if (p_socket->property("started").toBool())
                return;
            p_socket->setProperty("started", true);
            p_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                            + QByteArray::number(m_size) + "\r\n\r\n");
            feed();
        });
        QObject::connect(p_socket, &QTcpSocket::bytesWritten, p_socket, feed);
        QObject::connect(p_socket, &QTcpSocket::disconnected, p_socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    qint64 m_size;
};

// One request of either client to p_url; true when it reported success.
struct Outcome {
    bool ended = false;
    bool ok = false;
    qint64 elapsedMs = 0;
};

// Answers every request after p_delayMs.
FakeHttpServer::Handler answerAfter(int p_delayMs)
{
    return [p_delayMs](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
        reply.delayMs = p_delayMs;
        return reply;
    };
}

// Requests to one URL sent at once, counted as their answers come.
struct Burst {
    QObject context;
    int answered = 0;
    int succeeded = 0;

    void send(int p_count, const QString &p_url)
    {
        for (int i = 0; i < p_count; ++i) {
            NetworkHttp::create(&context, [this](const HttpResult &p_result) {
                ++answered;
                succeeded += p_result.ok ? 1 : 0;
            })->request(i, p_url, QJsonObject(), true, false);
        }
    }
};

// Points the device port at p_port until the guard goes.
auto pointPort(quint16 p_port)
{
    const QString saved = global.port;
    global.port = QString::number(p_port);
    return qScopeGuard([saved] { global.port = saved; });
}

Outcome runOnce(const QString &p_client, const QString &p_url, int p_waitMs)
{
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    if (p_client == "http") {
        NetworkHttp http;
        QSignalSpy spy(&http, &NetworkHttp::response);
        http.request(1, p_url, QJsonObject{{"a", 1}}, true, false);
        outcome.ended = spy.wait(p_waitMs);
        outcome.ok = outcome.ended && spy.first().at(1).toJsonObject().value("flagOk").toBool();
    } else if (p_client == "poll") {
        NetworkPollHttp poll;
        QSignalSpy spy(&poll, &NetworkPollHttp::response);
        poll.post(1, QUrl(p_url), QJsonObject{{"a", 1}});
        outcome.ended = spy.wait(p_waitMs);
        outcome.ok = outcome.ended && spy.first().at(1).toJsonObject().value("flagOk").toBool();
    } else {
        FileDownloader downloader;
        QSignalSpy spy(&downloader, &FileDownloader::downloaded);
        downloader.setImageURL(QUrl(p_url));
        outcome.ended = spy.wait(p_waitMs);
        outcome.ok = downloader.isSucceeded() || !downloader.downloadedData().isEmpty();
    }
    outcome.elapsedMs = clock.elapsed();
    return outcome;
}

// The time to give up p_waiting clients waiting for one device, in
// microseconds: the quietest of three rounds; -1 where a connection was
// left open or a client that waited was started.
qint64 releaseWaitingUs(int p_waiting)
{
    DeviceConnections &book = DeviceConnections::forThisThread();
    const QString device = "127.0.0.1:1";
    qint64 quietest = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<QObject>> clients;
        int started = 0;
        for (int i = 0; i < DeviceConnections::perDevice + p_waiting; ++i) {
            clients.push_back(std::make_unique<QObject>());
            book.ask(clients.back().get(), device, [&started] { ++started; });
        }
        const int open = started;
        QElapsedTimer clock;
        clock.start();
        for (size_t i = size_t(open); i < clients.size(); ++i)
            book.release(clients.at(i).get());
        quietest = qMin(quietest, clock.nsecsElapsed() / 1000);
        for (int i = 0; i < open; ++i)
            book.release(clients.at(size_t(i)).get());
        // Released, none waited to be started.
        QCoreApplication::processEvents();
        if (book.openTo(device) != 0 || started != open)
            return -1;
    }
    return quietest;
}

} // namespace

class TestRequestBounds : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        global.http_timeoutMs = 1500;
        global.http_timeoutMs_device = 1500;
        global.http_maxReplyBytes = CAP;
        global.download_timeoutMs = 1500;
        global.download_maxBytes = CAP;
    }
    void cleanupTestCase()
    {
        Global defaults;
        global.http_timeoutMs = defaults.http_timeoutMs;
        global.http_timeoutMs_device = defaults.http_timeoutMs_device;
        global.http_maxReplyBytes = defaults.http_maxReplyBytes;
        global.download_timeoutMs = defaults.download_timeoutMs;
        global.download_maxBytes = defaults.download_maxBytes;
    }

    void hostileServersEndInFailure_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("timeoutMs");
        const QList<QPair<const char *, HostileServer::Mode>> modes{
            {"stall", HostileServer::Mode::Stall},
            {"endless", HostileServer::Mode::Endless},
            {"huge", HostileServer::Mode::Huge},
            {"close mid-body", HostileServer::Mode::CloseMidBody},
            {"garbage", HostileServer::Mode::Garbage}};
        for (const char *client : {"http", "poll", "download"}) {
            for (const auto &mode : modes) {
                // Only a stall needs the time-out; the others must end by
                // the byte cap or their error, long before a generous one.
                const int timeoutMs = mode.second == HostileServer::Mode::Stall ? 1500 : 30000;
                QTest::newRow(qPrintable(QString("%1, %2").arg(client, mode.first)))
                    << QString(client) << int(mode.second) << timeoutMs;
            }
        }
    }
    void hostileServersEndInFailure()
    {
        QFETCH(QString, client);
        QFETCH(int, mode);
        QFETCH(int, timeoutMs);
        global.http_timeoutMs = timeoutMs;
        global.http_timeoutMs_device = timeoutMs;
        global.download_timeoutMs = timeoutMs;
        HostileServer server{HostileServer::Mode(mode)};
        QVERIFY(server.listen());

        const qint64 before = residentKiB();
        const Outcome outcome = runOnce(client, server.baseUrl() + "/media.provider.get", 10000);
        QVERIFY2(outcome.ended, "no answer");
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.elapsedMs < qMin(timeoutMs, 5000) + 1500, qPrintable(QString::number(outcome.elapsedMs)));
        // What arrived past the cap was not kept.
        QVERIFY2(residentKiB() - before < 64 * 1024, qPrintable(QString::number(residentKiB() - before)));
        QVERIFY(server.bytesSent() < 256 * CAP);
    }

    void downloadIntoFileIsWrittenAsItComes()
    {
        const qint64 size = 128LL << 20;
        LengthServer server(size);
        QVERIFY(server.listen());
        QTemporaryDir dir;
        const QString path = dir.filePath("lirk.db");
        FileDownloader downloader;
        downloader.setLimits(30000, size);
        downloader.setTargetFile(path);

        // The most memory held at any moment of the download.
        const qint64 before = residentKiB();
        qint64 peak = 0;
        connect(&downloader, &FileDownloader::signal_downloading, this,
                [&] { peak = qMax(peak, residentKiB() - before); });
        QSignalSpy done(&downloader, &FileDownloader::downloaded);
        downloader.setImageURL(QUrl(server.baseUrl() + "/media.provider.get"));
        QVERIFY(done.wait(60000));
        QVERIFY(downloader.isSucceeded());
        QCOMPARE(QFileInfo(path).size(), size);
        QVERIFY(downloader.downloadedData().isEmpty());
        QVERIFY2(peak < 64 * 1024, qPrintable(QString::number(peak)));
    }

    // The body goes into a file beside the target, which takes the
    // target's place only once the body is whole.
    void failedDownloadIntoFileKeepsTheOldOne_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("past the cap") << int(HostileServer::Mode::Endless);
        QTest::newRow("cut off") << int(HostileServer::Mode::CloseMidBody);
        QTest::newRow("no HTTP") << int(HostileServer::Mode::Garbage);
    }
    void failedDownloadIntoFileKeepsTheOldOne()
    {
        QFETCH(int, mode);
        HostileServer server{HostileServer::Mode(mode)};
        QVERIFY(server.listen());
        QTemporaryDir dir;
        const QString path = dir.filePath("lirk.db");
        TestKit::writeFile(path, "old");
        FileDownloader downloader;
        downloader.setTargetFile(path);
        QSignalSpy done(&downloader, &FileDownloader::downloaded);
        downloader.setImageURL(QUrl(server.baseUrl() + "/media.provider.get"));
        QVERIFY(done.wait(10000));
        QVERIFY(!downloader.isSucceeded());
        QCOMPARE(TestKit::readFile(path), QByteArray("old"));
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lirk.db"});
    }

    // Requests to one device hold at most six connections to it at once;
    // the rest wait their turn, and all are answered.
    void aDeviceGetsAtMostSixConnections()
    {
        FakeHttpServer device;
        QVERIFY(device.listen());
        device.route("/device_name", answerAfter(100));
        const auto restorePort = pointPort(device.port());
        global.http_timeoutMs_device = 60000;
        Burst burst;
        burst.send(50, device.baseUrl() + "/device_name");
        QTRY_COMPARE_WITH_TIMEOUT(burst.answered, 50, 60000);
        QCOMPARE(burst.succeeded, 50);
        QVERIFY2(device.mostOpenConnections() <= 6, qPrintable(QString::number(device.mostOpenConnections())));
        QVERIFY(device.mostOpenConnections() >= 2);
    }

    // With the commands' connections stuck, a command that waits its turn
    // and is given up on (its time-out, or its object deleted) is never
    // sent: no connection of it reaches the device.
    void aWaitingRequestGivenUpOnIsNeverSent()
    {
        HostileServer device(HostileServer::Mode::Stall);
        QVERIFY(device.listen());
        const auto restorePort = pointPort(device.port());
        const QString url = device.baseUrl() + "/get_current_state";
        global.http_timeoutMs_device = 4000;
        const int commandPlaces = DeviceConnections::perDevice - DeviceConnections::forPoll;
        std::vector<std::unique_ptr<NetworkHttp>> stuck;
        for (int i = 0; i < commandPlaces; ++i) {
            stuck.push_back(std::make_unique<NetworkHttp>());
            stuck.back()->request(i, url, QJsonObject(), true, false);
        }
        QTRY_COMPARE_WITH_TIMEOUT(device.connectionsSeen(), commandPlaces, 10000);
        auto dropped = std::make_unique<NetworkHttp>();
        dropped->request(7, url, QJsonObject(), true, false);
        NetworkPollHttp command;
        command.setTimeoutMs(400);
        QSignalSpy given(&command, &NetworkPollHttp::replyBody);
        QElapsedTimer clock;
        clock.start();
        command.post(8, QUrl(url), QJsonObject{{"lirkToken", "t"}});
        QVERIFY(given.wait(10000));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(given.first().at(1).toBool(), false);
        dropped.reset();
        QSignalSpy last(stuck.back().get(), &NetworkHttp::response);
        QVERIFY(last.wait(10000));
        // The places are free: one asked now goes out once the line
        // before it is through, so a given-up one would be seen by then.
        NetworkHttp marker;
        marker.request(9, url, QJsonObject(), true, false);
        QTRY_VERIFY_WITH_TIMEOUT(device.connectionsSeen() > commandPlaces, 10000);
        QCOMPARE(device.connectionsSeen(), commandPlaces + 1);
    }

    // Eight slow commands and the poll after them: the poll goes beside
    // them at once, and the commands that waited their turn have their
    // whole time-out from their send, so they are answered, not reset.
    void thePollGoesBesideSlowCommands()
    {
        FakeHttpServer device;
        QVERIFY(device.listen());
        device.watchConnectionEnds();
        const int commandMs = 2000;
        device.route("/remote_bar_order", answerAfter(commandMs));
        device.route("/get_current_state", answerAfter(0));
        const auto restorePort = pointPort(device.port());
        global.http_timeoutMs_device = commandMs + 1500;
        Burst commands;
        commands.send(8, device.baseUrl() + "/remote_bar_order");
        // The poll after the commands: those sent at once are at the device.
        QTRY_VERIFY_WITH_TIMEOUT(device.count("/remote_bar_order") >= 5, 10000);
        NetworkPollHttp poll;
        poll.setPoll(true);
        QSignalSpy polled(&poll, &NetworkPollHttp::replyBody);
        QElapsedTimer clock;
        clock.start();
        poll.post(1, QUrl(device.baseUrl() + "/get_current_state"), QJsonObject{{"lirkToken", "t"}});
        QVERIFY(polled.wait(10000));
        const qint64 pollMs = clock.elapsed();
        QVERIFY(polled.first().at(1).toBool());
        QTRY_COMPARE_WITH_TIMEOUT(commands.answered, 8, 20000);
        QCOMPARE(commands.succeeded, 8);
        QCOMPARE(device.resetsSeen(), 0);
        QVERIFY2(pollMs < commandMs / 2, qPrintable(QString::number(pollMs)));
        QVERIFY2(device.mostOpenConnections() <= DeviceConnections::perDevice,
                 qPrintable(QString::number(device.mostOpenConnections())));
    }

    // Clients waiting for one device, given up at once: each release costs
    // the same however many still wait. Ten times as many waiting take
    // about ten times as long, where a cost that grew with the line would
    // take a hundred times; each figure is the quietest of three rounds, so
    // that a busy machine's pause in one round does not count.
    void givingUpManyWaitingStaysCheap()
    {
        const qint64 fewUs = releaseWaitingUs(2000);
        const qint64 manyUs = releaseWaitingUs(20000);
        QVERIFY(fewUs >= 0 && manyUs >= 0);
        QVERIFY2(manyUs < 30 * qMax<qint64>(fewUs, 100),
                 qPrintable(QString("2000 waiting: %1 us, 20000: %2 us").arg(fewUs).arg(manyUs)));
    }

    void otherRequestsGoOnAndThreadsStayFew()
    {
        HostileServer stall(HostileServer::Mode::Stall);
        QVERIFY(stall.listen());
        FakeHttpServer good;
        QVERIFY(good.listen());
        good.route("/get_current_state", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        global.http_timeoutMs = 3000;

        // Warm up the one manager of this thread, then count.
        runOnce("http", good.baseUrl() + "/get_current_state", 5000);
        const int threadsBefore = threadCount();
        std::vector<std::unique_ptr<NetworkHttp>> probes;
        for (int i = 0; i < 40; ++i) {
            probes.push_back(std::make_unique<NetworkHttp>());
            probes.back()->request(1, stall.baseUrl() + "/device_name", QJsonObject(), true, false);
        }
        QTRY_VERIFY(stall.connectionsSeen() >= 6);
        QVERIFY2(threadCount() <= threadsBefore + 2,
                 qPrintable(QString("%1 -> %2").arg(threadsBefore).arg(threadCount())));

        // The poll of the device is still answered while the probes hang.
        const Outcome poll = runOnce("http", good.baseUrl() + "/get_current_state", 2000);
        QVERIFY(poll.ok);

        // And every probe ends.
        QSignalSpy last(probes.back().get(), &NetworkHttp::response);
        QVERIFY(last.wait(6000));
        QCOMPARE(last.first().at(1).toJsonObject(), (QJsonObject{{"flagOk", false}}));
    }
};

LIRK_TEST(TestRequestBounds)

#include "tst_requestbounds.moc"
