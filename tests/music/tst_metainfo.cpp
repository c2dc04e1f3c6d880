// The track tags page against the fake device: the request it sends, the
// tags a reply fills (and those it leaves empty), the cover from an address
// or from the device's file server, a cover that cannot be decoded, a late
// reply for the track shown before, and the view mode every visit ends in.
#include "testregistry.h"

#include "core/filedownloader.h"
#include "core/global.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "fakedevicetrackdetails.h"
#include "music/metainfo.h"
#include "requestidspy.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A null p_id leaves op_data out altogether, which gives a page without an item. The test is
// isNull, so an empty string that is not null would still add an item with an empty id.
QJsonObject metaPageData(const QString &p_cover, const QString &p_id, const QString &p_title = "Song")
{
    QJsonObject data{{"op_albumImg", p_cover}};
    if (!p_id.isNull())
        data.insert("op_data", QJsonArray{QJsonObject{{"id", p_id}, {"title", p_title}}});
    return data;
}

} // namespace

// Two servers stand behind the page: the device answers the tag request and a separate file server
// delivers the covers. Their replies arrive independently, so the tests wait for each side on its
// own.
class TestMetaInfo : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;
    FakeHttpServer *files = nullptr;
    MetaInfo *page = nullptr;

    QString field(const QString &p_name) const { return page->findChild<QLineEdit *>(p_name)->text(); }
    // The label has to hold a pixmap already. It does so before any setData, because the page
    // starts with a fallback picture that coverAddresses takes as its reference.
    QImage cover() const { return page->findChild<QLabel *>("lb_metaCover")->pixmap()->toImage(); }
    // Holds once the page has no request open and the file server has seen enough cover requests.
    // A request seen is not yet a picture shown, so the cover itself still has to be polled
    // afterwards.
    bool settled() const
    {
        return RequestIdSpy::pendingOf(page) == 0 && files->requests().size() >= expectedCovers;
    }
    // Set this before setData when a cover is expected. At 0 the file server's half of settled()
    // holds at once.
    int expectedCovers = 0;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        FakeDeviceTrackDetails::install(*device);
        // Track 12 has neither genre nor composer, so the first test can check that those fields
        // stay empty. Track 13 has all four tags.
        FakeDeviceTrackDetails::setMetaInfo(*device, "12", {{"album", "Record"}, {"artist", "Singer"}});
        FakeDeviceTrackDetails::setMetaInfo(*device, "13", {{"album", "Other"}, {"artist", "B"}, {"genre", "Jazz"},
                                                             {"composer", "C"}});
        device->pointGlobal();
        files = new FakeHttpServer;
        QVERIFY(files->listen(QHostAddress::LocalHost));
        installCoverFiles(*files);
        // The request for this one succeeds and is labelled as a JPEG, so the failure comes only
        // when the bytes are decoded.
        files->route("/broken.jpg", FakeHttpServer::Reply::bytes("not a picture", "image/jpeg"));
        // The page finds the file server through this global port, so it is set before the page is
        // built.
        global.port_img = QString::number(files->port());
        expectedCovers = 0;
        page = new MetaInfo;
    }
    void cleanup()
    {
        // The page goes first, while the servers it may still have requests open to are alive.
        delete page;
        delete files;
        delete device;
    }

    void tagsOfTheDeviceFillTheFields()
    {
        expectedCovers = 1;
        page->setData(metaPageData("/covers/album_3.jpg", "12"));
        // Checked before any waiting: the title comes from the item handed to setData, not from
        // the device's reply.
        QCOMPARE(field("le_title"), QString("Song"));
        QVERIFY(device->waitFor("meta_info_get"));
        // The whole body is compared, so an extra key fails the test as much as a missing one.
        QCOMPARE(device->last("meta_info_get").json(),
                 (QJsonObject{{"musicData", QJsonObject{{"isDirect", false}, {"mMusicSongInfo", QJsonObject{{"id", "12"}}}}},
                              {"type", "MUSIC"},
                              {"lirkToken", device->token()}}));
        QVERIFY(QTest::qWaitFor([this] { return settled(); }, 5000));
        QCOMPARE(field("le_album"), QString("Record"));
        QCOMPARE(field("le_artist"), QString("Singer"));
        QCOMPARE(field("le_genre"), QString()); // the reply has none
        QCOMPARE(field("le_composer"), QString());
        QVERIFY(page->findChild<QLineEdit *>("le_album")->isReadOnly());
        QVERIFY(page->findChild<QPushButton *>("btn_metaEdit")->isHidden());
        QVERIFY(page->findChild<QPushButton *>("btn_metaSave")->isHidden());
        QVERIFY(page->findChild<QWidget *>("widget_metaCoverOverlay")->isHidden());
        // The downloaded cover, rounded: a transparent corner, the picture inside.
        QTRY_COMPARE(qAlpha(cover().pixel(0, 0)), 0);
        QCOMPARE(files->requests().last().path, QString("/covers/album_3.jpg"));
    }

    void coverAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("flagDefault");
        QTest::newRow("device path") << "/covers/a.jpg" << "/covers/a.jpg" << false;
        // %1 stands for the file server's port, which is known only after init and is therefore
        // filled in by the test. A full address is requested at its own path, without the device's
        // path rules.
        QTest::newRow("address") << "http://127.0.0.1:%1/elsewhere/b.jpg" << "/elsewhere/b.jpg" << false;
        QTest::newRow("not a picture") << "/broken.jpg" << "/broken.jpg" << true;
    }
    void coverAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, requested);
        QFETCH(bool, flagDefault);
        // Taken before setData, so this is the picture the page was built with.
        const QImage fallback = cover();
        page->setData(metaPageData(address.arg(files->port()), "12"));
        QVERIFY(files->waitFor(requested));
        QVERIFY(QTest::qWaitFor([this] { return RequestIdSpy::pendingOf(page) == 0; }, 5000));
        // The cover may be decoded and set shortly after the last request has ended, and a picture
        // that wrongly replaces the fallback needs time to show up too.
        QTest::qWait(100);
        // One comparison serves both outcomes: with flagDefault true the cover must still equal
        // the fallback, with false it must differ from it.
        QCOMPARE(cover() == fallback, flagDefault);
    }

    void emptyItemsStillAskAndNoDeviceAsksNothing()
    {
        // Without op_data the page still asks the device, with an empty id in place of a missing
        // one.
        page->setData(metaPageData(QString(), QString()));
        QVERIFY(device->waitFor("meta_info_get"));
        QCOMPARE(device->last("meta_info_get").json().value("musicData").toObject().value("mMusicSongInfo").toObject(),
                 (QJsonObject{{"id", ""}}));
        QCOMPARE(field("le_title"), QString());
        // The first request has to be finished before the device is taken away, or its reply could
        // land in the second half of the test.
        QVERIFY(QTest::qWaitFor([this] { return RequestIdSpy::pendingOf(page) == 0; }, 5000));

        // With an empty device address setData fills the title from the item but sends nothing, so
        // the request count stays at the 1 from above.
        global.device.setData(QJsonObject{{"deviceIP", ""}});
        page->setData(metaPageData(QString(), "12", "Alone"));
        QTest::qWait(100);
        QCOMPARE(device->requests("meta_info_get").size(), 1);
        QCOMPARE(field("le_title"), QString("Alone"));
        QCOMPARE(field("le_album"), QString());
    }

    // The cover of the track shown before answers last: the shown track's
    // cover stays.
    void slowCoverOfTheTrackBeforeNeverLandsLast()
    {
        // The first cover is red and held back for 400 ms, the second is blue and answers at once,
        // so the replies arrive in the reverse order of the setData calls.
        FakeHttpServer::Reply slow = FakeHttpServer::Reply::bytes(pictureBytes(QSize(80, 80), Qt::red), "image/png");
        slow.delayMs = 400;
        files->route("/slow.png", slow);
        files->route("/fast.png", FakeHttpServer::Reply::bytes(pictureBytes(QSize(80, 80), Qt::blue), "image/png"));
        page->setData(metaPageData("/slow.png", "12"));
        page->setData(metaPageData("/fast.png", "13", "Second"));
        // The served pictures are 80 pixels wide, so a point at 150, 150 exists only because the
        // cover is scaled up. It also lies away from the rounded corner.
        QTRY_COMPARE(QColor(cover().pixel(150, 150)), QColor(Qt::blue));
        // Waits well past the 400 ms of the red picture, so that it has had its chance to
        // overwrite the blue one.
        QTest::qWait(700);
        QCOMPARE(QColor(cover().pixel(150, 150)), QColor(Qt::blue));
    }

    void lateReplyForTheTrackBeforeIsDropped()
    {
        FakeDeviceTrackDetails::setMetaInfo(*device, "12", {{"album", "Record"}});
        // The handler looks at the id in each request and delays only the answer for track 12. The
        // answer for track 13 thus overtakes it.
        device->route("meta_info_get", [this](const FakeHttpServer::Request &p_request) {
            const bool isFirst = p_request.json().value("musicData").toObject().value("mMusicSongInfo").toObject()
                                     .value("id").toString() == "12";
            // Only the late reply carries a genre. If it were merged into the page, "Rock" would
            // appear in a field that the second reply leaves alone, even if the album stayed
            // right.
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                isFirst ? QJsonObject{{"album", "Record"}, {"genre", "Rock"}} : QJsonObject{{"album", "Other"}});
            reply.delayMs = isFirst ? 400 : 0;
            return reply;
        });
        page->setData(metaPageData(QString(), "12"));
        page->setData(metaPageData(QString(), "13", "Second"));
        // 600 ms is longer than the 400 ms delay, so the late reply has arrived before the fields
        // are read.
        QTest::qWait(600);
        QVERIFY(QTest::qWaitFor([this] { return RequestIdSpy::pendingOf(page) == 0; }, 5000));
        QCOMPARE(field("le_album"), QString("Other"));
        QCOMPARE(field("le_genre"), QString());
        QCOMPARE(field("le_title"), QString("Second"));
    }
};

LIRK_TEST(TestMetaInfo)
#include "tst_metainfo.moc"
