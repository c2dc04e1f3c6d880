// The TIDAL view-all grids build their tiles under the grid that shows them,
// beneath the page's style sheet: each widget of a tile is polished once,
// not once more when the grid takes the tile.
#include "faketidalcatalogue.h"
#include "polishcounter.h"
#include "testregistry.h"
#include "tidalfixture.h"

#include "service/abstractitem.h"
#include "tidal/tidalalbumlistall.h"
#include "tidal/tidalartistlistall.h"
#include "tidal/tidalplaylistall.h"

#include <QtTest>

namespace {

template <class Page> PolishCheck::Grid tidalGrid(const QString &p_path)
{
    return PolishCheck::subPage<Page, tidal::AbstractItem>(QJsonObject{{"pathTitle", "Some"}, {"api_subPath", p_path}},
                                                           30);
}

} // namespace

class TestTidalTileGrids : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        routeTidalPagedList(fixture.tidal(), "featured/new/albums", 40, [](int i) { return tidalAlbumJson(i + 1); });
        routeTidalPagedList(fixture.tidal(), "artists/5/related", 40, [](int i) { return tidalArtistJson(i + 1); });
        routeTidalPagedList(fixture.tidal(), "featured/new/playlists", 40,
                            [](int i) { return tidalPlaylistJson(i + 1); });
    }
    void cleanup() { fixture.stop(); }

    void tilesArePolishedOnce_data()
    {
        QTest::addColumn<PolishCheck::Grid>("grid");
        QTest::newRow("albums") << tidalGrid<tidal::TidalAlbumListAll>("featured/new/albums");
        QTest::newRow("artists") << tidalGrid<tidal::TidalArtistListAll>("artists/5/related");
        QTest::newRow("playlists") << tidalGrid<tidal::TidalPlaylistAll>("featured/new/playlists");
    }
    void tilesArePolishedOnce() { PolishCheck::verifyPolishedOnce(); }

private:
    TidalFixture fixture;
};

LIRK_TEST(TestTidalTileGrids)
#include "tst_tidaltilegrids.moc"
