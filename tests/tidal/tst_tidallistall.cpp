// The TIDAL view-all pages of albums, artists and playlists driven as the
// section router drives them, against the fake TIDAL: pages of 30 on each
// downward wheel step, one at a time, the empty list, the same and another
// path, and pages that come late or fail.
#include "faketidal.h"
#include "tidalfixture.h"
#include "faketidalcatalogue.h"
#include "testkit.h"
#include "testregistry.h"

#include "service/abstractitem.h"
#include "service/abstractitemimage.h"
#include "tidal/itemalbum.h"
#include "tidal/itemartist.h"
#include "tidal/itemplaylist.h"
#include "tidal/tidalalbumlistall.h"
#include "tidal/tidalartistlistall.h"
#include "tidal/tidalplaylistall.h"
#include "widget/nodata_widget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using FT = FakeTidal;

namespace {

// Shows what the paging flag holds.
class ProbeAlbumListAll : public tidal::TidalAlbumListAll {
public:
    // A failed page changes nothing that can be seen, so this flag is how aFailedPageKeepsTheTiles
    // learns that the page has dealt with the reply.
    bool isRequesting() const { return flagReqMore; }
};

// Opens or reopens a page: the data goes in first, then the page is made active. Called again on
// the same page it stands for a later visit, with the same path or another.
void openListAll(tidal::AbstractTidalSubWidget &p_page, const QString &p_path, const QString &p_title = "Some")
{
    p_page.setJsonObject_forData(QJsonObject{{"pathTitle", p_title}, {"api_subPath", p_path}});
    p_page.setActivePage();
}

using ListAllFactory = std::function<tidal::AbstractTidalSubWidget *()>;

} // namespace

// Needed for a test data column of this type. The macro has to stand in the global namespace,
// hence after the unnamed one is closed.
Q_DECLARE_METATYPE(ListAllFactory)

class TestTidalListAll : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup() { fixture.stop(); }

    void albumsArriveThirtyAPage()
    {
        // 75 records make two full pages and a short one: 30, 30 and 15.
        routeTidalPagedList(*fake, "featured/new/albums", 75, [](int i) { return tidalAlbumJson(i + 1); });
        tidal::TidalAlbumListAll page;
        openListAll(page, "featured/new/albums", "New Albums");
        QCOMPARE(TestKit::pageTitleOf(&page), QString("New Albums"));
        // Offset 0 is request 1, 30 is request 2 and 60 is request 3, with 30, 60 and then
        // qMin(75, 90) = 75 tiles on the page.
        for (int offset : {0, 30, 60}) {
            QVERIFY(fake->waitFor(FT::Api2, "featured/new/albums", offset / 30 + 1));
            const FakeHttpServer::Request req = fake->last(FT::Api2, "featured/new/albums");
            QCOMPARE(req.query.queryItemValue("offset").toInt(), offset);
            QCOMPARE(req.query.queryItemValue("limit"), QString("30"));
            // The tiles have to be there before the wheel turns, because a step taken while a page
            // loads sends nothing and the next round would wait in vain.
            QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), qMin(75, offset + 30));
            // In the last round all 75 albums are already shown, so this step must send nothing;
            // the count of 3 below checks that.
            TestKit::wheel(&page, -120);
        }
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api2, "featured/new/albums").size(), 3);
        // Indices run on from page to page, 0 to 74, and do not start again at 0 with each reply.
        QCOMPARE(tidalTileIndicesOf(&page), tidalIndexRange(75));
        for (auto *tile : page.findChildren<tidal::ItemAlbum *>())
            QCOMPARE(tile->section(), 1);
    }

    void wheelWhileAPageLoadsSendsNothing()
    {
        // The delay of 300 ms keeps the first page under way while the next two wheel steps are
        // made.
        routeTidalPagedList(*fake, "featured/new/albums", 75, [](int i) { return tidalAlbumJson(i + 1); }, 300);
        tidal::TidalAlbumListAll page;
        openListAll(page, "featured/new/albums");
        TestKit::wheel(&page, -120);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 30);
        // The early steps are dropped, not saved up: there is still one request after the tiles
        // have come, and it takes a new step to send the second.
        QCOMPARE(fake->requests(FT::Api2, "featured/new/albums").size(), 1);
        TestKit::wheel(&page, -120);
        QVERIFY(fake->waitFor(FT::Api2, "featured/new/albums", 2));
    }

    void eachMemberShowsItsKind_data()
    {
        // Holds a factory and not a page, because the data function runs before init(): a page
        // made here would exist before the fake TIDAL is started.
        QTest::addColumn<ListAllFactory>("factory");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("noData");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("width");
        QTest::newRow("albums") << ListAllFactory([] { return new tidal::TidalAlbumListAll(); })
                                << "artists/5/albums" << int(NoData_Widget::Album_NoData) << 1
                                << tidal::AbstractItem::get_imageWidth(tidal::AbstractItem::Square_186x186);
        QTest::newRow("artists") << ListAllFactory([] { return new tidal::TidalArtistListAll(); })
                                 << "artists/5/related" << int(NoData_Widget::Artist_NoData) << 0
                                 << tidal::AbstractItem::get_imageWidth(tidal::AbstractItem::Square_180x180);
        QTest::newRow("playlists") << ListAllFactory([] { return new tidal::TidalPlaylistAll(); })
                                   << "featured/new/playlists" << int(NoData_Widget::Playlist_NoData) << 1
                                   << tidal::AbstractItem::get_imageWidth(tidal::AbstractItem::Square_186x186);
    }
    void eachMemberShowsItsKind()
    {
        QFETCH(ListAllFactory, factory);
        QFETCH(QString, path);
        QFETCH(int, noData);
        QFETCH(int, section);
        QFETCH(int, width);
        // The path's ending picks the kind of record, so each page gets records it can show; a
        // path with neither ending gets playlists.
        routeTidalPagedList(*fake, path, 3, [path](int i) {
            return path.endsWith("related") ? tidalArtistJson(i + 1)
                   : path.endsWith("albums") ? tidalAlbumJson(i + 1)
                                             : tidalPlaylistJson(i + 1);
        });
        // With a total of 0 there is no record to make, so the function is there only to fill the
        // argument.
        routeTidalPagedList(*fake, "empty/list", 0, [](int) { return QJsonObject(); });
        // The factory returns a page without a parent, so the test has to own it.
        std::unique_ptr<tidal::AbstractTidalSubWidget> page(factory());
        openListAll(*page, path);
        QTRY_COMPARE(page->findChildren<tidal::AbstractItem *>().size(), 3);
        for (auto *tile : page->findChildren<tidal::AbstractItem *>()) {
            QCOMPARE(tile->section(), section);
            QCOMPARE(tile->findChild<tidal::AbstractItemImage *>()->width(), width);
        }
        // The same page is reused, so this also checks that the three tiles of the previous path
        // go away when the new list is empty.
        openListAll(*page, "empty/list");
        QTRY_COMPARE(page->findChildren<NoData_Widget *>().size(), 1);
        QVERIFY(page->findChildren<tidal::AbstractItem *>().isEmpty());
        // The expected text comes from a no-data widget made for this line, so the test does not
        // repeat the wording. The text is copied out before the temporary widget is destroyed at
        // the end of the statement.
        const QString expected = NoData_Widget(NoData_Widget::NoData_Message(noData)).findChild<QLabel *>()->text();
        QCOMPARE(page->findChild<NoData_Widget *>()->findChild<QLabel *>()->text(), expected);
    }

    void samePathKeepsTheListAnotherReplacesIt()
    {
        routeTidalPagedList(*fake, "path/a", 3, [](int i) { return tidalPlaylistJson(i); });
        routeTidalPagedList(*fake, "path/b", 2, [](int i) { return tidalPlaylistJson(10 + i); });
        tidal::TidalPlaylistAll page;
        openListAll(page, "path/a", "A");
        QTRY_COMPARE(page.findChildren<tidal::ItemPlaylist *>().size(), 3);
        // The new title shows whether the page ignores the whole visit: with an unchanged path it
        // sends no request, keeps its tiles and still reads "A".
        openListAll(page, "path/a", "A again");
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api2, "path/a").size(), 1);
        QCOMPARE(page.findChildren<tidal::ItemPlaylist *>().size(), 3);
        QCOMPARE(TestKit::pageTitleOf(&page), QString("A"));
        openListAll(page, "path/b", "B");
        // Checked without waiting, as the title has to change when the page is opened and not when
        // the list arrives.
        QCOMPARE(TestKit::pageTitleOf(&page), QString("B"));
        QTRY_COMPARE(tidalTileIndicesOf(&page), tidalIndexRange(2));
    }

    // Path A answers late, after path B was opened: its page is not shown.
    void aPageOfThePreviousPathIsDropped()
    {
        routeTidalPagedList(*fake, "path/a", 40, [](int i) { return tidalArtistJson(i + 1); }, 300);
        routeTidalPagedList(*fake, "path/b", 2, [](int i) { return tidalArtistJson(100 + i); });
        tidal::TidalArtistListAll page;
        openListAll(page, "path/a");
        // Makes sure that the request for path A is out before the page moves on; otherwise there
        // might be no late reply to drop.
        QVERIFY(fake->waitFor(FT::Api2, "path/a"));
        openListAll(page, "path/b");
        QTRY_COMPARE(page.findChildren<tidal::ItemArtist *>().size(), 2);
        // Longer than the 300 ms delay, so the reply for path A has had time to arrive when the
        // tiles are checked.
        QTest::qWait(500);
        QCOMPARE(tidalTileIndicesOf(&page), tidalIndexRange(2));
        // Path B is complete with 2 of 2 records. Had the page taken over the total of 40 from the
        // late reply, it would think that more remain and ask again.
        TestKit::wheel(&page, -120);
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api2, "path/b").size(), 1);
    }

    void aFailedPageKeepsTheTiles()
    {
        // Only offset 0 is answered with albums; a request for any later page fails with status
        // 500.
        fake->route(FT::Api2, "path/a", [](const FakeHttpServer::Request &p_req) {
            if (p_req.query.queryItemValue("offset") != "0")
                return FakeHttpServer::Reply::withStatus(500);
            QJsonArray items;
            for (int i = 0; i < 30; ++i)
                items.append(tidalAlbumJson(i + 1));
            // The total of 90 is above the 30 records sent, so the page expects more and the wheel
            // step leads to a second request.
            return FakeHttpServer::Reply::json(FakeTidal::listReply(items, 0, 30, 90));
        });
        ProbeAlbumListAll page;
        openListAll(page, "path/a");
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 30);
        TestKit::wheel(&page, -120);
        QVERIFY(fake->waitFor(FT::Api2, "path/a", 2));
        // The wait above only shows that the request reached the fake. The flag clears once the
        // page has handled the failure, and checking it before the request was out could pass too
        // early.
        QTRY_VERIFY(!page.isRequesting());
        QCOMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 30);
        QVERIFY(page.findChildren<NoData_Widget *>().isEmpty());
    }

    // The tile of the second page opens its own album.
    void aTileOfALaterPageOpensItsAlbum()
    {
        // 45 albums make a full page and one of 15, so tile 31 is the second one of the second
        // page. Record i has id i + 1, hence album 32 below.
        routeTidalPagedList(*fake, "featured/new/albums", 45, [](int i) { return tidalAlbumJson(i + 1); });
        tidal::TidalAlbumListAll page;
        QSignalSpy moved(&page, &tidal::TidalAlbumListAll::signal_clickedMovePage);
        openListAll(page, "featured/new/albums");
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 30);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 45);
        for (auto *tile : page.findChildren<tidal::ItemAlbum *>())
            if (tile->getIndex() == 31)
                emit tile->signal_clicked(tidal::AbstractItem::AllBox);
        // Also fails when no tile has index 31, as then nothing is emitted in the loop and moved
        // stays empty.
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toJsonObject().value("id").toInt(), 32);
    }

private:
    TidalFixture fixture;
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalListAll)

#include "tst_tidallistall.moc"
