// The video home and search build their album tiles under the grid that
// shows them, beneath its style-sheeted scroll area: each widget of a tile
// is polished once, not once more when the grid takes the tile.
#include "polishcounter.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/sqlitehelper.h"
#include "fakedevicevideo.h"
#include "librarydbfixture.h"
#include "tilefixture.h"
#include "video/videohome.h"
#include "video/videosearch.h"
#include "widget/framevideo.h"

#include <QFile>
#include <QtTest>

class TestVideoTileGrids : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
        installVideoGroups(*device);
        setVideoGroup(*device, "Holiday", QJsonArray{QJsonObject{{"id", 1}, {"videoTitle", "Beach"}}});
        setVideoGroup(*device, "Trip", QJsonArray{QJsonObject{{"id", 2}, {"videoTitle", "Hills"}}});
        MediaDbSpec spec;
        spec.videos = 4;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
    }
    void cleanup()
    {
        delete device;
        device = nullptr;
        QFile::remove(SqliteHelper::pathLirk());
        TestKit::flushDeletes();
    }

    void tilesArePolishedOnce_data()
    {
        QTest::addColumn<PolishCheck::Grid>("grid");
        // The home asks as it is built: its first answer fails, so that its
        // tiles come from the asking again once it shows.
        QTest::newRow("home") << PolishCheck::Grid{
            [this] {
                device->route("video_data", FakeHttpServer::Reply::withStatus(500));
                auto *home = new VideoHome;
                // Answered (and failed) before the albums are put in.
                device->waitFor("video_data");
                return home;
            },
            [this](QWidget *p_page) {
                installVideoAlbums(*device);
                QVERIFY(QTest::qWaitFor([&] {
                    static_cast<VideoHome *>(p_page)->reloadIfEmpty();
                    return device->requests("video_data").size() >= 2;
                }));
            },
            PolishCheck::tilesOf<FrameVideo>(), 2};
        QTest::newRow("search") << PolishCheck::Grid{
            [] { return new VideoSearch; },
            [](QWidget *p_page) { static_cast<VideoSearch *>(p_page)->setData(QStringLiteral("video")); },
            PolishCheck::tilesOf<FrameVideo>(), 1};
    }
    void tilesArePolishedOnce() { PolishCheck::verifyPolishedOnce(); }
};

LIRK_TEST(TestVideoTileGrids)
#include "tst_videotilegrids.moc"
