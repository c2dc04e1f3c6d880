// The Album page's tiles are built where they show, under the grid's style
// sheet: each widget of a tile is polished once, not once more when the
// grid takes the tile.
#include "librarydbfixture.h"
#include "musicfakes.h"
#include "polishcounter.h"
#include "testkit.h"
#include "testregistry.h"
#include "music/musicalbum.h"
#include "widget/framewidget.h"

#include <QtTest>

// A style that counts polishing is installed first, then a visible page builds its first thirty
// tiles, and the counts are checked for each tile.
class TestAlbumGrid : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    // Started and deleted together with the device for every test, though the test below looks at
    // neither.
    FakeCloud *cloud = nullptr;

private slots:
    void init() { QVERIFY(MusicFakes::start(device, cloud, QStringLiteral("grid-token"))); }
    void cleanup()
    {
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    // The 40 albums are more than one page holds, so a full page is built.
    void tilesArePolishedOnce()
    {
        MediaDbSpec spec;
        spec.albums = 40;
        spec.tracks = 80;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));

        CountingStyle style;
        PolishCounter *counter = style.counter();
        {
            MusicAlbum page;
            page.resize(1280, 800);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            // Showing the page polishes its own widgets; clearing here leaves only what building
            // the tiles causes.
            counter->counts.clear();
            page.setInitData();
            // Polishing may be delivered through posted events, which have to run before the
            // counts are read.
            QCoreApplication::processEvents();
            QCOMPARE(page.tileCount(), MusicAlbum::ALBUM_PAGE_SIZE);

            QList<QWidget *> tiles;
            for (FrameWidget *tile : page.findChildren<FrameWidget *>())
                tiles << tile;
            // Guards against an empty or partial list, for which the check below would pass.
            QCOMPARE(tiles.size(), MusicAlbum::ALBUM_PAGE_SIZE);
            const QStringList over = counter->overPolished(tiles);
            QVERIFY2(over.isEmpty(), qPrintable(over.join("; ")));
        }
    }
};

LIRK_TEST(TestAlbumGrid)
#include "tst_albumgrid.moc"
