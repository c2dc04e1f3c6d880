// The TIDAL my-collection tab against the fake TIDAL: six lists asked for
// on every visit, tiles acting on their own section's records, the
// view-all targets, replies of an earlier visit dropped, and a deleted own
// playlist hidden at once and back when TIDAL refuses.
#include "faketidalcatalogue.h"
#include "faketidalcollection.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"
#include "toastprobe.h"

#include "tidal/itemalbum.h"
#include "tidal/itemartist.h"
#include "tidal/itemplaylist.h"
#include "tidal/itemvideo.h"
#include "tidal/tidalmycollection.h"
#include "widget/optmoretypes.h"
#include "widget/pushbtn_withid.h"

#include <QListWidget>
#include <QPointer>
#include <QtTest>

using FT = FakeTidal;

namespace {

// The six lists that a visit must ask for. The paths also carry a rule used below: the one ending
// in "tracks" is expected with limit 5, the others with limit 10.
const QStringList MYCOLL_PATHS{"users/7/favorites/playlists", "users/7/playlists", "users/7/favorites/albums",
                               "users/7/favorites/tracks",    "users/7/favorites/artists", "users/7/favorites/videos"};

// Sums the requests seen so far over the six paths, so a list asked for twice in one visit shows
// up as a total that is too high.
int myCollRequestCount(FakeTidal &p_tidal)
{
    int count = 0;
    for (const QString &path : MYCOLL_PATHS)
        count += p_tidal.requests(FT::Api2, path).size();
    return count;
}

// The menu choice p_mode for tile p_index of section p_section, as the popup reports it.
void myCollChoose(tidal::TidalMycollection &p_page, OptMoreTypes::ClickMode p_mode, int p_index, int p_section)
{
    p_page.slot_optMorePopup_menuClicked(p_mode, p_index, p_section);
}

} // namespace

class TestTidalMyCollectionTab : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // When QVERIFY fails here it leaves init() and QtTest skips the test function, so no test
        // runs with fake unset.
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup() { fixture.stop(); }

    // Activates one page object twice. The second pass needs a second request for each path and
    // must still end with the same tile counts, so tiles of the first visit may not pile up.
    void everyVisitAsksForTheSixLists()
    {
        routeTidalMemberCollection(*fake, 12);
        tidal::TidalMycollection page;
        for (int visit = 1; visit <= 2; ++visit) {
            page.setActivePage();
            for (const QString &path : MYCOLL_PATHS) {
                // The visit number is the request count to wait for: the second pass is not
                // satisfied by the requests of the first.
                QVERIFY(fake->waitFor(FT::Api2, path, visit));
                const QUrlQuery query = fake->last(FT::Api2, path).query;
                QCOMPARE(query.queryItemValue("order"), QString("DATE"));
                QCOMPARE(query.queryItemValue("orderDirection"), QString("DESC"));
                QCOMPARE(query.queryItemValue("limit"), QString(path.endsWith("tracks") ? "5" : "10"));
                QCOMPARE(query.queryItemValue("offset"), QString("0"));
            }
            // The route is set up with 12, so the limits decide what is shown: ten tiles in each
            // tile section and five track rows. Sections 1 and 2 both hold ItemPlaylist tiles, and
            // only the section number tells them apart.
            QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1), tidalIndexRange(10));
            QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 2), tidalIndexRange(10));
            QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemAlbum>(&page, 4), tidalIndexRange(10));
            QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemArtist>(&page, 5), tidalIndexRange(10));
            QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemVideo>(&page, 6), tidalIndexRange(10));
            QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 5);
        }
        // Two visits of six lists make exactly 12. The waits above would also pass with surplus
        // requests; this count would not.
        QCOMPARE(myCollRequestCount(*fake), 12);
    }

    // Clicks index 2 in both playlist sections. The same index must lead to different records and
    // pages: own-3 on the member's own playlist page from section 2, uuid-3 on the general one
    // from section 1.
    void tilesActOnTheirOwnSection()
    {
        routeTidalMemberCollection(*fake, 12);
        TidalSectionProbe section;
        section.open("T_MY_COLLECTION");
        QWidget *page = section.currentPage();
        QTRY_VERIFY(tidalTileAt<tidal::ItemPlaylist>(page, 2, 2));
        QTRY_VERIFY(tidalTileAt<tidal::ItemPlaylist>(page, 1, 2));
        // A QPointer turns null when its widget is destroyed, which lets the test see that this
        // tile is gone after the return to the page.
        QPointer<QWidget> firstVisitTile = tidalTileAt<tidal::ItemPlaylist>(page, 1, 2);
        emit tidalTileAt<tidal::ItemPlaylist>(page, 2, 2)->signal_clicked(tidal::AbstractItem::AllBox);
        QCOMPARE(section.currentClass(), QString("tidal::TidalMyPlaylistDetail"));
        // The newest history entry holds the record handed to the detail page, so its uuid shows
        // which list the index was looked up in.
        QCOMPARE(section.getHistoryData().last().value("data").toObject().value("uuid").toString(), QString("own-3"));
        section.goToBackPage();
        page = section.currentPage();
        // The visit before left its tiles to be deleted: the new ones alone.
        QTRY_VERIFY(firstVisitTile.isNull());
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(page, 1), tidalIndexRange(10));
        emit tidalTileAt<tidal::ItemPlaylist>(page, 1, 2)->signal_clicked(tidal::AbstractItem::AllBox);
        QCOMPARE(section.currentClass(), QString("tidal::TidalPlaylistDetail"));
        QCOMPARE(section.getHistoryData().last().value("data").toObject().value("uuid").toString(), QString("uuid-3"));

        section.goToBackPage();
        // The first button in child order is the view-all of the playlists. It is clicked without
        // waiting for the lists of this new visit.
        section.currentPage()->findChildren<tidal::PushBtn_withID *>().at(0)->click();
        QCOMPARE(section.currentClass(), QString("tidal::TidalMyTidalPlaylistAll"));
    }

    // The first visit gets slow replies for 12 records, the second quick ones for 3. Once the slow
    // ones are due, the page must still show the 3.
    void aReplyOfAnEarlierVisitAddsNothing()
    {
        routeTidalMemberCollection(*fake, 12, 400);
        tidal::TidalMycollection page;
        page.setActivePage();
        // The first visit must have sent its request before the route is replaced, or there would
        // be no earlier reply to drop.
        QVERIFY(fake->waitFor(FT::Api2, "users/7/playlists"));
        routeTidalMemberCollection(*fake, 3);
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 2), tidalIndexRange(3));
        // Waits past the 400 ms delay of the first replies. The comparisons after it do not retry,
        // so a late reply that added tiles or rows would fail them.
        QTest::qWait(700);
        QCOMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 2), tidalIndexRange(3));
        QCOMPARE(tidalTileIndicesIn<tidal::ItemAlbum>(&page, 4), tidalIndexRange(3));
        QCOMPARE(page.findChild<QListWidget *>()->count(), 3);
    }

    // Only section 2 holds playlists the member can delete. The "other section" row makes the same
    // choice in section 1, where nothing may be hidden.
    void aDeletedOwnPlaylistIsHiddenUntilRefused_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 2 << 200;
        QTest::newRow("refused") << 2 << 500;
        QTest::newRow("other section") << 1 << 200;
    }
    void aDeletedOwnPlaylistIsHiddenUntilRefused()
    {
        QFETCH(int, section);
        QFETCH(int, status);
        routeTidalMemberCollection(*fake, 5);
        routeTidalPlaylistDelete(*fake, "own-3", status);
        tidal::TidalMycollection page;
        page.show();
        page.setActivePage();
        QTRY_VERIFY(tidalTileAt<tidal::ItemPlaylist>(&page, 2, 2));
        QTRY_VERIFY(tidalTileAt<tidal::ItemPlaylist>(&page, 1, 2));
        auto *tile = tidalTileAt<tidal::ItemPlaylist>(&page, 2, 2);
        auto *favorite = tidalTileAt<tidal::ItemPlaylist>(&page, 1, 2);
        // Both tiles have to be visible before the choice, otherwise isHidden() below could be
        // true for a reason other than the delete.
        QTRY_VERIFY(!tile->isHidden());
        QTRY_VERIFY(!favorite->isHidden());
        myCollChoose(page, OptMoreTypes::Delete, 2, section);
        // Compared without a retry: no events are processed between the choice and this line, so
        // the tile is hidden before TIDAL has answered.
        QCOMPARE(tile->isHidden(), section == 2);
        QVERIFY(!favorite->isHidden());
        if (section != 2)
            return;
        QVERIFY(fake->server().waitFor(FakeTidal::path(FT::Api2, "playlists/own-3")));
        if (status == 200) {
            // Leaves time for the accepting reply to be handled, which must not bring the tile
            // back.
            QTest::qWait(200);
            QVERIFY(tile->isHidden());
            return;
        }
        // After status 500 the hidden tile returns and a toast tells the member why.
        QTRY_VERIFY(!tile->isHidden());
        QTRY_VERIFY(ToastProbe::texts(&page).contains("The playlist could not be deleted."));
    }

private:
    TidalFixture fixture;
    // Points into fixture and is set anew by init() for each test function; the fixture keeps
    // ownership.
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalMyCollectionTab)
#include "tst_tidalmycollectiontab.moc"
