// The device requests on a network like a user's: the fake device at
// 192.0.2.77 in a namespace of its own behind a veth pair, hosts that are
// no device beside it, and addresses where nobody answers. What the
// application gave up on never reaches the device later, the poll comes
// back with the link, probes dropped at once leave no connection attempt
// behind, and only what was given up on ends with a reset at the device.
#include "testnetwork.h"
#include "testregistry.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"
#include "core/scanaddresssource.h"
#include "widget/searchdevicewidget.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {

const QStringList kDeviceSide{"192.0.2.77", "192.0.2.78", "192.0.2.79", "192.0.2.80", "192.0.2.81", "192.0.2.82"};
const int kDeviceTimeoutMs = 1500;
// A second device, which closes each connection after its answer, on a
// port nothing else here asks, so that what is left on it is ours alone.
const char *const kClosingDevice = "192.0.2.82";
const int kClosingPort = 9290;
const char *const kSilentHost = "192.0.2.81";

// The fake device's log lines of p_endpoint, from p_log.
QList<QByteArray> requestsTo(const QByteArray &p_log, const QByteArray &p_endpoint)
{
    QList<QByteArray> found;
    for (const QByteArray &line : p_log.split('\n')) {
        if (line.startsWith("request 9283 /" + p_endpoint))
            found << line;
    }
    return found;
}

// The device's namespace's TCP counters (PassiveOpens, EstabResets, ...).
QMap<QByteArray, qint64> deviceTcpCounters(TestNetwork *p_net)
{
    // A line of names, then a line of their values, both "Tcp: ...".
    QList<QByteArray> rows;
    for (const QByteArray &line : p_net->run({"cat", "/proc/net/snmp"}, true).split('\n')) {
        if (line.startsWith("Tcp: "))
            rows << line.simplified();
    }
    QMap<QByteArray, qint64> counters;
    if (rows.size() != 2)
        return counters;
    const QList<QByteArray> names = rows.at(0).split(' ');
    const QList<QByteArray> values = rows.at(1).split(' ');
    for (int i = 1; i < qMin(names.size(), values.size()); ++i)
        counters.insert(names.at(i), values.at(i).toLongLong());
    return counters;
}

// Connections of the device's side on p_host:p_port in p_states (ss's names).
int deviceConnections(TestNetwork *p_net, const QString &p_host, int p_port, const QStringList &p_states)
{
    QStringList command{"ss", "-Htan"};
    for (const QString &state : p_states)
        command << "state" << state;
    command << "src" << p_host + ':' + QString::number(p_port);
    const QByteArray out = p_net->run(command, true);
    return out.isNull() ? -1 : out.count('\n');
}

// Our own connections to p_host:p_port that wait out a close we began.
int ourClosesWaiting(const QString &p_host, int p_port)
{
    QProcess ss;
    ss.start("ss", {"-Htan", "state", "time-wait", "dst", p_host + ':' + QString::number(p_port)});
    if (!ss.waitForFinished(10000) || ss.exitCode() != 0)
        return -1;
    return ss.readAllStandardOutput().count('\n');
}

const QStringList kOpenStates{"established", "syn-recv", "fin-wait-1", "fin-wait-2", "close-wait", "last-ack", "closing"};

} // namespace

class TestDeviceNetwork : public QObject {
    Q_OBJECT
    TestNetwork *net = nullptr;
    QProcess *device = nullptr;
    QString savedPort;
    QString savedPortDb;
    int savedTimeoutMs = 0;

    static QJsonObject withToken(QJsonObject p_json)
    {
        p_json.insert("lirkToken", global.device.getDeviceLirkToken());
        return p_json;
    }

    // One request of the application's client to the chosen device.
    static HttpResult ask(const QString &p_endpoint, const QJsonObject &p_json, int p_waitMs)
    {
        QObject context;
        HttpResult got;
        got.id = -1;
        auto *http = NetworkHttp::create(&context, [&got](const HttpResult &p_result) { got = p_result; });
        http->request(1, DeviceApi::controlUrl(p_endpoint).toString(), withToken(p_json), true, false);
        QTest::qWaitFor([&got] { return got.id != -1; }, p_waitMs);
        return got;
    }

private slots:
    void initTestCase()
    {
        savedPort = global.port;
        savedPortDb = global.port_db;
        savedTimeoutMs = global.http_timeoutMs_device;
        const QString outside = TestNetwork::outsideTheSuite();
        if (!outside.isEmpty())
            QSKIP(qPrintable(outside));
        net = new TestNetwork(this);
        QVERIFY2(net->start(kDeviceSide), qPrintable("no test network: " + net->whyNot()));
        device = net->startServing(LIRK_FAKE_DEVICE_EXE,
                                   {"--address", TestNetwork::kDevice, "--tracks", "20", "--albums", "2",
                                    "--still-position", "--keep-alive", "--log-requests", "--log-bodies"});
        QVERIFY(device);
        QVERIFY(net->startServing(LIRK_FAKE_DEVICE_EXE, {"--address", kClosingDevice, "--control-port",
                                                         QString::number(kClosingPort), "--tracks", "2", "--albums", "1",
                                                         "--still-position"}));
        const QList<QPair<const char *, const char *>> neighbours{
            {"192.0.2.78", "json"}, {"192.0.2.79", "html"}, {"192.0.2.80", "garbage"}, {kSilentHost, "silent"}};
        for (const auto &neighbour : neighbours)
            QVERIFY(net->startServing(LIRK_FAKE_DEVICE_EXE, {"--neighbour", neighbour.second, "--address", neighbour.first}));
        global.port = "9283";
        global.port_db = "9286";
        global.http_timeoutMs_device = kDeviceTimeoutMs;
        global.device.setData(QJsonObject{{"deviceIP", TestNetwork::kDevice}, {"deviceLirkToken", "fake-token-0001"}});
    }

    void cleanupTestCase()
    {
        global.port = savedPort;
        global.port_db = savedPortDb;
        global.http_timeoutMs_device = savedTimeoutMs;
        global.device.setData(QJsonObject());
        delete net;
        net = nullptr;
    }

    // Connected, the device's link goes down and pause is pressed; the
    // request ends at its time-out. With the link back the device never
    // receives it, nothing of it connects later (between the poll's ticks
    // no connection of ours is open), and the poll, which went on failing
    // once a tick on one connection attempt at a time, answers again
    // within a few seconds.
    void aCommandGivenUpOnNeverArrivesLater()
    {
        QVERIFY(ask(DeviceApi::get_current_state, QJsonObject{{"currentPlayState", ""}}, 10000).ok);

        NetworkPollHttp poll;
        poll.setTimeoutMs(5000);
        bool flagLastOk = true;
        bool flagLinkBack = false;
        qint64 answeredAtMs = -1;
        QStringList leftOpen;
        QElapsedTimer clock;
        clock.start();
        connect(&poll, &NetworkPollHttp::replyBody, this, [&](int, bool p_flagOk) {
            flagLastOk = p_flagOk;
            if (p_flagOk && answeredAtMs < 0)
                answeredAtMs = clock.elapsed();
            // The poll's own connection is closing in order (FIN_WAIT): an
            // answered request, not one that was given up on.
            if (flagLinkBack && p_flagOk) {
                for (const QString &state : TestNetwork::socketsToTestNetwork())
                    if (!state.startsWith(QLatin1String("FIN_WAIT")))
                        leftOpen << state;
            }
        });
        QTimer tick;
        int mostSockets = 0;
        connect(&tick, &QTimer::timeout, this, [&] {
            mostSockets = qMax(mostSockets, TestNetwork::socketsToTestNetwork().size());
            if (!poll.isRunning())
                poll.post(1, DeviceApi::controlUrl(DeviceApi::get_current_state), withToken({{"currentPlayState", ""}}));
        });
        tick.start(1000);

        const int logBefore = net->output(device).size();
        QVERIFY(net->setDeviceLink(false));
        const HttpResult paused = ask(DeviceApi::current_play_state, QJsonObject{{"currentPlayState", "17"}},
                                      kDeviceTimeoutMs * 4);
        QCOMPARE(int(paused.failure), int(HttpResult::Failure::TimedOut));
        QTest::qWait(2500);
        QVERIFY(!flagLastOk);
        answeredAtMs = -1;
        const qint64 upAtMs = clock.elapsed();
        QVERIFY(net->setDeviceLink(true));
        flagLinkBack = true;

        QVERIFY2(QTest::qWaitFor([&] { return answeredAtMs >= 0; }, 8000), "the poll did not come back");
        qInfo("poll answered %lld ms after the link came back; at most %d sockets to the test network",
              answeredAtMs - upAtMs, mostSockets);
        QVERIFY2(answeredAtMs - upAtMs < 4000, qPrintable(QString::number(answeredAtMs - upAtMs)));
        QVERIFY2(mostSockets <= 2, qPrintable(QString::number(mostSockets)));
        // Long enough for the kernel's retransmissions to reach the device.
        QTest::qWait(6000);
        const QByteArray log = net->output(device).mid(logBefore);
        qInfo("the device's log after the link went down:\n%s", log.constData());
        QCOMPARE(requestsTo(log, DeviceApi::current_play_state.toUtf8()), QList<QByteArray>());
        QVERIFY2(leftOpen.isEmpty(), qPrintable("open between the poll's answers: " + leftOpen.join(' ')));
    }

    // The poll's requests, tick after tick, as the device's side sees them
    // end: an answered one closes in order, so no reset reaches the device,
    // and a device that closes right after its answer is left waiting out
    // the close (TIME_WAIT) for each, or we are where its end came late; one
    // given up on at its time-out ends with a reset.
    void howRequestsEndAtTheDevice_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("flagAnswered");
        QTest::addColumn<bool>("flagDeviceClosesFirst");
        QTest::newRow("a device that keeps the connection") << TestNetwork::kDevice << 9283 << true << false;
        QTest::newRow("a device that closes it after its answer") << kClosingDevice << kClosingPort << true << true;
        QTest::newRow("a host that never answers") << kSilentHost << 9283 << false << false;
    }

    void howRequestsEndAtTheDevice()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, flagAnswered);
        QFETCH(bool, flagDeviceClosesFirst);
        const int requests = flagAnswered ? 8 : 3;
        QUrl url = DeviceApi::controlUrl(host, DeviceApi::get_current_state);
        url.setPort(port);
        const QMap<QByteArray, qint64> before = deviceTcpCounters(net);
        QVERIFY(before.contains("EstabResets") && before.contains("PassiveOpens"));
        const int waitingBefore = deviceConnections(net, host, port, {"time-wait"});
        const int oursWaitingBefore = ourClosesWaiting(host, port);

        NetworkPollHttp poll;
        poll.setTimeoutMs(800);
        int answered = 0;
        int failed = 0;
        connect(&poll, &NetworkPollHttp::replyBody, this, [&](int, bool p_flagOk) { ++(p_flagOk ? answered : failed); });
        // The poll's tick, quicker than its second.
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            if (!poll.isRunning() && answered + failed < requests)
                poll.post(1, url, withToken({{"currentPlayState", ""}}));
        });
        tick.start(200);
        QVERIFY2(QTest::qWaitFor([&] { return answered + failed == requests; }, 30000),
                 qPrintable(QString("%1 answered, %2 failed").arg(answered).arg(failed)));
        tick.stop();
        QTRY_COMPARE_WITH_TIMEOUT(deviceConnections(net, host, port, kOpenStates), 0, 10000);

        const QMap<QByteArray, qint64> after = deviceTcpCounters(net);
        const qint64 opened = after.value("PassiveOpens") - before.value("PassiveOpens");
        const qint64 resets = after.value("EstabResets") - before.value("EstabResets");
        const int waiting = deviceConnections(net, host, port, {"time-wait"}) - waitingBefore;
        qInfo("%d answered, %d given up; at the device %lld connections, %lld reset, %d waiting out the close", answered,
              failed, opened, resets, waiting);
        QCOMPARE(answered, flagAnswered ? requests : 0);
        QCOMPARE(opened, qint64(requests));
        QCOMPARE(resets, flagAnswered ? 0 : qint64(requests));
        if (!flagDeviceClosesFirst) {
            QCOMPARE(waiting, 0);
            return;
        }
        // An orderly end leaves a side waiting out the close: the device's
        // where its end came first, ours where a busy device's came late
        // (both where the two crossed). A reset leaves neither.
        const int oursWaiting = ourClosesWaiting(host, port) - oursWaitingBefore;
        QVERIFY(oursWaitingBefore >= 0);
        QVERIFY2(waiting + oursWaiting >= requests,
                 qPrintable(QString("%1 at the device, %2 of ours waiting out the close").arg(waiting).arg(oursWaiting)));
    }

    // A search's probes of the whole /24, the device, the neighbours and
    // the silent addresses among them, dropped at once: no connection
    // attempt is left a second later, and none starts after.
    void droppedProbesLeaveNoAttemptBehind()
    {
        auto *context = new QObject;
        QPointer<QObject> guard(context);
        QStringList answered;
        for (int host = 2; host <= 254; ++host) {
            const QString ip = "192.0.2." + QString::number(host);
            auto *http = NetworkHttp::create(context, [&answered, ip](const HttpResult &p_result) {
                if (p_result.ok)
                    answered << ip;
            });
            http->request(host, DeviceApi::controlUrl(ip, DeviceApi::device_name).toString(), QJsonObject(), true,
                          false);
        }
        QVERIFY(QTest::qWaitFor([&answered] { return answered.contains(TestNetwork::kDevice); }, 10000));
        QTest::qWait(300);
        const QStringList before = TestNetwork::socketsToTestNetwork();
        QVERIFY2(!before.isEmpty(), "the silent addresses should still be tried");
        delete context;
        QTest::qWait(1000);
        const QStringList after = TestNetwork::socketsToTestNetwork();
        qInfo("connection attempts to the test network: %d before the probes were dropped, %d one second after",
              int(before.size()), int(after.size()));
        QVERIFY2(after.isEmpty(), qPrintable(after.join(' ')));
        QTest::qWait(3000);
        QVERIFY2(TestNetwork::socketsToTestNetwork().isEmpty(), qPrintable(TestNetwork::socketsToTestNetwork().join(' ')));
    }

    // The product's own search of the computer's /24 (the test network's:
    // its one address beside loopback is 192.0.2.1), the crowd and the
    // silent addresses among it: once its bar reports the end, no
    // connection attempt of ours is left open, and none starts after.
    void theSearchLeavesNothingOpenAfterItsEnd()
    {
        qunsetenv(ScanAddressSource::envName);
        SearchDeviceWidget search;
        auto *bar = search.findChild<QProgressBar *>();
        QVERIFY(bar);
        // The candidates are taken as the search starts, outside the tests'
        // loopback-only rule: this process sees no network but the test's.
        QStandardPaths::setTestModeEnabled(false);
        search.searchDevice(QString());
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(bar->maximum() > 200, qPrintable(QString::number(bar->maximum())));
        QVERIFY(!TestNetwork::socketsToTestNetwork().isEmpty());
        QVERIFY2(QTest::qWaitFor([bar] { return bar->value() == bar->maximum(); }, kDeviceTimeoutMs * 10),
                 qPrintable(QString("%1 of %2").arg(bar->value()).arg(bar->maximum())));
        QTest::qWait(1000);
        const QStringList after = TestNetwork::socketsToTestNetwork();
        qInfo("connection attempts to the test network one second after the search's end: %d (%s)",
              int(after.size()), qPrintable(after.join(' ')));
        QVERIFY2(after.isEmpty(), qPrintable(after.join(' ')));
        QTest::qWait(3000);
        QVERIFY2(TestNetwork::socketsToTestNetwork().isEmpty(), qPrintable(TestNetwork::socketsToTestNetwork().join(' ')));
    }
};

LIRK_TEST(TestDeviceNetwork)
#include "tst_devicenetwork.moc"
