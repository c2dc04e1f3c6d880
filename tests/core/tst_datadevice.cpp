// The device record, filled from a device reply and from table Device.
#include "core/datadevice.h"
#include "core/sqlitehelper.h"
#include "testregistry.h"

#include <QDir>
#include <QSqlDatabase>
#include <QtTest>

namespace {

QJsonObject fullReply()
{
    return QJsonObject{{"dbFileSize", 2048},          {"deviceID", "ID-1"},        {"deviceIP", "127.0.0.5"},
                       {"deviceName", "Kitchen"},     {"deviceLirkToken", "tok"},  {"deviceType", "DV237"},
                       {"deviceVersion", "4.2"},      {"isDbScanning", true},      {"musicPlaytype", 3}};
}

} // namespace

class TestDataDevice : public QObject {
    Q_OBJECT
private slots:
    void freshRecord()
    {
        DataDevice device;
        QCOMPARE(device.playType, QString("NONE"));
        QVERIFY(device.getDeviceIP().isEmpty());
        QVERIFY(device.getDeviceLirkToken().isEmpty());
        QCOMPARE(device.getDbFileSize(), qint64(0));
        QVERIFY(!device.getIsDbScanning());
    }

    void readsAFullReply()
    {
        DataDevice device;
        device.setData(fullReply());
        QCOMPARE(device.getDeviceID(), QString("ID-1"));
        QCOMPARE(device.getDeviceIP(), QString("127.0.0.5"));
        QCOMPARE(device.getDeviceName(), QString("Kitchen"));
        QCOMPARE(device.getDeviceLirkToken(), QString("tok"));
        QCOMPARE(device.getDeviceType(), QString("DV237"));
        QCOMPARE(device.getDeviceVersion(), QString("4.2"));
        QCOMPARE(device.getDbFileSize(), qint64(2048));
        QVERIFY(device.getIsDbScanning());
        QCOMPARE(device.getMusicPlaytype(), 3);
        QCOMPARE(device.playType, QString("NONE"));
    }

    void convertsReplyValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("size truncated") << "dbFileSize" << QJsonValue(1234.9) << QVariant(qint64(1234));
        QTest::newRow("size as text") << "dbFileSize" << QJsonValue("1234") << QVariant(qint64(0));
        QTest::newRow("size beyond 2 GiB") << "dbFileSize" << QJsonValue(qint64(5000000000)) << QVariant(qint64(5000000000));
        QTest::newRow("scanning as number") << "isDbScanning" << QJsonValue(1) << QVariant(false);
        QTest::newRow("scanning as bool") << "isDbScanning" << QJsonValue(true) << QVariant(true);
        QTest::newRow("play type fraction") << "musicPlaytype" << QJsonValue(2.5) << QVariant(0);
        QTest::newRow("name as number") << "deviceName" << QJsonValue(7) << QVariant(QString());
    }
    void convertsReplyValues()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QVariant, expected);
        DataDevice device;
        device.setData(fullReply());
        device.setData(QJsonObject{{key, value}});
        const QVariantMap got{{"dbFileSize", device.getDbFileSize()},
                              {"isDbScanning", device.getIsDbScanning()},
                              {"musicPlaytype", device.getMusicPlaytype()},
                              {"deviceName", device.getDeviceName()}};
        QCOMPARE(got.value(key), expected);
    }

    void absentKeysKeepTheirValues()
    {
        DataDevice device;
        device.setData(fullReply());
        device.playType = "TIDAL";
        device.setData(QJsonObject{{"deviceIP", "127.0.0.9"}});
        QCOMPARE(device.getDeviceIP(), QString("127.0.0.9"));
        QCOMPARE(device.getDeviceName(), QString("Kitchen"));
        QCOMPARE(device.getDbFileSize(), qint64(2048));
        device.setData(QVariantList());
        QCOMPARE(device.getDeviceIP(), QString("127.0.0.9"));
        QCOMPARE(device.playType, QString("TIDAL"));
    }

    // The row as table Device stores it: written with bound values, read
    // back with "SELECT * FROM Device".
    void readsTheStoredRow()
    {
        QVERIFY(QDir().mkpath(SqliteHelper::configFolder()));
        QVariantList rows;
        {
            SqliteHelper sqlite;
            QCOMPARE(sqlite.addConnectionLocal().type(), QSqlError::NoError);
            QVERIFY(sqlite.exec("CREATE TABLE IF NOT EXISTS Device (deviceID VARCHAR(20), deviceIP VARCHAR(20), "
                                "deviceName VARCHAR(20), deviceLirkToken VARCHAR(30), deviceType VARCHAR(20), "
                                "deviceVersion VARCHAR(20), isDbScanning integer, musicPlaytype integer, "
                                "dbFileSize integer)"));
            QVERIFY(sqlite.exec("INSERT INTO Device VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                {"ID-2", "127.0.0.6", "Bob's room", "t'k", "DV468", "5.0", 1, 7,
                                 qint64(3000000000)}));
            QVERIFY(sqlite.exec("SELECT * FROM Device", rows));
            sqlite.close();
        }
        QSqlDatabase::removeDatabase("lirk_desktop");
        rows.append(QVariantMap{{"deviceName", "second row is ignored"}});

        DataDevice device;
        device.setData(rows);
        QCOMPARE(device.getDeviceID(), QString("ID-2"));
        QCOMPARE(device.getDeviceName(), QString("Bob's room"));
        QCOMPARE(device.getDeviceLirkToken(), QString("t'k"));
        QVERIFY(device.getIsDbScanning());
        QCOMPARE(device.getMusicPlaytype(), 7);
        QCOMPARE(device.getDbFileSize(), qint64(3000000000));
    }
};

LIRK_TEST(TestDataDevice)
#include "tst_datadevice.moc"
