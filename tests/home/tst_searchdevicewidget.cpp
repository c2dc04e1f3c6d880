// Device search against fake devices on loopback addresses: which rows are
// listed, what each probe sends, the typed-address probe, replies of an
// earlier search, the choice of a row and its storage in table Device.
#include "fakedevice.h"
#include "requestidspy.h"
#include "sqliteprobe.h"
#include "testregistry.h"
#include "core/datadevice.h"
#include "core/devicetable.h"
#include "core/secretstore.h"

#include "core/global.h"
#include "core/networkhttp.h"
#include "core/scanaddresssource.h"
#include "core/sqlitehelper.h"
#include "widget/searchdevicewidget.h"
#include "widget/clickablewidget.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kAllHosts = "127.0.0.1-127.0.0.255";

// The text counts only while page 0 is in front. An empty result therefore means that another page
// is showing, which is how typedAddress expects a found device to look.
QString message(SearchDeviceWidget &p_widget)
{
    auto *pages = p_widget.findChild<QStackedWidget *>();
    auto *label = qobject_cast<QLabel *>(pages->widget(0));
    return pages->currentIndex() == 0 ? label->text() : QString();
}

QStringList listedModels(SearchDeviceWidget &p_widget)
{
    QStringList models;
    for (QLabel *label : p_widget.findChildren<QLabel *>("deviceType"))
        models << label->text();
    return models;
}

QList<ClickableWidget *> rows(SearchDeviceWidget &p_widget)
{
    return p_widget.findChildren<ClickableWidget *>("wg_deviceTotal");
}

// Compares the whole text of each label in a row with the address and gives null when no row
// carries it, so callers check the result before they rely on it.
ClickableWidget *rowOf(SearchDeviceWidget &p_widget, const QString &p_ip)
{
    for (ClickableWidget *row : rows(p_widget)) {
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (label->text() == p_ip)
                return row;
        }
    }
    return nullptr;
}

// Asks isHidden() and not isVisible(): the widget is not shown in these tests, so isVisible()
// would be false for a checked row too, while isHidden() tells whether the label itself was
// hidden.
bool isChecked(ClickableWidget *p_row)
{
    return !p_row->findChild<QLabel *>("lb_check")->isHidden();
}

int progress(SearchDeviceWidget &p_widget)
{
    return p_widget.findChild<QProgressBar *>()->value();
}

// Reads the database file with its own SELECT, so the tests see what a save left on disk and not
// what the widget remembers.
QVariantList storedDevices()
{
    return SqliteProbe::rows(SqliteHelper::pathLocal(), "SELECT * FROM Device");
}

} // namespace

// QtTest calls init() and cleanup() around each test function and each data row, so every case
// starts with two fresh devices, no chosen device and no database file. Both devices listen on the
// one port in global.port, at different loopback addresses, because a search varies the address
// and not the port. The tests start a search, wait with QTRY for the replies, then check the
// widget, the requests the fakes received, and the stored rows.
class TestSearchDeviceWidget : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDevice> living; // a DV468 on 127.0.0.23
    // Answers probes like the other device, but its model is one the search does not list. One
    // test replaces it with a listed model.
    std::unique_ptr<FakeDevice> hidden; // a DV794 on 127.0.0.187
    // The time-out as it was before the test, kept because nothingOfASearchOutlivesItsEnd changes
    // the global one.
    int deviceTimeoutMs = 0;

    // Listens on global.port, so that has to be set first. A device already held in p_device is
    // destroyed by the assignment, which gives up its address.
    void startDevice(std::unique_ptr<FakeDevice> &p_device, const QString &p_ip, const QString &p_type,
                     const QString &p_name)
    {
        p_device = std::make_unique<FakeDevice>();
        QVERIFY(p_device->start(QHostAddress(p_ip), global.port.toUShort()));
        p_device->state()["deviceType"] = p_type;
        p_device->state()["deviceName"] = p_name;
    }

private slots:
    void init()
    {
        deviceTimeoutMs = global.http_timeoutMs_device;
        living = std::make_unique<FakeDevice>();
        // Started without a port, and the port it got then becomes global.port. The second device
        // must come after that line, as startDevice() reads it.
        QVERIFY(living->start(QHostAddress("127.0.0.23")));
        global.port = living->portText();
        living->state()["deviceName"] = "Living room";
        startDevice(hidden, "127.0.0.187", "DV794", "Hidden one");
        ScanAddressSource::setTestAddresses(kAllHosts);
        // With no current address and no connection, no row should come up already chosen.
        // currentDeviceComesChosenAndClicksMoveTheChoice sets both the other way.
        global.device.setData(QJsonObject{{"deviceIP", QString()}});
        global.flagConnected = false;
        QDir(SqliteHelper::configFolder()).mkpath(".");
        QFile::remove(SqliteHelper::pathLocal());
    }
    void cleanup()
    {
        // The shared settings are put back before the check at the end, since a failing QVERIFY
        // leaves the function at once.
        global.http_timeoutMs_device = deviceTimeoutMs;
        living.reset();
        hidden.reset();
        ScanAddressSource::clearTestAddresses();
        // No scan of this suite may have been offered anything but loopback.
        QVERIFY(ScanAddressSource::refusedAddresses().isEmpty());
    }

    void scanProbesEveryAddressAndListsOnlyShownModels()
    {
        SearchDeviceWidget widget;
        RequestIdSpy spy(&widget);
        // An empty address asks for a scan of the configured addresses; a text asks for a probe of
        // that one address.
        widget.searchDevice(QString());
        QCOMPARE(spy.capture(), 255);
        QCOMPARE(message(widget), QString("Looking for a device."));
        QTRY_COMPARE_WITH_TIMEOUT(progress(widget), 255, 15000);

        QCOMPARE(spy.ids().size(), 255);
        // Scan probes carry the id 99, a typed address the id 98. With 255 ids in all and 255 of
        // them 99, no other request was answered.
        QCOMPARE(spy.ids().count(99), 255);
        for (FakeDevice *device : {living.get(), hidden.get()}) {
            QCOMPARE(device->requests("device_name").size(), 1);
            const FakeHttpServer::Request probe = device->last("device_name");
            QCOMPARE(probe.method, QByteArray("POST"));
            QVERIFY(probe.jsonDocument().isObject());
            QVERIFY(probe.json().isEmpty());
            QVERIFY(probe.header("authorization").isEmpty());
        }
        // Both devices received a probe, as checked above, yet one row appears: the model is
        // judged from the reply, not before asking.
        QCOMPARE(listedModels(widget), QStringList{"DV468"});
        QVERIFY(widget.hasFoundDevice());
        QVERIFY(!widget.isSelectedDevice());
        QVERIFY(rowOf(widget, "127.0.0.23"));
        QVERIFY(!isChecked(rowOf(widget, "127.0.0.23")));
    }

    // With both devices gone nobody answers. The progress must still reach 255, so failed probes
    // count as finished, and the message changes without a single reply.
    void everyProbeRefusedShowsDeviceNotFound()
    {
        living.reset();
        hidden.reset();
        SearchDeviceWidget widget;
        widget.searchDevice(QString());
        QTRY_COMPARE_WITH_TIMEOUT(message(widget), QString("Device not found."), 15000);
        QCOMPARE(progress(widget), 255);
        QVERIFY(!widget.hasFoundDevice());
    }

    void scanOfNonLoopbackAddressesSendsNothing()
    {
        ScanAddressSource::setTestAddresses("192.168.0.1-192.168.0.255");
        SearchDeviceWidget widget;
        RequestIdSpy spy(&widget);
        widget.searchDevice(QString());
        QCOMPARE(spy.capture(), 0);
        QCOMPARE(ScanAddressSource::refusedAddresses().size(), 255);
        // These refusals are intended. The list has to be emptied here, or the check in cleanup()
        // would fail.
        ScanAddressSource::clearRefusedAddresses();
    }

    // An empty "shown" stands for a found device, where the message page is not in front. The
    // partial address sends no probe either way, but the refresh button reports an error while
    // Return gives a hint.
    void typedAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<int>("probes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("return on a device") << "127.0.0.23" << true << 1 << QString();
        QTest::newRow("refresh on a device") << "127.0.0.23" << false << 1 << QString();
        QTest::newRow("return on a hidden model") << "127.0.0.187" << true << 1 << "Device not found.";
        QTest::newRow("return on nobody") << "127.0.0.99" << true << 1 << "Device not found.";
        QTest::newRow("refresh on a partial address") << "127.0.0" << false << 0 << "IP address is incorrect.";
        QTest::newRow("return on a partial address")
            << "127.0.0" << true << 0 << "Click the search icon to search the device IP.";
    }
    void typedAddress()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byReturn);
        QFETCH(int, probes);
        QFETCH(QString, shown);
        SearchDeviceWidget widget;
        RequestIdSpy spy(&widget);
        auto *field = widget.findChild<QLineEdit *>();
        QTest::keyClicks(field, typed);
        // Confirms that the field took every key before the search is started, so a later failure
        // is not one of typing.
        QCOMPARE(field->text(), typed);
        if (byReturn)
            QTest::keyClick(field, Qt::Key_Return);
        else
            widget.findChild<QPushButton *>("btn_refresh")->click();

        QCOMPARE(spy.capture(), probes);
        if (probes > 0)
            QTRY_COMPARE(spy.ids(), QList<int>{98});
        // The message depends on the reply, so it is read once nothing is pending. For rows
        // without a probe this holds at once.
        QTRY_COMPARE(spy.pending(), 0);
        QCOMPARE(message(widget), shown);
        QCOMPARE(widget.hasFoundDevice(), shown.isEmpty());
        QCOMPARE(living->requests("device_name").size() + hidden->requests("device_name").size(),
                 typed == "127.0.0.23" || typed == "127.0.0.187" ? 1 : 0);
    }

    void typedNonLoopbackAddressIsNotProbed()
    {
        SearchDeviceWidget widget;
        RequestIdSpy spy(&widget);
        widget.searchDevice("192.168.0.10");
        QCOMPARE(spy.capture(), 0);
        QCOMPARE(message(widget), QString("Device not found."));
        QCOMPARE(ScanAddressSource::refusedAddresses(), QStringList{"192.168.0.10"});
        ScanAddressSource::clearRefusedAddresses();
    }

    void deviceIsKeptUnderTheProbedAddress()
    {
        // The device claims another address than the one it is reached at. The row, the signal and
        // the stored record must all carry 127.0.0.23.
        living->state()["deviceIP"] = "10.20.30.40";
        SearchDeviceWidget widget;
        QSignalSpy chosen(&widget, &SearchDeviceWidget::signal_selectedDevice);
        widget.searchDevice("127.0.0.23");
        QTRY_VERIFY(widget.hasFoundDevice());
        ClickableWidget *row = rowOf(widget, "127.0.0.23");
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), QString("127.0.0.23"));

        // A store that answers late (locked, asking for its password) does
        // not hold up the click.
        // A save that waited would take the whole delay; half of it is
        // beyond what a busy machine adds to one that does not.
        const int delayMs = 3000;
        SecretStore::setAnswerDelayForTest(delayMs);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(widget.saveSelectedDevice());
        QVERIFY2(clock.elapsed() < delayMs / 2, qPrintable(QString("took %1 ms").arg(clock.elapsed())));
        // Read without waiting: the row must be there when the save returns. Only the token's
        // marker may come later, so that check waits up to 9000 ms, three times the delay.
        const QVariantList stored = storedDevices();
        QCOMPARE(stored.size(), 1);
        const QVariantMap row0 = stored.first().toMap();
        QCOMPARE(row0.value("deviceIP").toString(), QString("127.0.0.23"));
        QCOMPARE(row0.value("deviceName").toString(), QString("Living room"));
        // The token itself goes into the credential store; the row names it
        // once the store has taken it.
        QTRY_COMPARE_WITH_TIMEOUT(storedDevices().value(0).toMap().value("deviceLirkToken").toString(),
                                  SecretStore::markerFor(DeviceTable::secretName), 3 * delayMs);
        // The delay is set on the store as a whole and not on this widget, so it is taken back for
        // whatever uses the store next.
        SecretStore::setAnswerDelayForTest(0);
        DataDevice loaded;
        QVERIFY(DeviceTable::load(loaded));
        // The row holds only a marker, so getting the real token back shows that loading looks it
        // up in the store.
        QCOMPARE(loaded.getDeviceLirkToken(), living->token());
        // Saving chooses nothing for the program.
        QVERIFY(global.device.getDeviceIP().isEmpty());
    }

    // A save must fail before any search, with a device found but not chosen, and when the
    // database cannot be opened.
    void savingWithoutSelectionOrDatabaseFails()
    {
        SearchDeviceWidget widget;
        QVERIFY(!widget.saveSelectedDevice());
        widget.searchDevice("127.0.0.23");
        QTRY_VERIFY(widget.hasFoundDevice());
        QVERIFY(!widget.saveSelectedDevice());
        QVERIFY(storedDevices().isEmpty());

        QTest::mouseClick(rowOf(widget, "127.0.0.23"), Qt::LeftButton);
        QVERIFY(widget.saveSelectedDevice());
        // Saving again must replace the stored device: the table still has one row.
        QVERIFY(widget.saveSelectedDevice());
        QCOMPARE(storedDevices().size(), 1);

        // A folder where the file should be: the database cannot open.
        QVERIFY(QFile::remove(SqliteHelper::pathLocal()));
        QVERIFY(QDir().mkpath(SqliteHelper::pathLocal()));
        QVERIFY(!widget.saveSelectedDevice());
        // The folder has to go here, because the QFile::remove() in init() does not delete a
        // folder and the next test would find it in the way.
        QVERIFY(QDir(SqliteHelper::pathLocal()).removeRecursively());
    }

    void currentDeviceComesChosenAndClicksMoveTheChoice()
    {
        startDevice(hidden, "127.0.0.24", "DV237", "Kitchen");
        global.device.setData(QJsonObject{{"deviceIP", "127.0.0.24"}});
        global.flagConnected = true;
        ScanAddressSource::setTestAddresses("127.0.0.23,127.0.0.24");
        SearchDeviceWidget widget;
        QSignalSpy chosen(&widget, &SearchDeviceWidget::signal_selectedDevice);
        widget.searchDevice(QString());
        QTRY_COMPARE(rows(widget).size(), 2);
        ClickableWidget *kitchen = rowOf(widget, "127.0.0.24");
        ClickableWidget *living_row = rowOf(widget, "127.0.0.23");
        QVERIFY(widget.isSelectedDevice());
        QVERIFY(isChecked(kitchen));
        QVERIFY(!isChecked(living_row));

        QTest::mouseClick(kitchen, Qt::LeftButton);
        // A click on the row already chosen changes nothing and sends no signal.
        QCOMPARE(chosen.size(), 0);
        QTest::mouseClick(living_row, Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), QString("127.0.0.23"));
        QVERIFY(isChecked(living_row));
        QVERIFY(!isChecked(kitchen));
        global.flagConnected = false;
    }

    void sameDeviceAnsweringTwiceIsListedOnce()
    {
        ScanAddressSource::setTestAddresses("127.0.0.23,127.0.0.23");
        SearchDeviceWidget widget;
        widget.searchDevice(QString());
        // Progress counts probes, not devices: the address given twice makes 2, though one row is
        // listed.
        QTRY_COMPARE(progress(widget), 2);
        QCOMPARE(rows(widget).size(), 1);
    }

    // A slow device of the first search has not answered when a second
    // search begins: its probe is given up, and nothing of it lists a row
    // or counts towards the new search.
    void repliesOfAnEarlierSearchAreDropped()
    {
        // The reply is a valid device record, only 400 ms late. If it were still accepted, it
        // would list a row.
        living->server().route("/device_name", [this](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                QJsonObject{{"status", QJsonObject()}, {"data", living->deviceData()}});
            reply.delayMs = 400;
            return reply;
        });
        ScanAddressSource::setTestAddresses("127.0.0.23,127.0.0.30");
        SearchDeviceWidget widget;
        RequestIdSpy spy(&widget);
        widget.searchDevice(QString());
        QCOMPARE(spy.capture(), 2);
        // Makes sure the slow probe has reached the device, so it is truly under way when the next
        // search begins.
        QVERIFY(living->waitFor("device_name"));

        // No device listens at either address, so a row could come only from the first search.
        ScanAddressSource::setTestAddresses("127.0.0.30,127.0.0.31");
        widget.searchDevice(QString());
        QCOMPARE(spy.capture(), 2);
        QTRY_COMPARE(spy.pending(), 0);
        // The slow probe was given up with its search: no answer comes.
        QTest::qWait(600);
        // Four requests were captured, two for each search. Fewer than four ids means that at
        // least one was given up unanswered, and the 600 ms wait outlasts the 400 ms delay.
        QVERIFY(spy.ids().size() < 4);
        QCOMPARE(progress(widget), 2);
        QVERIFY(!widget.hasFoundDevice());
        QCOMPARE(message(widget), QString("Device not found."));

        // A typed probe ends the scan's say as well: the scan's probe goes
        // with it at once.
        ScanAddressSource::setTestAddresses("127.0.0.23");
        widget.searchDevice(QString());
        widget.searchDevice("127.0.0.30");
        // Two searches ran since the last capture, but only the typed probe is found.
        QCOMPARE(spy.capture(), 1);
        QTRY_COMPARE(spy.pending(), 0);
        QVERIFY(!widget.hasFoundDevice());
        QCOMPARE(message(widget), QString("Device not found."));
    }

    // Hosts beside the device that answer the probe with JSON of their own.
    void onlyDevicesAreListed_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        // A complete record from a device that was not started. Each row below spoils one thing in
        // it or around it, so a row that gets listed points to the missing check.
        const QJsonObject record = FakeDevice().deviceData();
        const auto without = [&record](const QString &p_key) {
            QJsonObject data = record;
            data.remove(p_key);
            return QJsonObject{{"status", QJsonObject()}, {"data", data}};
        };
        QTest::newRow("a printer's status") << QJsonObject{{"status", "ok"}, {"data", QJsonObject{{"name", "printer"}}}};
        QTest::newRow("status object, no record")
            << QJsonObject{{"status", QJsonObject()}, {"data", QJsonObject{{"name", "printer"}}}};
        QTest::newRow("status text, a record") << QJsonObject{{"status", "ok"}, {"data", record}};
        QTest::newRow("data a text") << QJsonObject{{"status", QJsonObject()}, {"data", "DV468"}};
        QTest::newRow("no deviceID") << without("deviceID");
        QTest::newRow("no deviceName") << without("deviceName");
        QTest::newRow("no deviceType") << without("deviceType");
        QJsonObject numbered = record;
        numbered["deviceID"] = 7;
        QTest::newRow("deviceID a number") << QJsonObject{{"status", QJsonObject()}, {"data", numbered}};
        QJsonObject blank = record;
        blank["deviceType"] = "";
        QTest::newRow("deviceType empty") << QJsonObject{{"status", QJsonObject()}, {"data", blank}};
    }
    void onlyDevicesAreListed()
    {
        QFETCH(QJsonObject, answer);
        FakeHttpServer foreign;
        // Uses the devices' port, as the search would not reach this host on another.
        QVERIFY(foreign.listen(QHostAddress("127.0.0.40"), living->port()));
        foreign.route("/device_name", FakeHttpServer::Reply::json(answer));
        ScanAddressSource::setTestAddresses("127.0.0.23,127.0.0.40");
        SearchDeviceWidget widget;
        widget.searchDevice(QString());
        QTRY_COMPARE(progress(widget), 2);
        // Shows that the host was asked and its answer rejected, not that it was skipped.
        QCOMPARE(foreign.count("/device_name"), 1);
        QCOMPARE(rows(widget).size(), 1);
        QVERIFY(rowOf(widget, "127.0.0.23"));

        widget.searchDevice("127.0.0.40");
        QTRY_COMPARE(message(widget), QString("Device not found."));
        QCOMPARE(foreign.count("/device_name"), 2);
        QVERIFY(!widget.hasFoundDevice());
    }

    // Once the search has ended it leaves no probe on its way and sends no
    // more; a new search never asks a host a second time while the first
    // probe still waits.
    void nothingOfASearchOutlivesItsEnd()
    {
        // Set before the search and kept short, so that the silent host's probe times out within
        // the default five seconds of QTRY_COMPARE.
        global.http_timeoutMs_device = 1500;
        FakeHttpServer silent;
        QVERIFY(silent.listen(QHostAddress("127.0.0.41"), living->port()));
        silent.route("/device_name", FakeHttpServer::Reply::hang());
        ScanAddressSource::setTestAddresses("127.0.0.23,127.0.0.41");
        SearchDeviceWidget widget;

        // Ended by the time-out of the silent host's probe.
        widget.searchDevice(QString());
        QTRY_COMPARE(progress(widget), 2);
        QTRY_COMPARE(widget.findChildren<NetworkHttp *>().size(), 0);
        QTRY_COMPARE(silent.openConnections(), 0);

        // A second scan while the first one waits gives the first one up.
        silent.clearRequests();
        // Longer than the waits below, so a connection that closes was given up and did not time
        // out.
        global.http_timeoutMs_device = 20000;
        widget.searchDevice(QString());
        QVERIFY(silent.waitFor("/device_name", 1));
        widget.searchDevice(QString());
        QVERIFY(silent.waitFor("/device_name", 2));
        // The one left is the second scan's probe of the silent host. The first scan's is gone,
        // and the real device has answered.
        QTRY_COMPARE(RequestIdSpy::pendingOf(&widget), 1);
        QTRY_COMPARE(silent.openConnections(), 1);

        // A typed address ends the scan's say: its probe still waiting is
        // given up once the typed one is answered.
        widget.searchDevice("127.0.0.23");
        QTRY_VERIFY(widget.hasFoundDevice());
        QTRY_COMPARE(RequestIdSpy::pendingOf(&widget), 0);
        QTRY_COMPARE(widget.findChildren<NetworkHttp *>().size(), 0);
        QTRY_COMPARE(silent.openConnections(), 0);
        QTest::qWait(1000);
        // Still the two probes of the two scans: after the typed search nothing more was sent to
        // the silent host.
        QCOMPARE(silent.count("/device_name"), 2);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc include below is needed and must stay
// after the class.
LIRK_TEST(TestSearchDeviceWidget)
#include "tst_searchdevicewidget.moc"
