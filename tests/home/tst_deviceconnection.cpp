// The connection flow on its own, against the fake device: what a good,
// a failed and a late answer lead to, without the home layout around it.
#include "fakedevice.h"
#include "fakedevicemember.h"
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/nowplayingstate.h"
#include "core/sqlitehelper.h"
#include "testkit.h"
#include "home/deviceconnection.h"
#include "core/devicetable.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

class TestDeviceConnection : public QObject {
    Q_OBJECT
private:
    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        FakeDeviceMember::install(*device);
        global.port = device->portText();
        global.device.setData(QJsonObject{{"deviceIP", device->ip()}, {"deviceID", "FAKE-0001"}});
        QDir().mkpath(SqliteHelper::configFolder());
        QFile::remove(SqliteHelper::pathLirk());
    }
    void cleanup()
    {
        NowPlayingState::getInstance()->reset();
        delete device;
        QFile::remove(SqliteHelper::pathLirk());
    }

    void goodAnswerStoresTheDeviceAndTellsThePages()
    {
        QFile copy(SqliteHelper::pathLirk());
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write("local copy");
        copy.close();
        device->state()["dbFileSize"] = 4321;
        DeviceConnection connection;
        QSignalSpy answered(&connection, &DeviceConnection::signal_answered);
        QSignalSpy stale(&connection, &DeviceConnection::signal_stale);
        QSignalSpy failed(&connection, &DeviceConnection::signal_failed);
        QSignalSpy connected(Linker::getInstance(), &Linker::signal_connected);
        connection.connectDevice(device->ip());
        QVERIFY(device->waitFor("get_lirk_user_info"));
        QCOMPARE(answered.size(), 1);
        // The stored size (none) differs from the device's.
        QCOMPARE(stale.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(connected.size(), 1);
        DataDevice stored;
        QVERIFY(DeviceTable::load(stored));
        QCOMPARE(stored.getDeviceIP(), device->ip());
        QCOMPARE(stored.getDbFileSize(), qint64(0));
        QVERIFY(global.flagConnected);
    }

    void failedAnswerIsTold()
    {
        device->route("device_connected", FakeHttpServer::Reply::withStatus(500));
        DeviceConnection connection;
        QSignalSpy failed(&connection, &DeviceConnection::signal_failed);
        QSignalSpy answered(&connection, &DeviceConnection::signal_answered);
        connection.connectDevice(device->ip());
        QVERIFY(failed.wait());
        QCOMPARE(answered.size(), 0);
    }

    // A connection that failed is asked again once a poll hears the device,
    // and only a state record is the device heard: a page of some other
    // server on its port is not.
    void failedConnectionIsRetriedAtTheFirstRecord()
    {
        device->route("device_connected", FakeHttpServer::Reply::withStatus(500));
        DeviceConnection connection;
        QSignalSpy failed(&connection, &DeviceConnection::signal_failed);
        connection.connectDevice(device->ip());
        QVERIFY(failed.wait());
        TestKit::flushDeletes();
        NowPlayingState *state = NowPlayingState::getInstance();
        // A request, when one is made, is made at once.
        state->applyPollBody(true, "<html><body>Router login</body></html>");
        QCOMPARE(connection.findChildren<NetworkHttp *>().size(), 0);
        state->applyPollBody(true, R"({"code":"G0000","data":{"playType":"MUSIC"}})");
        QCOMPARE(connection.findChildren<NetworkHttp *>().size(), 1);
        QVERIFY(device->waitFor("device_connected", 2));
    }

    void answerToAnEarlierAddressIsDropped()
    {
        FakeHttpServer::Reply slow = FakeHttpServer::Reply::json(
            QJsonObject{{"status", QJsonObject()}, {"data", device->deviceData()}});
        slow.delayMs = 300;
        device->route("device_connected", slow);
        FakeDevice other;
        QVERIFY(other.start(QHostAddress("127.0.0.3"), device->port()));
        other.route("device_connected", FakeHttpServer::Reply::hang());
        DeviceConnection connection;
        QSignalSpy answered(&connection, &DeviceConnection::signal_answered);
        connection.connectDevice(device->ip());
        connection.connectDevice(other.ip());
        QVERIFY(other.waitFor("device_connected"));
        QTest::qWait(700);
        QCOMPARE(device->requests("device_connected").size(), 1);
        QCOMPARE(answered.size(), 0);
    }
};

LIRK_TEST(TestDeviceConnection)

#include "tst_deviceconnection.moc"
