// Star ratings of the item menu against a fake device: which modes ask the
// device, with what body and request id, what comes back when it answers or
// fails, which modes are answered at once, and the search-word records.
#include "fakedevice.h"
#include "fakedevicerate.h"
#include "requestidspy.h"
#include "testregistry.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/scanaddresssource.h"
#include "widget/procstardata.h"
#include "widget/searchword.h"

#include <QtTest>

#include <memory>

using Mode = OptMoreTypes::PopupMenuMode;
// Lets the mode travel in a QVariant, which the data columns of QtTest need.
Q_DECLARE_METATYPE(OptMoreTypes::PopupMenuMode)

class TestProcStarData : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDevice> device;

    // Asks in the mode; returns the answers seen within a short wait and
    // whether one came before the call returned.
    QList<int> ask(Mode p_mode, const QString &p_id, bool *p_flagAtOnce = nullptr, RequestIdSpy **p_spy = nullptr)
    {
        // Owned by the test object and not deleted here, so that the spy handed out through p_spy
        // stays valid after the return; cleanup() deletes it.
        auto *proc = new common::ProcStarData(this);
        // Attached before the request, since some modes answer inside the call.
        QSignalSpy spy(proc, &common::ProcStarData::signal_completed_getStarRate);
        auto *ids = new RequestIdSpy(proc);
        ids->setParent(proc);
        proc->request_getStarRate(p_mode, p_id);
        if (p_flagAtOnce)
            *p_flagAtOnce = spy.count() == 1;
        // With a request under way the answer is awaited for up to five seconds. With none, a
        // short wait is enough to catch an answer that should not come.
        if (ids->capture() > 0)
            spy.wait(5000);
        else
            QTest::qWait(50);
        QList<int> answers;
        for (const QList<QVariant> &args : spy)
            answers << args.at(0).toInt();
        if (p_spy)
            *p_spy = ids;
        return answers;
    }

private slots:
    void init()
    {
        device = std::make_unique<FakeDevice>();
        QVERIFY(device->start(QHostAddress("127.0.0.1")));
        installStarRates(*device);
        // The code under test finds the device through these globals, so they are filled from the
        // fake once it has started.
        global.port = device->portText();
        global.device.setData(device->deviceData());
        ScanAddressSource::setTestAddresses(device->ip());
    }
    void cleanup()
    {
        device.reset();
        global.device.setData(QJsonObject{{"deviceIP", QString()}, {"deviceLirkToken", QString()}});
        ScanAddressSource::clearTestAddresses();
        // Deletes what the tests parented to this object, such as the askers made by ask(). Direct
        // children only: each takes its own children along, and listing those too would delete
        // them twice.
        qDeleteAll(findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
    }

    void musicAlbumAsksTheDevice()
    {
        // Stored with the album flag false, because that is what the request carries even in the
        // album mode; see the body compared below.
        setStarRate(*device, "12", false, 4);
        RequestIdSpy *spy = nullptr;
        QCOMPARE(ask(OptMoreTypes::Music_Album, "12", nullptr, &spy), QList<int>{4});
        QCOMPARE(spy->ids(), QList<int>{8000});
        const QList<FakeHttpServer::Request> sent = device->requests("music.rate.get");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        QCOMPARE(sent.first().json(), (QJsonObject{{"id", "12"}, {"isAlbum", false}}));
        QVERIFY(sent.first().header("authorization").isEmpty()); // the device never gets the member's key
        // The request may still be on the spy's list when the answer arrives, so this polls.
        QTRY_COMPARE(spy->pending(), 0);
    }

    void failedOrOddAnswerGivesValidRate_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("rate");
        // The body holds a good rate of 3, but the failed status outweighs it.
        QTest::newRow("server error") << 500 << QByteArray("{\"starRate\":3}") << 0;
        QTest::newRow("no rate") << 200 << QByteArray("{\"code\":\"G0000\"}") << 0;
        // A rate above the scale is brought down to its top: 9 gives 5.
        QTest::newRow("out of range") << 200 << QByteArray("{\"starRate\":9}") << 5;
    }
    void failedOrOddAnswerGivesValidRate()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, rate);
        // Takes the place of the answer that init() installed for this path.
        device->route("music.rate.get", FakeHttpServer::Reply::bytes(body, "application/json", status));
        QCOMPARE(ask(OptMoreTypes::Music_Album, "12"), QList<int>{rate});
    }

    void stoppedDeviceGivesZero()
    {
        // With nobody listening the request fails, and the asker must still answer, once and with
        // 0.
        device->stop();
        QCOMPARE(ask(OptMoreTypes::Music_Album, "12"), QList<int>{0});
    }

    // Only library items with a positive id are looked up.
    void noLibraryIdAsksNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        // Digits after letters do not make a number, so this is no id either.
        QTest::newRow("not a number") << "ab12";
    }
    void noLibraryIdAsksNothing()
    {
        QFETCH(QString, id);
        bool flagAtOnce = false;
        QCOMPARE(ask(OptMoreTypes::Music_Album, id, &flagAtOnce), QList<int>{0});
        // The 0 comes before the call returns, so a caller must be connected before it asks.
        QVERIFY(flagAtOnce);
        QVERIFY(device->requests("music.rate.get").isEmpty());
    }

    void otherModes_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QList<int>>("answers");
        QTest::newRow("TIDAL track") << OptMoreTypes::Tidal_Track << QList<int>{0};
        QTest::newRow("Qobuz album") << OptMoreTypes::Qobuz_Album << QList<int>{0};
        QTest::newRow("Bugs artist") << OptMoreTypes::Bugs_Artist << QList<int>{0};
        QTest::newRow("none") << OptMoreTypes::None << QList<int>{0};
        // An empty list means that no signal comes at all, which is not the same as an answer of
        // 0.
        QTest::newRow("music playlist") << OptMoreTypes::Music_Playlist << QList<int>();
        QTest::newRow("music track") << OptMoreTypes::Music_Track << QList<int>();
        QTest::newRow("LirkTube video") << OptMoreTypes::Lirktube_Video << QList<int>();
    }
    void otherModes()
    {
        QFETCH(Mode, mode);
        QFETCH(QList<int>, answers);
        bool flagAtOnce = false;
        QCOMPARE(ask(mode, "12", &flagAtOnce), answers);
        // Whatever answer these modes give comes inside the call, never later.
        QCOMPARE(flagAtOnce, !answers.isEmpty());
        // Looks at all requests, not just those for ratings.
        QVERIFY(device->server().requests().isEmpty());
    }

    void settingARate_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("flagEcho");
        // The flag tells whether the mode hands the new rate straight back. Modes of the streaming
        // services do here; the music album and the video stay silent.
        QTest::newRow("TIDAL album") << OptMoreTypes::Tidal_Album << true;
        QTest::newRow("Bugs track") << OptMoreTypes::Bugs_Track << true;
        QTest::newRow("music album") << OptMoreTypes::Music_Album << false;
        QTest::newRow("LirkTube video") << OptMoreTypes::Lirktube_Video << false;
    }
    void settingARate()
    {
        QFETCH(Mode, mode);
        QFETCH(bool, flagEcho);
        common::ProcStarData proc;
        QSignalSpy spy(&proc, &common::ProcStarData::signal_completed_setStarRate);
        proc.request_setStarRate(mode, "12", 3);
        QCOMPARE(spy.count(), flagEcho ? 1 : 0);
        if (flagEcho)
            QCOMPARE(spy.first().at(0).toInt(), 3);
        // Leaves time for a stray request to reach the device before the list is checked.
        QTest::qWait(50);
        QVERIFY(device->server().requests().isEmpty());
    }

    // The fake's stored ratings, as the album page of the library sets them.
    void fakeDeviceStoresRates()
    {
        // Parented to the test object, so cleanup() deletes it even if a check fails.
        auto *http = new NetworkHttp(this);
        QSignalSpy spy(http, &NetworkHttp::response);
        http->request(1, DeviceApi::controlUrl(global.cloudPaths.music_rateSet).toString(),
                      QJsonObject{{"starRate", 2}, {"id", 31}, {"isAlbum", true}}, true, false);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.first().at(1).toJsonObject().value("flagOk").toBool(), true);
        QCOMPARE(starRate(*device, "31", true), 2);
        // Ratings are kept by id and album flag together: rating album 31 leaves the other item
        // with id 31 at 0.
        QCOMPARE(starRate(*device, "31", false), 0);
    }

    void searchWordRecords()
    {
        QCOMPARE(common::getSearchWord_fromJson(QJsonObject()), QString());
        // A value of the wrong type reads as empty, just like a missing key, and is not turned
        // into "5".
        QCOMPARE(common::getSearchWord_fromJson(QJsonObject{{"search_word", 5}}), QString());
        const QJsonObject json = common::getJson_fromSearchWord("abc");
        QCOMPARE(json, (QJsonObject{{"search_word", "abc"}}));
        // What one function writes the other reads back unchanged.
        QCOMPARE(common::getSearchWord_fromJson(json), QString("abc"));
    }
};

LIRK_TEST(TestProcStarData)
#include "tst_procstardata.moc"
