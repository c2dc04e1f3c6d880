// The Bugs view-all grids build their tiles under the grid that shows them,
// beneath the page's style sheet: each widget of a tile is polished once,
// not once more when the grid takes the tile.
#include "bugsfixture.h"
#include "fakebugslists.h"
#include "polishcounter.h"
#include "testregistry.h"

#include "bugs/bugsalbumlistall_ofartist.h"
#include "bugs/bugspdalbumlistall.h"
#include "service/abstractitem.h"

#include <QtTest>

class TestBugsTileGrids : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        BugsFixture::logIn();
        FakeBugsLists::route(fixture.bugs(), "artist/5/album", FakeBugsLists::Kind::Album, 45, "A");
        FakeBugsLists::route(fixture.bugs(), "musicpd/album", FakeBugsLists::Kind::PdAlbum, 45, "PD");
    }
    void cleanup() { fixture.stop(); }

    void tilesArePolishedOnce_data()
    {
        QTest::addColumn<PolishCheck::Grid>("grid");
        QTest::newRow("albums of an artist")
            << PolishCheck::subPage<bugs::BugsAlbumListAll_ofArtist, tidal::AbstractItem>(
                   QJsonObject{{"artist_id", 5}, {"filterOpt", "Release"}, {"mainTitle", "A albums"}}, 20);
        QTest::newRow("PD albums") << PolishCheck::subPage<bugs::BugsPDAlbumListAll, tidal::AbstractItem>(
            QJsonObject{{"sortOpt", "Recent"}, {"mainTitle", "Calm"}}, 20);
    }
    void tilesArePolishedOnce() { PolishCheck::verifyPolishedOnce(); }

private:
    BugsFixture fixture;
};

LIRK_TEST(TestBugsTileGrids)
#include "tst_bugstilegrids.moc"
