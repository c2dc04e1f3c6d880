/*
 * Runs the track rows TrackInfo and TrackInfoEdit against a fake device and a fake cloud, and
 * checks the requests they send, the heart they draw, the toasts they show and the signals they
 * pass on through Linker. QtTest calls init() before each test to build fresh servers, a logged-in
 * member and one track record, and cleanup() afterwards to free them. Thumbnail uploads are state
 * shared by the whole class: a recording function takes the uploader's place, and init() empties
 * its list.
 */
#include "core/datapopup.h"
#include "core/global.h"
#include "core/linker.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakecloudtrackfavorite.h"
#include "testregistry.h"
#include "toastprobe.h"
#include "tilefixture.h"
#include "widget/trackinfo.h"
#include "widget/trackinfoedit.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The member logs in with this token and the fake favourite service is installed with the same
// one; the two have to agree.
const QString TRACK_ROW_TOKEN = QStringLiteral("row-token");
// Stored as the record's "data", and expected back as "url" in the favourite requests and as the
// play address of an upload.
const QString TRACK_URL = QStringLiteral("/storage/music/Album 3/Track 3.flac");

struct UploadCall {
    QString imageUrl;
    QString playUrl;
};

// The uploader lambda captures nothing, so it reaches the list through this function. The list is
// static and outlives a single test.
QList<UploadCall> &uploads()
{
    static QList<UploadCall> calls;
    return calls;
}

// The heart's state is read from the picture named in the button's style sheet. The row must own a
// button of this name, as the result of findChild is used straight away.
bool rowHeartOn(QWidget *p_row)
{
    return p_row->findChild<QPushButton *>("btn_list_fav_icon")->styleSheet().contains("list_fav_icon_on.png");
}

} // namespace

class TestTrackRows : public QObject {
    Q_OBJECT
private:
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;
    DataPopup *track = nullptr;

    // The duration is in milliseconds: 215000 is 215 s and shows as 03:35. The rows read from this
    // shared record, so a test that wants another length calls this before it hands the record to
    // a row.
    void fillTrack(int p_duration)
    {
        track->setJsonData(QJsonObject{{"id", 3}, {"title", "Track 3"}, {"artist", "Artist 3"}, {"album", "Album 3"},
                                       {"data", TRACK_URL}, {"duration", p_duration}});
    }

private slots:
    void initTestCase()
    {
        // The uploader is set on the class, not on one row, so it covers the rows of both types.
        // The object argument is ignored; only the two addresses are kept for comparison.
        AbstractTrackRow::setThumbnailUploader([](QObject *, const QString &p_image, const QString &p_play) {
            uploads().append({p_image, p_play});
        });
    }
    void cleanupTestCase() { AbstractTrackRow::setThumbnailUploader(nullptr); }
    void init()
    {
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
        cloud = new FakeCloud;
        QVERIFY(cloud->start());
        FakeCloudMember::logIn("member", TRACK_ROW_TOKEN);
        FakeCloudTrackFavorite::install(*cloud, TRACK_ROW_TOKEN);
        track = new DataPopup;
        fillTrack(215000);
        // Tests compare the exact number of uploads, so calls left from the test before would
        // break them.
        uploads().clear();
    }
    void cleanup()
    {
        delete track;
        delete device;
        delete cloud;
        // Frees now what the test handed to deleteLater(), so that none of it lives on into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void checkAndToggleFavourite()
    {
        // Set before the row exists, because setDataTrackInfo() sends the check and the answer
        // must already be "favourite".
        FakeCloudTrackFavorite::setFavorite(*cloud, TRACK_URL, true);
        TrackInfo row(15);
        row.setDataTrackInfo(track, "/covers/album_3.jpg");
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/isfavorite"));
        QCOMPARE(cloud->last(FakeCloud::LegacyV3Beta, "/track/isfavorite").json(),
                 (QJsonObject{{"local_ip", device->ip()}, {"mac_address", global.device.getDeviceID()}, {"url", TRACK_URL}}));
        // waitFor() only tells that the request arrived; the row handles the reply later, so the
        // heart is polled.
        QTRY_VERIFY(rowHeartOn(&row));
        QVERIFY(row.isFavorite());

        row.findChild<QPushButton *>("btn_list_fav_icon")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/delete"));
        QTRY_VERIFY(!rowHeartOn(&row));
        // Taking a favourite away uploads nothing, so the single upload counted further down
        // belongs to the add.
        QVERIFY(uploads().isEmpty());

        row.findChild<QPushButton *>("btn_list_fav_icon")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/add"));
        const QJsonObject body = cloud->last(FakeCloud::LegacyV3Beta, "/track/favorite/add").json();
        QCOMPARE(body.value("favorite").toBool(), true);
        QCOMPARE(body.value("url").toString(), TRACK_URL);
        const QJsonObject sent = body.value("tracks").toArray().at(0).toObject();
        QCOMPARE(sent.value("client_id").toString(), QString("3"));
        QCOMPARE(sent.value("isFavorite").toBool(), true);
        // The cloud gets the cover path as the row was given it, while the uploader below gets it
        // with the device's base address in front.
        QCOMPARE(sent.value("thumbnails"), QJsonValue(QJsonArray{QJsonObject{{"url", "/covers/album_3.jpg"}}}));
        QCOMPARE(sent.value("mac_address").toString(), global.device.getDeviceID());
        QCOMPARE(sent.value("type").toString(), QString("music"));
        QTRY_VERIFY(rowHeartOn(&row));
        QCOMPARE(uploads().size(), 1);
        QCOMPARE(uploads().at(0).imageUrl, device->server().baseUrl() + "/covers/album_3.jpg");
        QCOMPARE(uploads().at(0).playUrl, TRACK_URL);
    }

    void refusedAddKeepsHeartOff()
    {
        FakeCloudTrackFavorite::setRefuse(*cloud, true);
        TrackInfoEdit row;
        row.setDataTrackInfo(track, "/covers/album_3.jpg");
        row.findChild<QPushButton *>("btn_list_fav_icon")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/add"));
        // Here the cloud says no, so the toast comes after its reply and has to be waited for.
        QTRY_COMPARE(ToastProbe::texts(&row), QStringList{"You cannot change your favorites."});
        QVERIFY(!rowHeartOn(&row));
        QCOMPARE(uploads().size(), 1); // started all the same
    }

    void withoutAMemberTheHeartSendsNothing()
    {
        // Undoes the login from init(). It must come before setDataTrackInfo(), which would
        // otherwise send the favourite check.
        FakeCloudMember::logOut();
        TrackInfoEdit row;
        row.setDataTrackInfo(track, "/covers/album_3.jpg");
        row.findChild<QPushButton *>("btn_list_fav_icon")->click();
        // Compared without waiting: the row refuses by itself, with no reply involved.
        QCOMPARE(ToastProbe::texts(&row), QStringList{"You cannot change your favorites."});
        // Gives a stray request time to arrive; without the pause the empty lists would prove
        // little.
        QTest::qWait(100);
        QVERIFY(cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/add").isEmpty());
        QVERIFY(cloud->requests(FakeCloud::LegacyV3Beta, "/track/isfavorite").isEmpty());
        QVERIFY(uploads().isEmpty());
        QVERIFY(!rowHeartOn(&row));
    }

    // The favourite check answers after the click's change: the click wins.
    void lateCheckKeepsTheClick()
    {
        FakeHttpServer::Reply late = FakeHttpServer::Reply::json(QJsonObject{{"favorite", false}});
        late.delayMs = 400;
        // Takes the place of the route from init(), so that the answer "not a favourite" comes 400
        // ms late, after the click has been handled.
        cloud->route(FakeCloud::LegacyV3Beta, "/track/isfavorite", late);
        TrackInfoEdit row;
        row.setDataTrackInfo(track, QString());
        row.findChild<QPushButton *>("btn_list_fav_icon")->click();
        QTRY_VERIFY(rowHeartOn(&row));
        QVERIFY(cloud->requests(FakeCloud::LegacyV3Beta, "/track/isfavorite").size() == 1);
        // Longer than the 400 ms delay, so the late answer has come in before the heart is looked
        // at again.
        QTest::qWait(600);
        QVERIFY(rowHeartOn(&row));
    }

    void noDeviceSendsNothing()
    {
        global.device.setData(QJsonObject{{"deviceIP", ""}});
        TrackInfo row(15);
        row.setDataTrackInfo(track, QString());
        row.findChild<QPushButton *>("btn_list_fav_icon")->click();
        QTest::qWait(100);
        // Counts requests of any kind, not just those for favourites, although the member is
        // logged in.
        QCOMPARE(cloud->server().requests().size(), 0);
    }

    void rowClickPlaysMenuOpensPopup()
    {
        // Linker is a single shared object, so this spy also hears the TrackInfoEdit row at the
        // end, whose signal is number 2.
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        TrackInfo row(15);
        QSignalSpy add(&row, &TrackInfo::signal_clickedAddPlaylist);
        row.setDataTrackInfo(track, "/covers/album_3.jpg");
        row.click();
        row.findChild<QPushButton *>("btn_icon_menu")->click();
        row.findChild<QPushButton *>("btn_play_list_add_icon")->click();
        QCOMPARE(add.size(), 1);
        // Three clicks give two signals here: "play" from the row and "more" from the menu button.
        // The add button speaks through the row's own signal instead.
        QCOMPARE(hover.size(), 2);
        QCOMPARE(hover.at(0).at(0).toString(), QString("play"));
        QCOMPARE(hover.at(1).at(0).toString(), QString("more"));
        const QJsonObject data = hover.at(0).at(1).toJsonObject();
        // The number given to the constructor comes back as op_type; TrackInfoEdit takes none and
        // reports 14.
        QCOMPARE(data.value("op_type").toInt(), 15);
        QCOMPARE(data.value("op_mainTitle").toString(), QString("Track 3"));
        QCOMPARE(data.value("op_subTitle").toString(), QString("Artist 3"));
        QCOMPARE(data.value("op_albumImg").toString(), QString("/covers/album_3.jpg"));
        QCOMPARE(data.value("isAlbum").toBool(), false);
        QCOMPARE(data.value("mainMenuCode").toInt(), 1);
        QCOMPARE(data.value("op_data").toArray().size(), 1);

        TrackInfoEdit edit;
        edit.setDataTrackInfo(track, QString());
        edit.click();
        QCOMPARE(hover.at(2).at(1).toJsonObject().value("op_type").toInt(), 14);
    }

    void durationKeepsHours_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("minutes") << 215000 << "03:35";
        // 3723000 ms is 3723 s, or 3600 + 2 * 60 + 3. The hour has no leading zero, while minutes
        // keep two digits.
        QTest::newRow("hours") << 3723000 << "1:02:03";
    }
    void durationKeepsHours()
    {
        QFETCH(int, duration);
        QFETCH(QString, text);
        fillTrack(duration);
        TrackInfoEdit row;
        row.setDataTrackInfo(track, QString());
        QCOMPARE(row.findChild<QLabel *>("lb_duration")->text(), text);
    }

    void coverAtFirstPaintOnly()
    {
        TrackInfo row(15);
        row.setDataTrackInfo(track, "/covers/album_3.jpg");
        // Setting the data must not fetch the cover, so a request gets time to show up before the
        // count is compared with 0.
        QTest::qWait(50);
        QCOMPARE(device->server().requests().size(), 0);
        // grab() paints the row without showing it, and that first paint starts the fetch.
        row.grab();
        QVERIFY(device->server().waitFor("/covers/album_3.jpg"));
        // Relies on the cover being the first label among the row's children; a label created
        // ahead of it would be tested in its place.
        auto *cover = row.findChildren<QLabel *>().first();
        // A pixmap alone is not enough, as the default picture is one too; the cover has to differ
        // from it.
        QTRY_VERIFY(!cover->pixmap(Qt::ReturnByValue).isNull()
                    && cover->pixmap(Qt::ReturnByValue).toImage() != QPixmap(":/images/def_mus_60.png").toImage());
        row.grab();
        QTest::qWait(50);
        QCOMPARE(device->server().requests().size(), 1);

        // A row of the other type paints the same cover and the count stays at 1, so the picture
        // is not fetched again.
        TrackInfoEdit edit;
        edit.setDataTrackInfo(track, "/covers/album_3.jpg");
        edit.grab();
        QTest::qWait(50);
        QCOMPARE(device->server().requests().size(), 1);
    }
};

LIRK_TEST(TestTrackRows)
#include "tst_trackrows.moc"
