/*
 * Tests the FrameVideo and FramePodcast tiles, and the DataVideoAlbum record, against a fake
 * device. A video tile asks the device for its folder's videos as soon as it gets its data, and
 * answers clicks with a toast until they are there; a podcast tile works from the data it is given
 * and fetches just a cover. Clicks are observed through two signals of the shared Linker object,
 * one for opening a page and one for the hover buttons. init() starts a new device for each test.
 */
#include "core/datavideoalbum.h"
#include "core/global.h"
#include "core/linker.h"
#include "fakedevicevideo.h"
#include "testregistry.h"
#include "tilefixture.h"
#include "toastprobe.h"
#include "widget/framepodcast.h"
#include "widget/framevideo.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace TileFixture;

namespace {

// Shown for a click on a video tile that has no videos, be it that the reply is still due or that
// it failed.
const QString unavailable = QStringLiteral("Video Information is temporarily unavailable.");

// Serves both as the device's reply and as the value expected in the page data. The duration is
// text, and the second entry has nothing but a path, to show that gaps are coped with.
QJsonArray folderVideos()
{
    return QJsonArray{
        QJsonObject{{"id", 41}, {"videoTitle", "Clip"}, {"videoFilePath", "/storage/video/clip.mp4"},
                    {"videoDuration", "65000"}},
        QJsonObject{{"videoFilePath", "/storage/video/untitled.mp4"}},
    };
}

} // namespace

class TestVideoPodcastTiles : public QObject {
    Q_OBJECT
private:
    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(startDevice(*device));
        installVideoGroups(*device);
        // "Holiday" is the one folder set up here; failedVideoReplyKeepsTileUnavailable() relies
        // on "Unknown" having no videos.
        setVideoGroup(*device, "Holiday", folderVideos());
    }
    void cleanup()
    {
        delete device;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void videoRecordReadsDeviceForms()
    {
        // The record expects the id as a number and the duration as text made of digits: 12 reads
        // as "12" and "215" as 215.
        DataVideoAlbum video(QJsonObject{{"id", 12}, {"videoDuration", "215"}});
        QCOMPARE(video.getId(), QString("12"));
        QCOMPARE(video.getVideoDuration(), 215);
        // The other way round: an id sent as text reads as "0", and "3:35" is not a plain number,
        // so the duration is 0.
        video.setData(QJsonObject{{"id", "12"}, {"videoDuration", "3:35"}});
        QCOMPARE(video.getId(), QString("0"));
        QCOMPARE(video.getVideoDuration(), 0);
        // A duration sent as a number is not converted either, even though its value would be
        // usable.
        video.setData(QJsonObject{{"videoDuration", 215}});
        QCOMPARE(video.getVideoDuration(), 0);
        video.setData(QJsonObject{{"videoDuration", ""}, {"album", "A"}});
        QCOMPARE(video.getVideoDuration(), 0);
        QCOMPARE(video.getId(), QString("0"));
        QCOMPARE(video.getAlbum(), QString("A"));
    }

    void videoTileAsksForItsFolder()
    {
        // Replaces the route from init() with one that answers after 300 ms, which leaves time to
        // click while the videos are still unknown. A request without the device's token gets 401.
        device->server().route(FakeDevice::path("video_group_data"), [this](const FakeHttpServer::Request &p_request) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{
                {"status", "OK"}, {"data", QJsonObject{{"mArr", folderVideos()}}}});
            reply.delayMs = 300;
            return device->hasToken(p_request) ? reply : FakeHttpServer::Reply::withStatus(401);
        });
        QWidget page;
        auto *tile = new FrameVideo(&page);
        QSignalSpy move(Linker::getInstance(), &Linker::signal_clickedMovePage);
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        // This call sends the folder request, so the slow route has to be in place by now.
        tile->setData(QJsonObject{{"album", "Holiday"}, {"albumCnt", 2}});
        QCOMPARE(textLabelsOf(tile).at(0)->text(), QString("Holiday"));
        QVERIFY(device->waitFor("video_group_data"));
        QCOMPARE(device->last("video_group_data").json(),
                 (QJsonObject{{"lirkToken", device->token()}, {"filter", "Holiday"}}));

        // Both clicks fall before the reply: each one gives a toast, and neither signal is sent.
        clickCover(tile);
        pressHover(tile, 1);
        QCOMPARE(ToastProbe::texts(tile), (QStringList{unavailable, unavailable}));
        QCOMPARE(move.size() + hover.size(), 0);

        // The count reaches 2 once the reply has been read, and from then on a click opens the
        // page.
        QTRY_COMPARE(tile->getVideoCount(), 2);
        clickCover(tile);
        QCOMPARE(move.size(), 1);
        const QJsonObject data = move.at(0).at(0).toJsonObject();
        QCOMPARE(data.value("pageCode").toString(), QString("videoInfo"));
        // The page receives the device's array unchanged, next to the folder's name.
        QCOMPARE(data.value("video_info").toObject(),
                 (QJsonObject{{"folderName", "Holiday"}, {"arr_video", folderVideos()}}));
        QCOMPARE(data.value("mainMenuCode").toInt(), 4);
        QCOMPARE(data.value("op_type").toInt(), 20);
        QVERIFY(!data.contains("op_mainTitle"));
        QVERIFY(!data.contains("op_subTitle"));
        // op_data carries the same videos in the form of tracks: the number 41 becomes "41", the
        // title also fills the album, videoFilePath becomes "data" and the text "65000" the number
        // 65000.
        const QJsonArray items = data.value("op_data").toArray();
        const QJsonObject clip = items.at(0).toObject();
        QCOMPARE(clip.value("id").toString(), QString("41"));
        QCOMPARE(clip.value("title").toString(), QString("Clip"));
        QCOMPARE(clip.value("album").toString(), QString("Clip"));
        QCOMPARE(clip.value("data").toString(), QString("/storage/video/clip.mp4"));
        QCOMPARE(clip.value("duration").toInt(), 65000);
        // An entry without a title is kept, so positions in op_data match those in the folder.
        const QJsonObject untitled = items.at(1).toObject();
        QCOMPARE(untitled.value("title").toString(), QString());
        QCOMPARE(untitled.value("data").toString(), QString("/storage/video/untitled.mp4"));

        pressHover(tile, 1);
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.at(0).at(0).toString(), QString("play"));
        // Of the hover buttons only btn_1, which plays, is on offer; its neighbours stay hidden.
        QVERIFY(coverOf(tile)->findChild<QPushButton *>("btn_0")->isHidden());
        QVERIFY(coverOf(tile)->findChild<QPushButton *>("btn_2")->isHidden());
    }

    void failedVideoReplyKeepsTileUnavailable()
    {
        QWidget page;
        auto *tile = new FrameVideo(&page);
        tile->setData(QJsonObject{{"album", "Unknown"}});
        QVERIFY(device->waitFor("video_group_data"));
        QTest::qWait(100);
        QCOMPARE(tile->getVideoCount(), 0);
        // A tile asks for its cover when painted, so it is painted here before the requests are
        // counted. The one request is that for the folder.
        tile->grab();
        QTest::qWait(50);
        QCOMPARE(device->server().requests().size(), 1); // no cover of its own
        clickCover(tile);
        QCOMPARE(ToastProbe::texts(tile), QStringList{unavailable});
    }

    void podcastClickOpensChannel()
    {
        QSignalSpy move(Linker::getInstance(), &Linker::signal_clickedMovePage);
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        const QJsonObject channel{{"collectionName", "Talk"}, {"artistName", "Host"}, {"collectionId", 5},
                                  {"artworkUrl100", device->server().baseUrl() + "/small.jpg"}};
        FramePodcast tile;
        tile.setData(channel);
        tile.setHover();
        // setHover() must leave the three buttons hidden; they are pressed all the same, to show
        // that no hover signal comes from them.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(coverOf(&tile)->findChild<QPushButton *>(QStringLiteral("btn_%1").arg(i))->isHidden());
            pressHover(&tile, i);
        }
        QCOMPARE(hover.size(), 0);
        clickCover(&tile);
        QCOMPARE(move.size(), 1);
        const QJsonObject data = move.at(0).at(0).toJsonObject();
        QCOMPARE(data.value("pageCode").toString(), QString("PC_SUB_CHANNEL"));
        QCOMPARE(data.value("data").toObject().value("collectionName").toString(), QString("Talk"));
        // The page data holds pageCode and the channel, and nothing else.
        QCOMPARE(data.size(), 2);

        // Painting is what would fetch a cover, so without it the count of 0 would prove nothing.
        tile.grab();
        QTest::qWait(100);
        QCOMPARE(device->server().requests().size(), 0); // only artworkUrl600 is a cover
        QCOMPARE(textLabelsOf(&tile).at(0)->text(), QString("Talk"));
        QCOMPARE(textLabelsOf(&tile).at(1)->text(), QString("Host"));
    }

    void podcastCoverFromLargeArtwork()
    {
        FramePodcast tile;
        tile.setData(QJsonObject{{"collectionName", "Talk"}, {"artworkUrl600", device->server().baseUrl() + "/large.jpg"}});
        tile.grab();
        // The arrival of the request is enough here; what the device answers does not matter.
        QVERIFY(device->server().waitFor("/large.jpg"));
    }
};

LIRK_TEST(TestVideoPodcastTiles)
#include "tst_videopodcasttiles.moc"
