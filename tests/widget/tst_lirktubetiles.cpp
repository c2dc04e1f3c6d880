#include "core/data_lt_track.h"
#include "core/global.h"
#include "core/linker.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakecloudtubemember.h"
#include "testregistry.h"
#include "tilefixture.h"
#include "toastprobe.h"
#include "widget/framelirktube.h"
#include "widget/framelirktubeplaylist.h"
#include "widget/hovericonbutton.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace TileFixture;

namespace {

const QString TOKEN = QStringLiteral("tube-token");
// Reserved characters of a form value must arrive as they are.
const QString PLAYURL = QStringLiteral("https://www.youtube.com/watch?v=a+b&c%41");

QJsonObject cloudVideo(const QString &p_playurl, const QString &p_favorites)
{
    return QJsonObject{
        {"no", 5}, {"playlistno", 12}, {"star", 3}, {"title", "Song video"}, {"playurl", p_playurl},
        {"favorites", p_favorites},
        {"snippet", QJsonObject{{"channelId", "ch-1"}, {"channelTitle", "Channel"},
                                {"thumbnails", QJsonObject{{"medium", QJsonObject{{"url", "http://127.0.0.1:1/t.jpg"}}}}}}},
        {"contentDetails", QJsonObject{{"duration", "PT1H2M3S"}}},
        {"statistic", QJsonObject{{"viewCount", "1234"}}},
    };
}

bool heartOn(FrameWidget *p_tile)
{
    return coverOf(p_tile)->findChild<HoverIconButton *>("btn_0")->iconPath() == ":/images/album_fav_icon_on.png";
}

} // namespace

class TestLirkTubeTiles : public QObject {
    Q_OBJECT
private:
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        cloud = new FakeCloud;
        QVERIFY(cloud->start());
        FakeCloudMember::logIn("member", TOKEN);
        FakeCloudTubeMember::install(*cloud, TOKEN);
    }
    void cleanup()
    {
        delete cloud;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void viewCountText_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << "-5" << "View Count 0";
        QTest::newRow("grouped") << "1234" << "View Count 1,234";
        QTest::newRow("not a number") << "many" << "View Count 0";
        QTest::newRow("large") << "9876543210" << "View Count 9,876,543,210";
    }
    void viewCountText()
    {
        QFETCH(QString, count);
        QFETCH(QString, text);
        QCOMPARE(FrameLirkTube::viewCountText(count), text);
    }

    void trackInfoTurnsHeartOn()
    {
        FakeCloudTubeMember::setFavorite(*cloud, PLAYURL, true);
        FrameLirkTube tile(22, false);
        tile.enableTrackInfoRequest();
        tile.setData(cloudVideo(PLAYURL, "0"));
        QVERIFY(!heartOn(&tile));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, "/playlist/track/get"));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyMod, "/playlist/track/get");
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(FakeCloudTubeMember::formValue(request, "playurl"), PLAYURL);
        QTRY_VERIFY(heartOn(&tile));
        QCOMPARE(tile.getTrack()->getFavorites(), QString("1"));
    }

    void favouriteFollowsTheCloud()
    {
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_favoriteTrackChanged);
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        QWidget page;
        auto *tile = new FrameLirkTube(22, true, &page);
        tile->setData(cloudVideo(PLAYURL, "0"));
        pressHover(tile, 0);
        QVERIFY(!heartOn(tile)); // not before the cloud said so
        QVERIFY(cloud->waitFor(FakeCloud::LegacyModBeta, "/playlist/track/favorites"));
        QCOMPARE(FakeCloudTubeMember::formValue(cloud->last(FakeCloud::LegacyModBeta, "/playlist/track/favorites"),
                                                "playurl"),
                 PLAYURL);
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(heartOn(tile));
        QVERIFY(FakeCloudTubeMember::isFavorite(*cloud, PLAYURL));
        QCOMPARE(hover.size(), 0); // "fav" never reaches the main content

        FakeCloudTubeMember::setRefuseFavorites(*cloud, true);
        pressHover(tile, 0);
        QTRY_COMPARE(ToastProbe::texts(tile), QStringList{"Unable to change the Favorites setting."});
        QVERIFY(heartOn(tile));
        QCOMPARE(changed.size(), 1);
    }

    void clickPlaysTheVideo_data()
    {
        QTest::addColumn<QString>("playurl");
        QTest::addColumn<QString>("id");
        QTest::newRow("watch address") << "https://www.youtube.com/watch?v=abc123" << "abc123";
        QTest::newRow("no video marker") << "https://example.invalid/clip" << "https://example.invalid/clip";
    }
    void clickPlaysTheVideo()
    {
        QFETCH(QString, playurl);
        QFETCH(QString, id);
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        QSignalSpy move(Linker::getInstance(), &Linker::signal_clickedMovePage);
        FrameLirkTube tile(22, false);
        tile.setData(cloudVideo(playurl, "1"));
        QVERIFY(heartOn(&tile));
        clickCover(&tile);
        QCOMPARE(move.size(), 0);
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.at(0).at(0).toString(), QString("play"));
        const QJsonObject data = hover.at(0).at(1).toJsonObject();
        QCOMPARE(data.value("op_type").toInt(), 22);
        QCOMPARE(data.value("mainMenuCode").toInt(), 6);
        QCOMPARE(data.value("playurl").toString(), playurl);
        QCOMPARE(data.value("playListNo").toInt(), 12);
        QCOMPARE(data.value("op_cntStar").toInt(), 3);
        QCOMPARE(data.value("data").toObject(), (QJsonObject{{"channel_id", "ch-1"}, {"title", "Channel"}}));
        const QJsonArray items = data.value("op_data").toArray();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).toObject().value("id").toString(), id);
        QCOMPARE(items.at(0).toObject().value("channelName").toString(), QString("Channel"));
        pressHover(&tile, 2);
        QCOMPARE(hover.at(1).at(0).toString(), QString("more"));
    }

    void paintShowsViewsAndDuration()
    {
        FrameLirkTube cloudTile(22, false);
        cloudTile.setData(cloudVideo(PLAYURL, "0"));
        cloudTile.grab();
        QCOMPARE(textLabelsOf(&cloudTile).at(2)->text(), QString("View Count 1,234"));
        auto *badge = coverOf(&cloudTile)->findChild<QLabel *>()->findChild<QLabel *>();
        QCOMPARE(badge->text(), QString("1:02:03"));
        QVERIFY(!badge->isHidden());

        FrameLirkTube crawled(22, true);
        crawled.setDataTrack(QJsonObject{{"title", "Crawled"}, {"hit", "12K views"}, {"time", "3:15"},
                                         {"url", "https://youtube.com/watch?v=zz"}});
        crawled.grab();
        QCOMPARE(textLabelsOf(&crawled).at(2)->text(), QString("12K views"));
        QCOMPARE(coverOf(&crawled)->findChild<QLabel *>()->findChild<QLabel *>()->text(), QString("3:15"));
        QCOMPARE(coverOf(&crawled)->size(), QSize(252, 140));
        QCOMPARE(coverOf(&cloudTile)->size(), QSize(340, 188));
    }

    void playlistFetchesItsTracks_data()
    {
        QTest::addColumn<int>("totalcount");
        QTest::newRow("two") << 2;
        QTest::newRow("none") << 0;
    }
    void playlistFetchesItsTracks()
    {
        QFETCH(int, totalcount);
        FakeCloudTubeMember::setPlaylistTracks(*cloud, 31, QJsonArray{cloudVideo("https://www.youtube.com/watch?v=one", "0"),
                                                                      cloudVideo("https://www.youtube.com/watch?v=two", "0")});
        const QJsonObject listed{{"no", 31}, {"title", "Tube list"}, {"coverimg", "http://127.0.0.1:1/c.jpg"},
                                 {"totalcount", totalcount}, {"star", 1}};
        FrameLirkTubePlayList tile(23, false);
        tile.setData(listed);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch"));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyMod, "/playlist/track/fetch");
        QCOMPARE(request.rawQuery, QStringLiteral("range_start=0&range_end=%1").arg(totalcount));
        QCOMPARE(FakeCloudTubeMember::formValue(request, "playlistno"), QString("31"));
        QTRY_COMPARE(tile.getTrackCount(), 2);

        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        QSignalSpy move(Linker::getInstance(), &Linker::signal_clickedMovePage);
        pressHover(&tile, 1);
        clickCover(&tile);
        QCOMPARE(hover.size(), 1);
        QCOMPARE(move.size(), 1);
        const QJsonObject data = move.at(0).at(0).toJsonObject();
        QCOMPARE(hover.at(0).at(1).toJsonObject(), data);
        QCOMPARE(data.value("pageCode").toString(), QString("playListInfo"));
        QCOMPARE(data.value("playList_info").toObject(), listed);
        QCOMPARE(data.value("mainMenuCode").toInt(), 7);
        QCOMPARE(data.value("op_type").toInt(), 23);
        QCOMPARE(data.value("playListNo").toInt(), 31);
        QCOMPARE(titlesOf(data.value("op_data").toArray()), (QStringList{"Song video", "Song video"}));
        QCOMPARE(data.value("op_data").toArray().at(1).toObject().value("id").toString(), QString("two"));
        QVERIFY(coverOf(&tile)->findChild<QPushButton *>("btn_0")->isHidden());
        QCOMPARE(coverOf(&tile)->size(), QSize(340, 208));
    }
};

LIRK_TEST(TestLirkTubeTiles)
#include "tst_lirktubetiles.moc"
