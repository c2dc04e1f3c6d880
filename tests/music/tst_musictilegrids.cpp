// The music grids and tile rows build their tiles where they show, under
// the style-sheeted areas that hold them: each widget of a tile is polished
// once, not once more when the grid or row takes the tile.
#include "librarydbfixture.h"
#include "musicfakes.h"
#include "polishcounter.h"
#include "testkit.h"
#include "testregistry.h"

#include "fakecloud.h"
#include "fakedevice.h"
#include "music/musichome.h"
#include "music/musiclist_group.h"
#include "music/musicsearch.h"
#include "widget/frameartist.h"
#include "widget/framemusicartist.h"
#include "widget/framemusicgenre.h"
#include "widget/framerecentadd.h"

#include <QtTest>

namespace {

PolishCheck::Grid groupGrid(int p_listType, std::function<QList<QWidget *>(QWidget *)> p_tiles)
{
    return {[p_listType] { return new MusicList_Group(p_listType); },
            [](QWidget *p_page) { static_cast<MusicList_Group *>(p_page)->slot_myPlaylistChanged(); },
            p_tiles, 5};
}

} // namespace

class TestMusicTileGrids : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        QVERIFY(MusicFakes::start(device, cloud, QStringLiteral("tilegrid-token")));
        MediaDbSpec spec;
        spec.tracks = 150;
        spec.albums = 45;
        spec.artists = 40;
        spec.genres = 12;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
    }
    void cleanup()
    {
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void tilesArePolishedOnce_data()
    {
        QTest::addColumn<PolishCheck::Grid>("grid");
        // The home's library rows load again when a device connects.
        const auto home = [] { return new MusicHome; };
        const auto connect = [](QWidget *p_page) { QMetaObject::invokeMethod(p_page, "slot_connected"); };
        QTest::newRow("home, recently added") << PolishCheck::Grid{home, connect, PolishCheck::tilesOf<FrameRecentAdd>(), 10};
        QTest::newRow("home, artists") << PolishCheck::Grid{home, connect, PolishCheck::tilesOf<FrameArtist>(), 5};
        QTest::newRow("group, genres") << groupGrid(MusicList_Group::Type_Genre, PolishCheck::tilesOf<FrameMusicGenre>());
        QTest::newRow("group, artists")
            << groupGrid(MusicList_Group::Type_Artist, PolishCheck::tilesOf<FrameMusicArtist>());
        QTest::newRow("group, recently added")
            << groupGrid(MusicList_Group::Type_RecentAdded, PolishCheck::tilesOf<FrameRecentAdd>());
        QTest::newRow("search, albums") << PolishCheck::Grid{
            [] { return new MusicSearch; },
            [](QWidget *p_page) { static_cast<MusicSearch *>(p_page)->setSearchText(QStringLiteral("Album")); },
            PolishCheck::tilesOf<FrameRecentAdd>(), 5};
    }
    void tilesArePolishedOnce() { PolishCheck::verifyPolishedOnce(); }
};

LIRK_TEST(TestMusicTileGrids)
#include "tst_musictilegrids.moc"
