// A start with the chosen device away, on a network like a user's: the
// device stored from an earlier run, its link down when the home layout
// connects. The failure dialog shows; once the link is back and the device
// answers the poll, the connection runs again once, the dialog goes and
// the remote panel's card names the device.
#include "dialoghook.h"
#include "fakehttpserver.h"
#include "loopbackbases.h"
#include "testkit.h"
#include "testnetwork.h"
#include "testregistry.h"

#include "core/deviceapi.h"
#include "core/devicereply.h"
#include "core/devicetable.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/sqlitehelper.h"
#include "home/homemain.h"
#include "home/mediadbrefresh.h"
#include "home/remotewidget.h"
#include "widget/dialogconfirm.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QtTest>

class TestDeviceAwayAtStart : public QObject {
    Q_OBJECT
    static constexpr int kTimeoutMs = 1500;
    static constexpr const char *kDeviceName = "Living room";
    TestNetwork *net = nullptr;
    QProcess *device = nullptr;
    FakeHttpServer *outside = nullptr;

    static bool showsTextIn(QWidget *p_widget, const QString &p_text)
    {
        for (QLabel *label : p_widget->findChildren<QLabel *>())
            if (label->text() == p_text)
                return true;
        return false;
    }

    // The fake device's log lines of p_endpoint since p_from.
    int requestsTo(const QString &p_endpoint, int p_from)
    {
        const QByteArray line = "request 9283 /" + p_endpoint.toUtf8() + '\n';
        return net->output(device).mid(p_from).count(line);
    }

    // The device as an earlier run stored it, with a current copy of its
    // library, as it answers a connection now.
    bool storeDevice()
    {
        QObject context;
        QJsonObject answer;
        auto *http = NetworkHttp::create(&context, [&answer](const HttpResult &p_result) { answer = p_result.json; });
        http->request(1, DeviceApi::controlUrl(TestNetwork::kDevice, DeviceApi::device_connected).toString(),
                      QJsonObject{{"connectIP", TestNetwork::kComputer}}, true, false);
        if (!QTest::qWaitFor([&answer] { return !answer.isEmpty(); }, 15000) || !DeviceReply::isDevice(answer))
            return false;
        const QJsonObject record = DeviceReply::record(answer, TestNetwork::kDevice);
        DataDevice stored;
        stored.setData(record);
        TestKit::writeFile(SqliteHelper::pathLirk(), "local copy");
        MediaDbRefresh::storeCopyOrigin(stored.getDeviceID(), stored.getDbFileSize());
        global.device.setData(record);
        return DeviceTable::save(stored);
    }

private slots:
    void initTestCase()
    {
        const QString outsideSuite = TestNetwork::outsideTheSuite();
        if (!outsideSuite.isEmpty())
            QSKIP(qPrintable(outsideSuite));
        // Whatever the window asks of the outside goes to loopback.
        outside = new FakeHttpServer(this);
        QVERIFY(outside->listen(QHostAddress::LocalHost, 0));
        LoopbackBases::pointGlobalAt(outside->baseUrl());
        net = new TestNetwork(this);
        QVERIFY2(net->start({TestNetwork::kDevice}), qPrintable("no test network: " + net->whyNot()));
        device = net->startServing(LIRK_FAKE_DEVICE_EXE, {"--address", TestNetwork::kDevice, "--tracks", "20", "--albums",
                                                          "2", "--still-position", "--keep-alive", "--log-requests"});
        QVERIFY(device);
        global.port = "9283";
        global.port_db = "9286";
        global.http_timeoutMs_device = kTimeoutMs;
        QVERIFY(storeDevice());
        DialogHook::reset();
        DialogHook::setTimeout(15000);
    }

    void cleanupTestCase()
    {
        delete net;
        net = nullptr;
        QFile::remove(SqliteHelper::pathLirk());
    }

    // The home layout started as the main window starts it, the device's
    // link down: the connection request ends at its time-out and the
    // failure dialog opens. The link comes back while it shows; the
    // device's first answer to the poll runs the connection again, the one
    // request of it that reaches the device, and the dialog goes.
    void aDeviceAwayAtStartIsConnectedOnceItAnswers()
    {
        const int logFrom = net->output(device).size();
        QVERIFY(net->setDeviceLink(false));
        HomeMain home;
        auto *remote = home.findChild<RemoteWidget *>();
        auto *dialog = home.findChild<DialogConfirm *>();
        QVERIFY(remote && dialog);
        QElapsedTimer clock;
        qint64 shownAt = -1;
        qint64 backAt = -1;
        qint64 connectedAt = -1;
        qint64 goneAt = -1;
        bool flagAwayWhileShown = false;
        DialogHook::answerNext([&](QDialog *p_dialog) {
            shownAt = clock.elapsed();
            const QPointer<QDialog> shown(p_dialog);
            QTimer::singleShot(2000, this, [&, shown] {
                flagAwayWhileShown = shown && shown->isVisible() && requestsTo(DeviceApi::device_connected, logFrom) == 0
                    && showsTextIn(remote, "There are no devices connected.");
                QVERIFY(net->setDeviceLink(true));
                backAt = clock.elapsed();
            });
            // A dialog left open ends late, so that the test ends.
            QTimer::singleShot(40000, this, [shown] {
                if (shown)
                    shown->reject();
            });
        });
        // Read every few milliseconds; the log's line comes a little after
        // the device took the request.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (connectedAt < 0 && requestsTo(DeviceApi::device_connected, logFrom) > 0)
                connectedAt = clock.elapsed();
            if (shownAt >= 0 && goneAt < 0 && !dialog->isVisible())
                goneAt = clock.elapsed();
        });
        watch.start(20);
        clock.start();
        home.connectDevice(global.device.getDeviceIP());

        const bool flagBack = QTest::qWaitFor([&] { return goneAt >= 0 && connectedAt >= 0; }, 30000);
        qInfo("dialog shown at %lld ms, link back at %lld ms, device_connected at the device at %lld ms, dialog gone "
              "at %lld ms (-1: not within 30 s)",
              shownAt, backAt, connectedAt, goneAt);
        QVERIFY(flagAwayWhileShown);
        QVERIFY2(flagBack, "the device was not connected again, or the dialog stayed");
        QTRY_VERIFY_WITH_TIMEOUT(showsTextIn(remote, kDeviceName), 10000);
        QVERIFY2(connectedAt > backAt && goneAt > backAt, "the device answered before its link was back");
        QVERIFY2(goneAt - backAt < 10000, qPrintable(QString::number(goneAt - backAt)));
        QVERIFY(global.flagConnected);
        QVERIFY(showsTextIn(remote, TestNetwork::kDevice));
        // Once: the polls that follow run no other connection.
        const int polls = requestsTo(DeviceApi::get_current_state, logFrom);
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(DeviceApi::get_current_state, logFrom) >= polls + 3, 15000);
        QCOMPARE(requestsTo(DeviceApi::device_connected, logFrom), 1);
    }
};

LIRK_TEST(TestDeviceAwayAtStart)
#include "tst_deviceawayatstart.moc"
