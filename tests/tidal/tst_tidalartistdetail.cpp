// The TIDAL artist page driven as the section router drives it, against the
// fake TIDAL: the requests of a visit, the sections they fill, "View All",
// and answers that belong to another artist than the one shown.
#include "fakedevice.h"
#include "faketidal.h"
#include "tidalfixture.h"
#include "faketidalcatalogue.h"
#include "testkit.h"
#include "testregistry.h"

#include "tidal/itemalbum.h"
#include "tidal/itemartist.h"
#include "tidal/itemvideo.h"
#include "tidal/proccommon.h"
#include "tidal/tidalartistdetail.h"
#include "widget/artistimagedetailinfo.h"
#include "widget/elidedlabel.h"
#include "widget/pushbtn_withid.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>


using FT = FakeTidal;

namespace {

// Routes every list of an artist: 5 top tracks, 3 albums, 2 videos, 4 related.
void routeArtistLists(FakeTidal &p_tidal, int p_id, int p_delayMs = 0)
{
    // The ids tell the lists apart in later checks: tracks run from 100 to 104, videos from 300
    // and related artists from 400.
    const QString base = QString("artists/%1/").arg(p_id);
    routeTidalPagedList(p_tidal, base + "toptracks", 5, [](int i) { return FakeTidal::track(100 + i); }, p_delayMs);
    // Album ids carry the artist, so artist 5 owns 500 to 502 and artist 6 owns 600 to 602.
    routeTidalPagedList(p_tidal, base + "albums", 3, [p_id](int i) { return tidalAlbumJson(p_id * 100 + i); },
                        p_delayMs);
    routeTidalPagedList(p_tidal, base + "videos", 2, [](int i) { return tidalVideoJson(300 + i); }, p_delayMs);
    routeTidalPagedList(p_tidal, base + "related", 4, [](int i) { return tidalArtistJson(400 + i); }, p_delayMs);
}

QString artistTitleOf(tidal::TidalArtistDetail &p_page)
{
    return TestKit::pageTitleOf(&p_page);
}

// Returns an empty string while the biography label is hidden, so one comparison checks both the
// text and whether it is shown.
QString artistBioShownOf(tidal::TidalArtistDetail &p_page)
{
    auto *header = p_page.findChild<ArtistImageDetailInfo *>();
    auto *bio = header->findChild<ElidedLabel *>();
    // isVisibleTo() asks whether the label would show if the header did. The tests never call
    // show() on the page, so isVisible() could not answer this.
    return bio->isVisibleTo(header) ? bio->text() : QString();
}

void clickArtistViewAll(tidal::TidalArtistDetail &p_page, int p_btnId)
{
    // The side buttons come in the order of the sections: 2, 3, 5, 4.
    const QList<int> order{2, 3, 5, 4};
    // The id is turned into a position before the click: id 5 is third in the order, so it clicks
    // the button at index 2. An id outside the four gives -1, which at() does not accept.
    p_page.findChildren<tidal::PushBtn_withID *>().at(order.indexOf(p_btnId))->click();
}

} // namespace

// QtTest calls init() and cleanup() around each test function and each data row, so routes and
// recorded requests start afresh with the fixture while the page is a local of the test.
class TestTidalArtistDetail : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The fixture has to be running before its fake is taken. QVERIFY leaves init() when the
        // start fails, and QtTest then skips the test function.
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
        // Artist 5 is a favourite by default. A test that needs an empty heart has to route these
        // ids again before it opens the page.
        routeTidalFavoriteIds(*fake, QJsonObject{{"ARTIST", QJsonArray{"5"}}});
    }
    void cleanup() { fixture.stop(); }

    // The two rows differ in whether the caller already knows the name. A go-to action brings just
    // an id, so the page has to fetch the artist record to get its title.
    void visitAsksForEverySection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("from a go-to action") << QString();
        QTest::newRow("from a tile") << QString("Nina");
    }
    void visitAsksForEverySection()
    {
        QFETCH(QString, name);
        routeTidalArtist(*fake, 5, "Nina");
        routeTidalArtistBio(*fake, 5, "Born [wimpLink]somewhere[/wimpLink].");
        routeArtistLists(*fake, 5);
        tidal::TidalArtistDetail page;
        page.setJsonObject_forData(QJsonObject{{"id", 5}, {"name", name}});
        page.setActivePage();
        // Compared before any waiting, so this is the title taken from the given data: empty in
        // the first row, "Nina" in the second.
        QCOMPARE(artistTitleOf(page), name);

        QVERIFY(fake->waitFor(FT::Api2, "artists/5/related"));
        QVERIFY(fake->waitFor(FT::Api2, "users/7/favorites/ids"));
        QVERIFY(fake->waitFor(FT::Api2, "artists/5/bio"));
        // The record is requested once when the name is missing and not at all when it was given.
        // The path is matched as a whole: artists/5/bio has been requested by now and must not
        // count here.
        QCOMPARE(fake->requests(FT::Api2, "artists/5").size(), name.isEmpty() ? 1 : 0);
        // The second value is the expected page size: five for the top tracks, ten for the tile
        // sections.
        const QList<QPair<QString, int>> lists{
            {"artists/5/toptracks", 5}, {"artists/5/albums", 10}, {"artists/5/videos", 10}, {"artists/5/related", 10}};
        for (const auto &list : lists) {
            QVERIFY(fake->waitFor(FT::Api2, list.first));
            const FakeHttpServer::Request req = fake->last(FT::Api2, list.first);
            QCOMPARE(req.query.queryItemValue("limit").toInt(), list.second);
            QCOMPARE(req.query.queryItemValue("offset"), QString("0"));
            QCOMPARE(req.query.queryItemValue("countryCode"), QString("US"));
        }

        // In the row without a name this waits for the record. In the other row it holds at once.
        QTRY_COMPARE(artistTitleOf(page), QString("Nina"));
        auto *tracks = page.findChild<QListWidget *>();
        QTRY_COMPARE(tracks->count(), 5);
        // Five rows share the 350 pixels, which comes to 70 a row. The list is sized to its
        // content, so a wrong row count would show here too.
        QCOMPARE(tracks->height(), 350);
        QTRY_COMPARE(page.findChildren<tidal::ItemArtist *>().size(), 4);
        QTRY_COMPARE(page.findChildren<tidal::ItemVideo *>().size(), 2);
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 3);
        // Tile sections are numbered apart from the "View All" buttons: albums are section 2 but
        // button 3, videos section 3 but button 5. Menu and click handlers find their list by the
        // section.
        for (auto *album : page.findChildren<tidal::ItemAlbum *>())
            QCOMPARE(album->section(), 2);
        QCOMPARE(page.findChildren<tidal::ItemVideo *>().first()->section(), 3);
        QCOMPARE(page.findChildren<tidal::ItemArtist *>().first()->section(), 4);
        // The link marks are removed and the words between them stay, so "Born
        // [wimpLink]somewhere[/wimpLink]." becomes "Born somewhere."
        QTRY_COMPARE(artistBioShownOf(page), QString("Born somewhere."));
        // The favourite ids arrive as strings while the page was given a number, so "5" has to
        // match 5 for the heart to fill.
        QTRY_VERIFY(page.findChild<ArtistImageDetailInfo *>()->isFavorite());
    }

    void artistRecordAfterTheFavouriteIdsKeepsTheHeart()
    {
        // The delay of 400 ms lets the favourite ids arrive first, so the record is applied to a
        // header whose heart is already set.
        routeTidalArtist(*fake, 5, "Nina", 400);
        routeTidalArtistBio(*fake, 5, "Bio.");
        routeArtistLists(*fake, 5);
        tidal::TidalArtistDetail page;
        page.setJsonObject_forData(QJsonObject{{"id", 5}});
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, "users/7/favorites/ids"));
        QTRY_VERIFY(page.findChild<ArtistImageDetailInfo *>()->isFavorite());
        QTRY_COMPARE(artistTitleOf(page), QString("Nina"));
        // Checked without waiting, right after the title has shown that the record was applied. A
        // record that reset the heart would fail here.
        QVERIFY(page.findChild<ArtistImageDetailInfo *>()->isFavorite());
    }

    // Each row ties a button id to the title, request path and page code of the full list that it
    // opens.
    void viewAllOpensThePagedList_data()
    {
        QTest::addColumn<int>("btnId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pageCode");
        QTest::newRow("top tracks") << 2 << "Nina - Top Tracks" << "artists/5/toptracks" << "T_TRACK_ALL_LIST_VIEW";
        QTest::newRow("albums") << 3 << "Nina - Albums" << "artists/5/albums" << "T_ALBUM_ALL_LIST_VIEW";
        QTest::newRow("videos") << 5 << "Nina - Videos" << "artists/5/videos" << "T_VIDEO_ALL_LIST_VIEW";
        QTest::newRow("related") << 4 << "Nina - Related Artists" << "artists/5/related" << "T_ARTIST_ALL_LIST_VIEW";
    }
    void viewAllOpensThePagedList()
    {
        QFETCH(int, btnId);
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(QString, pageCode);
        routeTidalArtist(*fake, 5, "Nina");
        tidal::TidalArtistDetail page;
        // The spy has to be connected before the click, since it records just what is emitted from
        // then on.
        QSignalSpy moved(&page, &tidal::TidalArtistDetail::signal_clickedMovePage);
        page.setJsonObject_forData(QJsonObject{{"id", 5}});
        page.setActivePage();
        // The page was given an id alone, and the expected titles contain the name. Clicking
        // before the record arrived would yield a title without "Nina".
        QTRY_COMPARE(artistTitleOf(page), QString("Nina"));
        clickArtistViewAll(page, btnId);
        // click() runs the connected slots before it returns, so the signal can be counted without
        // a wait.
        QCOMPARE(moved.size(), 1);
        // The whole object is compared, so an extra or missing key fails as well. The outer
        // parentheses keep the commas inside the braces from splitting the macro arguments.
        QCOMPARE(moved.first().at(0).toJsonObject(),
                 (QJsonObject{{"pathTitle", title}, {"api_subPath", path}, {"pageCode", pageCode}}));
    }

    // Artist 5's biography and albums come late, after artist 6 was opened.
    void answersOfThePreviousArtistAreDropped()
    {
        routeTidalArtistBio(*fake, 5, "Old story", 400);
        routeArtistLists(*fake, 5, 400);
        routeTidalArtistBio(*fake, 6, "New story");
        routeArtistLists(*fake, 6);
        tidal::TidalArtistDetail page;
        page.setJsonObject_forData(QJsonObject{{"id", 5}, {"name", "Old"}});
        page.setActivePage();
        // Artist 5's request has to be on its way before the page changes, otherwise no late
        // answer would exist to be dropped.
        QVERIFY(fake->waitFor(FT::Api2, "artists/5/bio"));
        page.setJsonObject_forData(QJsonObject{{"id", 6}, {"name", "New"}});
        page.setActivePage();
        QTRY_COMPARE(artistBioShownOf(page), QString("New story"));
        // 700 ms is longer than the 400 ms delay, so artist 5's answers have had time to arrive
        // before the page is checked again.
        QTest::qWait(700);
        QCOMPARE(artistBioShownOf(page), QString("New story"));
        const QList<tidal::ItemAlbum *> albums = page.findChildren<tidal::ItemAlbum *>();
        // Three albums belong to artist 6. If the late list were accepted too, there would be six,
        // and the track list below would hold ten rows.
        QCOMPARE(albums.size(), 3);
        QCOMPARE(page.findChild<QListWidget *>()->count(), 5);
    }

    void biographyBeforeTheRecordIsShownWithIt()
    {
        // The record takes 300 ms and the biography none, so the text normally waits for a header
        // that has no name yet.
        routeTidalArtist(*fake, 5, "Nina", 300);
        routeTidalArtistBio(*fake, 5, "Her story");
        tidal::TidalArtistDetail page;
        page.setJsonObject_forData(QJsonObject{{"id", 5}});
        page.setActivePage();
        QTRY_COMPARE(artistTitleOf(page), QString("Nina"));
        // There is no wait here: the biography has to be visible by the time the title appears.
        QCOMPARE(artistBioShownOf(page), QString("Her story"));
    }

    void sameArtistAgainAsksOnlyForTheFavourites()
    {
        routeArtistLists(*fake, 5);
        tidal::TidalArtistDetail page;
        page.setJsonObject_forData(QJsonObject{{"id", 5}, {"name", "Nina"}});
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, "artists/5/related"));
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 5);
        // Forgets the requests of the first visit, so the count below covers the second one alone.
        fake->server().clearRequests();
        page.setJsonObject_forData(QJsonObject{{"id", 5}, {"name", "Nina"}});
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, "users/7/favorites/ids"));
        // A request that should not happen cannot be waited for, so the test leaves 100 ms for one
        // to turn up.
        QTest::qWait(100);
        int apiRequests = 0;
        for (const FakeHttpServer::Request &req : fake->server().requests())
            apiRequests += req.path.startsWith(FT::path(FT::Api2, "/")) ? 1 : 0;
        // The one request is the favourite ids awaited above. They are read again because
        // favourites can change elsewhere, while the sections stay as loaded.
        QCOMPARE(apiRequests, 1);
        QCOMPARE(page.findChild<QListWidget *>()->count(), 5);
    }

    // Tiles, rows and menus act on the item of their own section and index.
    void clicksReachTheirOwnLists()
    {
        FakeDevice *device = &fixture.device();
        routeArtistLists(*fake, 5);
        fake->route(FT::Api2, "users/7/favorites/albums", FT::Reply::json(QJsonObject()));
        fake->route(FT::Api2, "users/7/favorites/artists", FT::Reply::json(QJsonObject()));
        fake->route(FT::Api2, "users/7/favorites/artists/5", FT::Reply::json(QJsonObject()));
        // Replaces the ids from init(), so the heart starts empty and can be filled later just by
        // the menu action.
        routeTidalFavoriteIds(*fake, QJsonObject{{"ARTIST", QJsonArray{}}});
        tidal::TidalArtistDetail page;
        QSignalSpy moved(&page, &tidal::TidalArtistDetail::signal_clickedMovePage);
        page.setJsonObject_forData(QJsonObject{{"id", 5}, {"name", "Nina"}});
        page.setActivePage();
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 3);
        QTRY_COMPARE(page.findChildren<tidal::ItemArtist *>().size(), 4);
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 5);

        // The tile signals are emitted directly, in place of mouse clicks. Album index 1 of artist
        // 5 has id 5 * 100 + 1 = 501, and related index 2 has id 402.
        emit page.findChildren<tidal::ItemAlbum *>().at(1)->signal_clicked(tidal::AbstractItem::AllBox);
        emit page.findChildren<tidal::ItemArtist *>().at(2)->signal_clicked(tidal::AbstractItem::AllBox);
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.at(0).at(0).toJsonObject().value("pageCode").toString(), QString("T_ALBUM_DETAIL"));
        QCOMPARE(moved.at(0).at(0).toJsonObject().value("id").toInt(), 501);
        QCOMPARE(moved.at(1).at(0).toJsonObject().value("pageCode").toString(), QString("T_ARTIST_DETAIL"));
        QCOMPARE(moved.at(1).at(0).toJsonObject().value("id").toInt(), 402);

        // The arguments after the action are index and section, so index 2 in album section 2
        // means album 502.
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Add_Favorite, 2, 2);
        QVERIFY(fake->waitFor(FT::Api2, "users/7/favorites/albums"));
        QCOMPARE(fake->last(FT::Api2, "users/7/favorites/albums").form().queryItemValue("albumIds"), QString("502"));
        // Section 14 stands for the artist of the page itself, so the id sent is 5 and not one of
        // a related artist.
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Add_Favorite, 0, 14);
        QVERIFY(fake->waitFor(FT::Api2, "users/7/favorites/artists"));
        QCOMPARE(fake->last(FT::Api2, "users/7/favorites/artists").form().queryItemValue("artistIds"), QString("5"));

        auto *rows = qobject_cast<tidal::AbstractTidalTrackDelegate *>(page.findChild<QListWidget *>()->itemDelegate());
        emit rows->clicked(2, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(device->waitFor("tidalPlay_set_queue"));
        const QJsonArray queued = device->requests("tidalPlay_set_queue").last().json().value("tidalModeItem").toArray();
        // A click on row 2 queues the five tracks and not just the rest of the list, but puts
        // track 102 first.
        QCOMPARE(queued.size(), 5);
        QCOMPARE(queued.first().toObject().value("id").toInt(), 102);

        // The header plays the top tracks from the first and marks the artist.
        auto *header = page.findChild<ArtistImageDetailInfo *>();
        QTRY_VERIFY(header->isFavorite()); // the menu's favourite, once TIDAL accepted it
        emit header->signal_clicked(AbstractImageDetailInfo::PlayAll);
        // The row click has already sent one queue request, so this waits for the second. Without
        // the count it would return at once and the old request would be read.
        QVERIFY(device->waitFor("tidalPlay_set_queue", 2));
        const QJsonObject played = device->requests("tidalPlay_set_queue").last().json();
        QCOMPARE(played.value("tidalModeItem").toArray().first().toObject().value("id").toInt(), 100);
        emit header->signal_clicked(AbstractImageDetailInfo::Favorite_toDelete);
        QVERIFY(fake->waitFor(FT::Api2, "users/7/favorites/artists/5"));
        QCOMPARE(fake->last(FT::Api2, "users/7/favorites/artists/5").method, QByteArray("DELETE"));
        // The heart is emptied by the page after the removal, so it needs a wait.
        QTRY_VERIFY(!header->isFavorite());
    }

private:
    TidalFixture fixture;
    // Points into the fixture and is set again by init() for each test.
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalArtistDetail)

#include "tst_tidalartistdetail.moc"
