// The Qobuz view-all grids build their tiles under the grid that shows them,
// beneath the page's style sheet: each widget of a tile is polished once,
// not once more when the grid takes the tile.
#include "fakeqobuzcatalogue.h"
#include "polishcounter.h"
#include "qobuzfixture.h"
#include "testregistry.h"

#include "qobuz/qobuzalbumlistall.h"
#include "qobuz/qobuzartistlistall.h"
#include "service/abstractitem.h"

#include <QtTest>

class TestQobuzTileGrids : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.startLoggedIn());
        FakeQobuzCatalogue::routeFeatured(fixture.qobuz(), "/album/getFeatured", FakeQobuzCatalogue::Kind::Album,
                                          "albums", {{"universal-classic", 45}});
        FakeQobuzCatalogue::setTotal("/artist/getSimilarArtists", 50);
    }
    void cleanup() { fixture.stop(); }

    void tilesArePolishedOnce_data()
    {
        QTest::addColumn<PolishCheck::Grid>("grid");
        QTest::newRow("albums") << PolishCheck::subPage<qobuz::QobuzAlbumListAll, tidal::AbstractItem>(
            QJsonObject{{"api_subPath", "/album/getFeatured"},
                        {"pathTitle", "Classic"},
                        {"type", "universal-classic"},
                        {"genre_id", 0},
                        {"artist_id", 0},
                        {"page", ""}},
            30);
        QTest::newRow("artists") << PolishCheck::subPage<qobuz::QobuzArtistListAll, tidal::AbstractItem>(
            QJsonObject{{"api_subPath", "artist/getSimilarArtists"}, {"pathTitle", "Similar"}, {"artist_id", 9}}, 30);
    }
    void tilesArePolishedOnce() { PolishCheck::verifyPolishedOnce(); }

private:
    QobuzFixture fixture;
};

LIRK_TEST(TestQobuzTileGrids)
#include "tst_qobuztilegrids.moc"
