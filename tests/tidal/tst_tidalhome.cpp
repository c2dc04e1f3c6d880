// The TIDAL home and master tabs against the fake TIDAL: what a first
// visit asks for and shows, rows that failed asked again at the next
// visit, tiles that act on their own row's records, and the "View All"
// targets, partly through the section's router.
#include "faketidalcatalogue.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"

#include "core/constants.h"
#include "tidal/itemalbum.h"
#include "tidal/itemplaylist.h"
#include "tidal/tidalhome.h"
#include "tidal/tidalmain.h"
#include "tidal/tidalmaster.h"
#include "widget/optmoretypes.h"
#include "widget/pushbtn_withid.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using FT = FakeTidal;

namespace {

// The lists a first visit to the home page asks for, one request each. routeHomeLists serves the
// same paths, so the two have to change together.
const QStringList HOME_PATHS{"featured/recommended/albums", "master/recommended/albums",
                             "master/recommended/playlists"};

// Gives the two album lists separate ids, so that an opened album tells which row it came from:
// tile 4 is album 5 in the featured list and 504 in the master list. Each list has 40 records,
// more than the 10 a home row asks for and the 30 a whole-list page asks for.
void routeHomeLists(FakeTidal &p_tidal)
{
    routeTidalPagedList(p_tidal, "featured/recommended/albums", 40, [](int i) { return tidalAlbumJson(i + 1); });
    routeTidalPagedList(p_tidal, "master/recommended/albums", 40, [](int i) { return tidalAlbumJson(500 + i); });
    routeTidalPagedList(p_tidal, "master/recommended/playlists", 40, [](int i) { return tidalPlaylistJson(i + 1); });
}

// Adds up the requests over all given paths, so a total alone does not show how they are spread;
// the caller first waits for each path on its own.
int homeRequestsOf(FakeTidal &p_tidal, const QStringList &p_paths)
{
    int count = 0;
    for (const QString &path : p_paths)
        count += p_tidal.requests(FT::Api2, path).size();
    return count;
}

} // namespace

// Pages are either built alone, to look at their rows and signals, or reached through a
// TidalSectionProbe when a click has to lead to another page. Tiles are found by section number
// and index, and the section numbers belong to the page: playlists are section 6 on the home tab
// but 1 on the master tab. The fake TIDAL counts requests per path from the start of each test,
// which is how a repeated or a missing request shows.
class TestTidalHome : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup()
    {
        // The opener is static and the one set by the master test refers to that test's local
        // variables, so it has to go even when the test stopped at a failed check.
        OptMoreTypes::setPopupOpener(nullptr);
        fixture.stop();
    }

    void homeLoadsItsThreeRowsOnce()
    {
        routeHomeLists(*fake);
        tidal::TidalHome page;
        page.setActivePage();
        for (const QString &path : HOME_PATHS) {
            QVERIFY(fake->waitFor(FT::Api2, path));
            const QUrlQuery query = fake->last(FT::Api2, path).query;
            QCOMPARE(query.queryItemValue("countryCode"), QString("US"));
            QCOMPARE(query.queryItemValue("limit"), QString("10"));
            QCOMPARE(query.queryItemValue("offset"), QString("0"));
        }
        // Sections 3 and 5 are the album rows and 6 the playlist row; each must hold the tiles 0
        // to 9, one full request of ten.
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemAlbum>(&page, 3), tidalIndexRange(10));
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemAlbum>(&page, 5), tidalIndexRange(10));
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 6), tidalIndexRange(10));

        // Two more visits to a filled page, with a pause for any stray request. The total stays 3,
        // the one per path seen above.
        page.setActivePage();
        page.setActivePage();
        QTest::qWait(150);
        QCOMPARE(homeRequestsOf(*fake, HOME_PATHS), 3);
    }

    void aRowThatFailedIsAskedAgain()
    {
        // Sets up three outcomes for one visit: an error, a successful but empty list, and a
        // filled one. The first two are asked again at the next visit, the last is not.
        routeTidalListReply(*fake, "featured/recommended/albums", FT::Reply::withStatus(500));
        routeTidalPagedList(*fake, "master/recommended/albums", 0, [](int i) { return tidalAlbumJson(i); });
        routeTidalPagedList(*fake, "master/recommended/playlists", 40, [](int i) { return tidalPlaylistJson(i + 1); });
        tidal::TidalHome page;
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 6), tidalIndexRange(10));
        // The playlist tiles say nothing about the other two replies, so these get time to arrive
        // before the routes are swapped and the page is visited again.
        QTest::qWait(100);

        routeHomeLists(*fake);
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemAlbum>(&page, 3), tidalIndexRange(10));
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemAlbum>(&page, 5), tidalIndexRange(10));
        // The fake keeps counting across the swap of routes: 2 is the first visit plus the repeat,
        // and the playlists stay at 1 because their row was already filled.
        QCOMPARE(fake->requests(FT::Api2, "featured/recommended/albums").size(), 2);
        QCOMPARE(fake->requests(FT::Api2, "master/recommended/albums").size(), 2);
        QCOMPARE(fake->requests(FT::Api2, "master/recommended/playlists").size(), 1);
        QCOMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 6), tidalIndexRange(10));
    }

    // Tile 4 of the master row opens master album 4, through the router.
    void aTileOpensItsOwnRowsAlbum()
    {
        routeHomeLists(*fake);
        TidalSectionProbe section;
        QTRY_VERIFY(tidalTileAt<tidal::ItemAlbum>(section.currentPage(), 5, 4));
        // The slots run within the emit, so the section already shows the album page on the next
        // line.
        emit tidalTileAt<tidal::ItemAlbum>(section.currentPage(), 5, 4)->signal_clicked(tidal::AbstractItem::AllBox);
        QCOMPARE(QString(section.currentPage()->metaObject()->className()), QString("tidal::TidalAlbumDetail"));
        QVERIFY(fake->waitFor(FT::Api2, "/albums/504/tracks"));
        // Album 5 is tile 4 of the featured row, so a request for it would mean that the index was
        // looked up in the wrong row's records.
        QVERIFY(fake->requests(FT::Api2, "/albums/5/tracks").isEmpty());
    }

    void viewAllOpensTheWholeList_data()
    {
        // Position of the row's "View All" button among the page's PushBtn_withID children, as
        // findChildren lists them.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::newRow("suggested") << 0 << "tidal::TidalAlbumListAll" << "Suggested Album for You"
                                   << "featured/recommended/albums";
        QTest::newRow("master albums") << 1 << "tidal::TidalAlbumListAll" << "Master Quality Audio Albums"
                                       << "master/recommended/albums";
        QTest::newRow("master playlists") << 2 << "tidal::TidalPlaylistAll" << "Master Quality Playlist"
                                          << "master/recommended/playlists";
    }
    void viewAllOpensTheWholeList()
    {
        QFETCH(int, button);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QString, path);
        routeHomeLists(*fake);
        TidalSectionProbe section;
        // The home row's own request must be in first. The wait for a second request on the same
        // path below then stands for the whole list, and its limit of 30 instead of 10 confirms
        // it.
        QVERIFY(fake->waitFor(FT::Api2, path));
        section.currentPage()->findChildren<tidal::PushBtn_withID *>().at(button)->click();
        QCOMPARE(QString(section.currentPage()->metaObject()->className()), page);
        QCOMPARE(TestKit::pageTitleOf(section.currentPage()), title);
        QVERIFY(fake->waitFor(FT::Api2, path, 2));
        QCOMPARE(fake->last(FT::Api2, path).query.queryItemValue("limit"), QString("30"));
    }

    void masterShowsNewAlbumsAndPlaylists()
    {
        routeHomeLists(*fake);
        tidal::TidalMaster page;
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemAlbum>(&page, 3), tidalIndexRange(10));
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1), tidalIndexRange(10));
        QCOMPARE(fake->requests(FT::Api2, "master/recommended/albums").size(), 1);
        QCOMPARE(fake->requests(FT::Api2, "master/recommended/playlists").size(), 1);

        // Start values that no tile produces, so the comparisons below fail if the opener is never
        // called.
        int menuSection = -1;
        int menuIndex = -1;
        OptMoreTypes::PopupMenuMode menuMode = OptMoreTypes::None;
        // Takes the place of the real menu and only records what it was asked to open: the mode,
        // the tile's index and its section.
        OptMoreTypes::setPopupOpener([&](QWidget *, OptMoreTypes::PopupMenuMode p_mode, OptMoreTypes::HeaderData,
                                         int p_index, int p_section, bool, OptMoreTypes::ClickHandler) {
            menuMode = p_mode;
            menuIndex = p_index;
            menuSection = p_section;
        });
        emit tidalTileAt<tidal::ItemPlaylist>(&page, 1, 2)->signal_clicked(tidal::AbstractItem::MoreBtn);
        QCOMPARE(menuMode, OptMoreTypes::Tidal_Playlist);
        QCOMPARE(menuIndex, 2);
        QCOMPARE(menuSection, 1);

        // Here button 0 belongs to the albums and button 1 to the playlists, the order in which
        // the two moves are checked.
        const auto buttons = page.findChildren<tidal::PushBtn_withID *>();
        buttons.at(0)->click();
        buttons.at(1)->click();
        QCOMPARE(moved.size(), 2);
        // The whole object is compared, so a key too many fails as well as a missing or changed
        // one.
        QCOMPARE(moved.at(0).at(0).toJsonObject(),
                 (QJsonObject{{"pageCode", "T_ALBUM_ALL_LIST_VIEW"},
                              {"pathTitle", "New Albums"},
                              {"api_subPath", "master/recommended/albums"}}));
        QCOMPARE(moved.at(1).at(0).toJsonObject(),
                 (QJsonObject{{"pageCode", "T_PLAYLIST_ALL_LIST_VIEW"},
                              {"pathTitle", "New Playlist"},
                              {"api_subPath", "master/recommended/playlists"}}));
    }

private:
    TidalFixture fixture;
    // Points into the fixture and is set again by each init(), so it is of use only between init()
    // and cleanup().
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalHome)
#include "tst_tidalhome.moc"
