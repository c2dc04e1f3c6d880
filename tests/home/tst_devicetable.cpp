// Table Device keeps exactly the one device last saved, reports when it
// could not be written, and refills a device record.
#include "testregistry.h"

#include "core/datadevice.h"
#include "core/sqlitehelper.h"
#include "core/devicetable.h"
#include "sqliteprobe.h"

#include <QDir>
#include <QtTest>

namespace {

QJsonObject deviceJson(const QString &p_name, const QString &p_token)
{
    return QJsonObject{{"deviceID", "AA:BB"},       {"deviceIP", "127.0.0.1"},  {"deviceName", p_name},
                       {"deviceLirkToken", p_token}, {"deviceType", "DV468"},    {"deviceVersion", "4.1"},
                       {"isDbScanning", true},       {"musicPlaytype", 3},       {"dbFileSize", 123456}};
}

} // namespace

class TestDeviceTable : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QDir(SqliteHelper::configFolder()).mkpath(".");
        QFile::remove(SqliteHelper::pathLocal());
        QDir(SqliteHelper::pathLocal()).removeRecursively();
    }

    void twoSavesLeaveOneRowThatRefillsADevice()
    {
        DataDevice first;
        first.setData(deviceJson("Living room", "tok1"));
        QVERIFY(DeviceTable::save(first));
        DataDevice second;
        second.setData(deviceJson("Kid's \"room\"; DROP TABLE Device;--", "to'k2"));
        QVERIFY(DeviceTable::save(second));

        const QVariantList rows = SqliteProbe::rows(SqliteHelper::pathLocal(), "SELECT * FROM Device");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value("isDbScanning").toInt(), 1);

        DataDevice loaded;
        QVERIFY(DeviceTable::load(loaded));
        QCOMPARE(loaded.getDeviceName(), second.getDeviceName());
        QCOMPARE(loaded.getDeviceLirkToken(), QString("to'k2"));
        QCOMPARE(loaded.getDeviceID(), QString("AA:BB"));
        QCOMPARE(loaded.getDeviceIP(), QString("127.0.0.1"));
        QCOMPARE(loaded.getDeviceType(), QString("DV468"));
        QCOMPARE(loaded.getDeviceVersion(), QString("4.1"));
        QCOMPARE(loaded.getIsDbScanning(), true);
        QCOMPARE(loaded.getMusicPlaytype(), 3);
        QCOMPARE(loaded.getDbFileSize(), qint64(123456));

        qint64 size = 0;
        QVERIFY(DeviceTable::readDbFileSize(size));
        QCOMPARE(size, qint64(123456));
    }

    void missingTableReadsNothing()
    {
        DataDevice device;
        device.setData(QJsonObject{{"deviceIP", "127.0.0.7"}});
        QVERIFY(!DeviceTable::load(device));
        QCOMPARE(device.getDeviceIP(), QString("127.0.0.7"));
        qint64 size = -5;
        QVERIFY(!DeviceTable::readDbFileSize(size));
        QCOMPARE(size, qint64(-5));
    }

    void failedInsertReportsAndKeepsTheOldRow()
    {
        {
            SqliteHelper helper;
            QCOMPARE(helper.addConnectionLocal().type(), QSqlError::NoError);
            QVERIFY(helper.exec("CREATE TABLE Device (deviceID VARCHAR(20))"));
            QVERIFY(helper.exec("INSERT INTO Device (deviceID) VALUES ('old')"));
            helper.close();
        }
        DataDevice device;
        device.setData(deviceJson("New", "tok"));
        QVERIFY(!DeviceTable::save(device));
        const QVariantList rows = SqliteProbe::rows(SqliteHelper::pathLocal(), "SELECT * FROM Device");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value("deviceID").toString(), QString("old"));
    }

    void tokenComesOnlyToTheStoredDevice()
    {
        if (!qEnvironmentVariableIsSet("LIRK_IN_DBUS"))
            QSKIP("the credential store exists only in the test sandbox (scripts/test)");
        DataDevice stored;
        stored.setData(deviceJson("Living room", "tok-stored"));
        QVERIFY(DeviceTable::save(stored));

        // One start reads the row and keeps it; in another the user chose
        // another device before the credential store answered.
        DataDevice kept;
        QString keptToken;
        QVERIFY(DeviceTable::loadAsync(kept, this, [&keptToken](const QString &p_token) { keptToken = p_token; }));
        DataDevice switched;
        bool flagSwitchedGotToken = false;
        QVERIFY(DeviceTable::loadAsync(switched, this,
                                       [&flagSwitchedGotToken](const QString &) { flagSwitchedGotToken = true; }));
        switched.setData(QJsonObject{{"deviceID", "CC:DD"}, {"deviceIP", "127.0.0.9"}, {"deviceName", "Kitchen"}});

        QTRY_COMPARE(keptToken, QString("tok-stored"));
        QTest::qWait(200);
        QVERIFY(!flagSwitchedGotToken);
        QVERIFY(switched.getDeviceLirkToken().isEmpty());
    }

    void unopenableDatabaseReportsFailure()
    {
        // A folder where the file should be: the database cannot open.
        QVERIFY(QDir().mkpath(SqliteHelper::pathLocal()));
        DataDevice device;
        device.setData(deviceJson("New", "tok"));
        QVERIFY(!DeviceTable::save(device));
        QVERIFY(!DeviceTable::load(device));
    }
};

LIRK_TEST(TestDeviceTable)
#include "tst_devicetable.moc"
