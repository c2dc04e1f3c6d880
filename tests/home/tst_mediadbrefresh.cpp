// The media database flow on its own: the stale test, one download at a
// time, the converted copy replacing lirk.db in one step, and failures that
// leave lirk.db and the stored size as they were.
#include "fakedevicemediadb.h"
#include "testkit.h"
#include "sqliteprobe.h"
#include "testregistry.h"

#include "core/appsettings.h"
#include "core/datadevice.h"
#include "core/global.h"
#include "core/sqlitehelper.h"
#include "core/devicetable.h"
#include "home/mediadbrefresh.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The stored device row, and the device the copy came from (none: a copy
// kept from before that was stored).
void storeSize(qint64 p_size, const QString &p_copyDeviceID = QString())
{
    DataDevice device;
    device.setData(QJsonObject{{"deviceID", "FAKE-0001"}, {"deviceIP", "127.0.0.1"}, {"dbFileSize", p_size}});
    QVERIFY(DeviceTable::save(device));
    // An empty ID writes no origin at all, which is the state the "copy from before, no device"
    // row needs.
    if (!p_copyDeviceID.isEmpty())
        MediaDbRefresh::storeCopyOrigin(p_copyDeviceID, p_size);
}

} // namespace

// Runs MediaDbRefresh against a fake device on the loopback address and compares the two database
// files and the stored size before and after. A refresh goes from start() to signal_converted or
// signal_failed, and after the first of these the owner calls replaceCopy(). The global device and
// the files are shared by the tests, so init() sets them back each time.
class TestMediaDbRefresh : public QObject {
    Q_OBJECT
private:
    FakeDeviceMediaDb *mediaDb = nullptr;

private slots:
    void init()
    {
        mediaDb = new FakeDeviceMediaDb;
        QVERIFY(mediaDb->start());
        // Puts the ID back to FAKE-0001, since the test that switches devices leaves FAKE-0002
        // behind.
        global.device.setData(QJsonObject{{"deviceIP", "127.0.0.1"}, {"deviceID", "FAKE-0001"}});
        QFile::remove(SqliteHelper::pathLirk());
        QFile::remove(SqliteHelper::pathLirk_tmp());
    }
    // Runs once the test function has returned, so a local MediaDbRefresh is gone before its
    // server, even the one failureKeepsCopyAndSize() has just started again.
    void cleanup() { delete mediaDb; }

    void staleness_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("copyDevice");
        QTest::addColumn<bool>("stale");
        // Each row is asked about FAKE-0001 at size 500. This one agrees in device, size and a
        // copy with content; the rows below break one of these each, and 499 against 500 is
        // already stale.
        QTest::newRow("current") << QByteArray("copy") << qint64(500) << "FAKE-0001" << false;
        QTest::newRow("other size") << QByteArray("copy") << qint64(499) << "FAKE-0001" << true;
        QTest::newRow("other device, same size") << QByteArray("copy") << qint64(500) << "FAKE-0002" << true;
        QTest::newRow("copy from before, no device") << QByteArray("copy") << qint64(500) << QString() << true;
        QTest::newRow("empty copy") << QByteArray() << qint64(500) << "FAKE-0001" << true;
    }
    void staleness()
    {
        QFETCH(QByteArray, copy);
        QFETCH(qint64, stored);
        QFETCH(QString, copyDevice);
        QFETCH(bool, stale);
        // storeSize() writes no origin for an empty ID, so that row must not find the one an
        // earlier row stored.
        QSettings(AppSettings::organizationName, AppSettings::applicationName).clear();
        TestKit::writeFile(SqliteHelper::pathLirk(), copy);
        storeSize(stored, copyDevice);
        QCOMPARE(MediaDbRefresh::isStale("FAKE-0001", 500), stale);
        // With the file gone the answer is stale whatever is stored, even in the "current" row
        // that has just answered false.
        QFile::remove(SqliteHelper::pathLirk());
        QVERIFY(MediaDbRefresh::isStale("FAKE-0001", 500));
    }

    void convertedDownloadReplacesTheCopy()
    {
        const qint64 size = mediaDb->serveGenerated(20);
        TestKit::writeFile(SqliteHelper::pathLirk(), "old copy");
        // Differs from the served size, so the check at the end can tell that the new size was
        // stored.
        storeSize(1);
        MediaDbRefresh refresh;
        QSignalSpy converted(&refresh, &MediaDbRefresh::signal_converted);
        QSignalSpy failed(&refresh, &MediaDbRefresh::signal_failed);
        QVERIFY(refresh.start(size));
        QVERIFY(!refresh.start(size));
        QVERIFY(converted.wait(15000));
        QCOMPARE(mediaDb->count(), 1);
        // Nothing is replaced until the owner says so.
        QCOMPARE(TestKit::readFile(SqliteHelper::pathLirk()), QByteArray("old copy"));
        QVERIFY(refresh.replaceCopy());
        // A converted copy can be put in place once; a second call finds nothing to use and
        // returns false.
        QVERIFY(!refresh.replaceCopy());
        QVERIFY(SqliteProbe::tables(SqliteHelper::pathLirk()).contains("audio"));
        QVERIFY(!QFile::exists(SqliteHelper::pathLirk_tmp()));
        QCOMPARE(MediaDbRefresh::storedDbFileSize(), size);
        QVERIFY(!MediaDbRefresh::isStale(global.device.getDeviceID(), size));
        QVERIFY(!refresh.isRunning());
        QCOMPARE(failed.size(), 0);
    }

    // A switch while a download runs: the one that ends is the device's
    // before, so the current device's is fetched in its place.
    void downloadForTheDeviceBeforeIsNotKept()
    {
        const qint64 size = mediaDb->serveGenerated(20);
        MediaDbRefresh refresh;
        QSignalSpy converted(&refresh, &MediaDbRefresh::signal_converted);
        QVERIFY(refresh.start(size));
        global.device.setData(QJsonObject{{"deviceIP", "127.0.0.1"}, {"deviceID", "FAKE-0002"}, {"dbFileSize", size}});
        QVERIFY(converted.wait(15000));
        // Two requests by the time of the first signal_converted: the download for FAKE-0001 ended
        // without that signal and another was made for FAKE-0002.
        QCOMPARE(mediaDb->count(), 2);
        QVERIFY(refresh.replaceCopy());
        QCOMPARE(MediaDbRefresh::copyDeviceID(), QString("FAKE-0002"));
    }

    void failureKeepsCopyAndSize()
    {
        mediaDb->serve(FakeHttpServer::Reply::withStatus(404, "not here"));
        TestKit::writeFile(SqliteHelper::pathLirk(), "old copy");
        storeSize(1);
        MediaDbRefresh refresh;
        QSignalSpy failed(&refresh, &MediaDbRefresh::signal_failed);
        QVERIFY(refresh.start(999));
        QVERIFY(failed.wait(10000));
        QVERIFY(!refresh.isRunning());
        // Nothing was converted, so there is nothing to put in place and the old bytes must stay.
        QVERIFY(!refresh.replaceCopy());
        QCOMPARE(TestKit::readFile(SqliteHelper::pathLirk()), QByteArray("old copy"));
        QCOMPARE(MediaDbRefresh::storedDbFileSize(), qint64(1));
        // And it may start again.
        QVERIFY(refresh.start(999));
    }
};

LIRK_TEST(TestMediaDbRefresh)

#include "tst_mediadbrefresh.moc"
