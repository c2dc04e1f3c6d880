// The video grid against the fake device, and the album page's plays.
#include "testregistry.h"

#include "fakedevicevideo.h"
#include "tilefixture.h"
#include "video/videodetail.h"
#include "video/videohome.h"

#include <QLabel>
#include <QtTest>

namespace {

// Numbers start at 1, and the duration is text in milliseconds: videosOf(2) gives "Clip 1" with
// "1000" and "Clip 2" with "2000".
QJsonArray videosOf(int p_count)
{
    QJsonArray videos;
    for (int i = 1; i <= p_count; ++i)
        videos.append(QJsonObject{{"id", i},
                                  {"videoTitle", QStringLiteral("Clip %1").arg(i)},
                                  {"videoFilePath", QStringLiteral("/storage/video/clip_%1.mp4").arg(i)},
                                  {"videoDuration", QString::number(1000 * i)}});
    return videos;
}

} // namespace

// The pages are built directly, without a section around them, so the tests call their slots and
// read the requests that reach the fake device. Request counts grow through a test, which is why
// later waits name the second or third request.
class TestVideoPages : public QObject
{
    Q_OBJECT
private:
    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
        installVideoAlbums(*device);
        // Two groups are set here, and the grid test expects one tile for each.
        setVideoGroup(*device, "Holiday", videosOf(2));
        setVideoGroup(*device, "Trip", videosOf(1));
    }
    void cleanup()
    {
        delete device;
        // Objects handed to deleteLater are destroyed now, so they do not live on into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void homeShowsOneTilePerAlbumAndAsksAgainAfterAFailure()
    {
        device->route("video_data", FakeHttpServer::Reply::withStatus(500));
        VideoHome home;
        QVERIFY(device->waitFor("video_data"));
        // The whole body is compared, so an extra or missing key fails as well. The paging count
        // is sent as text, not as a number.
        QCOMPARE(device->last("video_data").json(),
                 (QJsonObject{{"lirkToken", device->token()}, {"pagingCnt", "50"}}));
        QTest::qWait(100);
        QCOMPARE(home.tileCount(), 0);

        installVideoAlbums(*device);
        home.reloadIfEmpty();
        QTRY_COMPARE(home.tileCount(), 2);
        // The grid has two tiles now, so this call must do nothing. The wait after it would let a
        // third request show in the count.
        home.reloadIfEmpty();
        QTest::qWait(100);
        QCOMPARE(device->requests("video_data").size(), 2);
    }

    void durationText_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        // 3723000 ms are 3723 s, that is 3600 + 2 * 60 + 3. Minutes get two digits only after an
        // hour, as 187 s = 3 * 60 + 7 gives "3:07", and a duration of zero gives no text at all.
        QTest::newRow("hour") << 3723000 << "1:02:03";
        QTest::newRow("minutes") << 187000 << "3:07";
        QTest::newRow("seconds") << 5000 << "0:05";
        QTest::newRow("zero") << 0 << "";
    }
    void durationText()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(VideoDetail::formatDuration(ms), text);
    }

    void albumInfoAddsUpPastAnIntOfMilliseconds()
    {
        // Two videos of 300 hours and a second each: 2,160,002,000 ms in all.
        QJsonArray videos = videosOf(2);
        for (int i = 0; i < videos.size(); ++i) {
            QJsonObject video = videos.at(i).toObject();
            // One duration fits a 32-bit int, whose limit is 2147483647, but two add up to
            // 2160002000 and do not. The sum is 2160002 s, which is 600 hours and 2 seconds.
            video["videoDuration"] = QStringLiteral("1080001000");
            // toObject() returned a copy, so the changed video has to be put back into the array.
            videos[i] = video;
        }
        VideoDetail page;
        page.setData(QJsonObject{{"folderName", "Marathon"}, {"arr_video", videos}});
        QStringList texts;
        for (const QLabel *label : page.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains("2EA Video / 600:00:02"), qPrintable(texts.join(" | ")));
    }

    void playsSendTheVideosWithoutMemberAuthorization()
    {
        VideoDetail page;
        // The spy has to exist before setData, since that call is what emits the folder's name as
        // the title.
        QSignalSpy title(&page, &VideoDetail::signal_changedMenuName);
        page.setData(QJsonObject{{"folderName", "Holiday"}, {"arr_video", videosOf(3)}});
        QCOMPARE(title.at(0).at(0).toString(), QString("Holiday"));

        page.slot_clickedPlay();
        QVERIFY(device->waitFor("external_usb"));
        QJsonObject body = device->last("external_usb").json();
        QCOMPARE(body.value("shuffle").toInt(), 0);
        QCOMPARE(body.value("playType").toInt(), 21);
        QCOMPARE(body.value("musicType").toInt(), 11);
        QCOMPARE(body.value("currentPosition").toInt(), 0);
        QCOMPARE(body.value("lirkToken").toString(), device->token());
        const QJsonArray all = body.value("music").toArray();
        QCOMPARE(all.size(), 3);
        const QJsonObject first = all.at(0).toObject();
        QCOMPARE(first.value("album").toString(), QString("Clip 1"));
        QCOMPARE(first.value("title").toString(), QString("Clip 1"));
        // The same path goes out under three keys, and the clip's title above stands for the album
        // too.
        for (const char *key : {"data", "filePath", "path"})
            QCOMPARE(first.value(key).toString(), QString("/storage/video/clip_1.mp4"));
        QCOMPARE(first.value("isFile").toBool(), true);
        QCOMPARE(first.value("isSelect").toBool(), false);
        QVERIFY(device->last("external_usb").headers.value("authorization").isEmpty());

        // The first argument is an index from 0, so 2 plays "Clip 3", and that one video is sent
        // rather than the whole album.
        page.slot_delegateClicked(2, 3);
        QVERIFY(device->waitFor("external_usb", 2));
        body = device->last("external_usb").json();
        QCOMPARE(body.value("music").toArray().size(), 1);
        QCOMPARE(body.value("music").toArray().at(0).toObject().value("title").toString(), QString("Clip 3"));

        page.slot_clickedShuffle();
        QVERIFY(device->waitFor("external_usb", 3));
        QCOMPARE(device->last("external_usb").json().value("shuffle").toInt(), 1);

        // With a single video, shuffle sends nothing, and index 5 is past the end of the list and
        // is ignored. The count therefore stays at the three earlier plays.
        page.setData(QJsonObject{{"folderName", "Trip"}, {"arr_video", videosOf(1)}});
        page.slot_clickedShuffle();
        page.slot_delegateClicked(5, 3);
        QTest::qWait(150);
        QCOMPARE(device->requests("external_usb").size(), 3);
    }
};

LIRK_TEST(TestVideoPages)
#include "tst_videopages.moc"
