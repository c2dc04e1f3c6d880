// The NEW, TIDAL Rising and TOP pages of TIDAL against the fake TIDAL: what
// a first visit asks for and shows, the "View All" targets, and when a
// later visit asks again.
#include "faketidal.h"
#include "tidalfixture.h"
#include "faketidalcatalogue.h"
#include "testkit.h"
#include "testregistry.h"

#include "tidal/itemalbum.h"
#include "tidal/tidalnewmain.h"
#include "tidal/tidalrisingmain.h"
#include "tidal/tidaltop20main.h"
#include "widget/pushbtn_withid.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using FT = FakeTidal;

namespace {

// The caller owns the returned page, which has no parent. A title other than "NEW" or "TOP" gives
// the Rising page.
tidal::AbstractTidalSubWidget *featuredPageNamed(const QString &p_title)
{
    if (p_title == "NEW")
        return new tidal::TidalNewMain();
    if (p_title == "TOP")
        return new tidal::TidalTop20Main();
    return new tidal::TidalRisingMain();
}

void routeFeaturedLists(FakeTidal &p_tidal, const QString &p_prefix)
{
    // Both lists hold 40 entries with ids from 1, so the entry at index i has id i + 1 and a first
    // page never reaches the end.
    routeTidalPagedList(p_tidal, p_prefix + "/albums", 40, [](int i) { return tidalAlbumJson(i + 1); });
    routeTidalPagedList(p_tidal, p_prefix + "/tracks", 40, [](int i) { return FakeTidal::track(i + 1); });
}

} // namespace

// The three page classes follow the same pattern, so the tests spread over them: a first visit is
// checked on NEW, a reload on TOP and clicks on Rising.
class TestTidalFeatured : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup() { fixture.stop(); }

    void firstVisitFillsBothLists()
    {
        routeFeaturedLists(*fake, "featured/new");
        tidal::TidalNewMain page;
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, "featured/new/albums"));
        QVERIFY(fake->waitFor(FT::Api2, "featured/new/tracks"));
        QCOMPARE(fake->last(FT::Api2, "featured/new/albums").query.queryItemValue("limit"), QString("10"));
        QCOMPARE(fake->last(FT::Api2, "featured/new/tracks").query.queryItemValue("limit"), QString("5"));
        QCOMPARE(fake->last(FT::Api2, "featured/new/tracks").query.queryItemValue("offset"), QString("0"));

        // Ten of the 40 albums are shown, matching the limit in the request.
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 10);
        QList<int> indices;
        for (auto *tile : page.findChildren<tidal::ItemAlbum *>()) {
            QCOMPARE(tile->section(), 2);
            indices << tile->getIndex();
        }
        // The order in which findChildren() returns the tiles is not relied on. After sorting, a
        // missing or repeated index still shows.
        std::sort(indices.begin(), indices.end());
        QCOMPARE(indices, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        auto *tracks = page.findChild<QListWidget *>();
        QTRY_COMPARE(tracks->count(), 5);
        // The same 70 pixels a row as five rows in 350 give, though the service has 40 tracks in
        // total.
        QCOMPARE(tracks->height(), 350);
        QCOMPARE(TestKit::pageTitleOf(&page), QString("NEW"));

        page.setActivePage();
        QTest::qWait(100);
        // One request for albums and one for tracks, both from the first visit. A second visit to
        // a filled page adds none.
        QCOMPARE(fake->requests(FT::Api2, "featured/new/albums").size()
                     + fake->requests(FT::Api2, "featured/new/tracks").size(),
                 2);
    }

    // Index 0 is the button of the tracks and index 1 that of the albums. Titles on NEW have no
    // prefix, while those of the other two pages begin with the page name.
    void viewAllNamesTheWholeList_data()
    {
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<int>("btnIndex");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("NEW albums") << "NEW" << 1
                                    << QJsonObject{{"pathTitle", "New Albums"},
                                                   {"api_subPath", "featured/new/albums"},
                                                   {"pageCode", "T_ALBUM_ALL_LIST_VIEW"}};
        QTest::newRow("NEW tracks") << "NEW" << 0
                                    << QJsonObject{{"pathTitle", "New Tracks"},
                                                   {"api_subPath", "featured/new/tracks"},
                                                   {"pageCode", "T_TRACK_ALL_LIST_VIEW"}};
        QTest::newRow("TOP albums") << "TOP" << 1
                                    << QJsonObject{{"pathTitle", "TOP - New Albums"},
                                                   {"api_subPath", "featured/top/albums"},
                                                   {"pageCode", "T_ALBUM_ALL_LIST_VIEW"}};
        QTest::newRow("Rising tracks") << "TIDAL Rising" << 0
                                       << QJsonObject{{"pathTitle", "TIDAL Rising - New Tracks"},
                                                      {"api_subPath", "rising/new/tracks"},
                                                      {"pageCode", "T_TRACK_ALL_LIST_VIEW"}};
    }
    void viewAllNamesTheWholeList()
    {
        QFETCH(QString, pageTitle);
        QFETCH(int, btnIndex);
        QFETCH(QJsonObject, expected);
        // Frees the page even when a failed check leaves the function early.
        std::unique_ptr<tidal::AbstractTidalSubWidget> page(featuredPageNamed(pageTitle));
        QCOMPARE(TestKit::pageTitleOf(page.get()), pageTitle);
        QSignalSpy moved(page.get(), &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        // The page has not been activated and no list is routed, so the targets have to be known
        // without loaded data.
        page->findChildren<tidal::PushBtn_withID *>().at(btnIndex)->click();
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toJsonObject(), expected);
    }

    // In each row one list loads well and the other does not: either the albums answer with status
    // 500, or the tracks arrive as an empty list.
    void aFailedLoadIsAskedForAgain_data()
    {
        QTest::addColumn<int>("albumsStatus");
        QTest::addColumn<int>("tracksTotal");
        QTest::newRow("albums failed") << 500 << 40;
        QTest::newRow("no tracks") << 200 << 0;
    }
    void aFailedLoadIsAskedForAgain()
    {
        QFETCH(int, albumsStatus);
        QFETCH(int, tracksTotal);
        routeTidalPagedList(*fake, "featured/top/tracks", tracksTotal, [](int i) { return FakeTidal::track(i + 1); });
        if (albumsStatus == 200)
            routeTidalPagedList(*fake, "featured/top/albums", 10, [](int i) { return tidalAlbumJson(i + 1); });
        else
            routeTidalListReply(*fake, "featured/top/albums", FakeHttpServer::Reply::withStatus(albumsStatus));
        tidal::TidalTop20Main page;
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, "featured/top/albums"));
        QVERIFY(fake->waitFor(FT::Api2, "featured/top/tracks"));
        // waitFor() sees the request and not its handling, so the page gets time to process both
        // replies before it is opened again.
        QTest::qWait(100);

        // Replaces the earlier routes, so both lists now answer in full.
        routeFeaturedLists(*fake, "featured/top");
        page.setActivePage();
        // Both lists are requested a second time although just one of them fell short, so the page
        // reloads as a whole.
        QVERIFY(fake->waitFor(FT::Api2, "featured/top/albums", 2));
        QVERIFY(fake->waitFor(FT::Api2, "featured/top/tracks", 2));
        // In the row without tracks, ten albums were already there from the first visit. The count
        // stays at ten, so the old tiles have to be removed and not added to.
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 10);
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 5);
        // An empty answer may not leave the track list hidden once tracks have arrived.
        QVERIFY(page.findChild<QListWidget *>()->isVisibleTo(&page));

        page.setActivePage();
        QTest::qWait(100);
        // The reload succeeded, so a third visit sends nothing and the count stays at two.
        QCOMPARE(fake->requests(FT::Api2, "featured/top/albums").size(), 2);
    }

    // Album tiles and track menus of the page act on their own lists.
    void clicksReachTheirOwnLists()
    {
        routeFeaturedLists(*fake, "rising/new");
        fake->route(FT::Api2, "users/7/favorites/tracks", FT::Reply::json(QJsonObject()));
        tidal::TidalRisingMain page;
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        page.setActivePage();
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 10);
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 5);
        // The tile is chosen by its own index, since its place among the children need not match.
        // Index 4 leads to album id 5.
        for (auto *tile : page.findChildren<tidal::ItemAlbum *>())
            if (tile->getIndex() == 4)
                emit tile->signal_clicked(tidal::AbstractItem::AllBox);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toJsonObject().value("id").toInt(), 5);
        // Index 3 in track section 1 means the fourth track, whose id is 4.
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Add_Favorite, 3, 1);
        QVERIFY(fake->waitFor(FT::Api2, "users/7/favorites/tracks"));
        QCOMPARE(fake->last(FT::Api2, "users/7/favorites/tracks").form().queryItemValue("trackIds"), QString("4"));
        // No list of this page has section 7. The action has to be ignored, so the count below
        // stays at one.
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Add_Favorite, 3, 7);
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api2, "users/7/favorites/tracks").size(), 1);
    }

private:
    TidalFixture fixture;
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalFeatured)

#include "tst_tidalfeatured.moc"
