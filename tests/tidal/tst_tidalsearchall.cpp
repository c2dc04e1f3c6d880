// The five TIDAL search view-all pages driven as the section router drives
// them, against the fake TIDAL's search route: their titles, kinds, tiles
// and rows, pages of 30 on each downward wheel step, one at a time, the
// same and another text, late replies of an earlier text and failed pages.
#include "faketidal.h"
#include "faketidalsearch.h"
#include "tidalfixture.h"
#include "testkit.h"
#include "testregistry.h"

#include "service/abstractitemimage.h"
#include "tidal/itemalbum.h"
#include "tidal/tidalsearchalbumall.h"
#include "tidal/tidalsearchartistall.h"
#include "tidal/tidalsearchplaylistall.h"
#include "tidal/tidalsearchtrackall.h"
#include "tidal/tidalsearchvidelall.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"
#include "widget/nodata_widget.h"

#include <QListWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using FT = FakeTidal;

namespace {

// The data goes in before the activation, as on a real visit. Tests call this again on the same
// page to open it with the same or another text.
void openSearchAll(tidal::AbstractTidalSubWidget &p_page, const QString &p_text)
{
    p_page.setJsonObject_forData(QJsonObject{{"search_word", p_text}});
    p_page.setActivePage();
}

// A delta of -120 is one notch of a standard mouse wheel, turned downward.
void wheelDownOnSearchAll(QWidget *p_page)
{
    TestKit::wheel(p_page, -120);
}

// The ids of the track rows of p_page.
QList<int> searchAllRowIds(QWidget *p_page)
{
    return TestKit::rowIds(p_page->findChild<QListWidget *>());
}

// Works for both sorts of page: the track page has a QListWidget and is counted by its rows, the
// others by their tiles. Tiles count for as long as they exist as children, so a check after a
// change of text has to retry.
int searchAllShownCount(QWidget *p_page)
{
    if (auto *rows = p_page->findChild<QListWidget *>())
        return rows->count();
    return p_page->findChildren<tidal::AbstractItem *>().size();
}

// The pages are all view-all lists (a type of its own for the test data).
using SearchAllFactory = std::function<tidal::AbstractTidalListAll *()>;

} // namespace

// QtTest stores column values in QVariant, which needs the type declared as a metatype. The macro
// must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SearchAllFactory)

class TestTidalSearchAll : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A failure here ends init() and QtTest skips the test function, so fake is not used
        // before the fixture runs.
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup() { fixture.stop(); }

    // QtTest runs this data function before init(), so the rows carry factories instead of pages;
    // each page is built in the test body, when the fixture is up. The titles are compared
    // exactly, including "Result" against "result". The tracks row has width 0 because widths are
    // checked on tiles only.
    void eachPageSearchesItsKind_data()
    {
        QTest::addColumn<SearchAllFactory>("factory");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("types");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("width");
        using Item = tidal::AbstractItem;
        QTest::newRow("tracks") << SearchAllFactory([] { return new tidal::TidalSearchTrackAll(); })
                                << "'abc' Search Result - Tracks" << "TRACKS" << 1 << 0;
        QTest::newRow("artists") << SearchAllFactory([] { return new tidal::TidalSearchArtistAll(); })
                                 << "'abc' Search result - Artists" << "ARTISTS" << 0
                                 << Item::get_imageWidth(Item::Square_180x180);
        QTest::newRow("albums") << SearchAllFactory([] { return new tidal::TidalSearchAlbumAll(); })
                                << "'abc' Search result - Albums" << "ALBUMS" << 1
                                << Item::get_imageWidth(Item::Square_186x186);
        QTest::newRow("playlists") << SearchAllFactory([] { return new tidal::TidalSearchPlaylistAll(); })
                                   << "'abc' Search Result - Playlists" << "PLAYLISTS" << 1
                                   << Item::get_imageWidth(Item::Square_186x186);
        QTest::newRow("videos") << SearchAllFactory([] { return new tidal::TidalSearchVidelAll(); })
                                << "'abc' Search result - Videos" << "VIDEOS" << 1
                                << Item::get_imageWidth(Item::Ractangle_251x139);
    }
    // Follows one page from its blank title to its loaded content, then opens it again with the
    // same text. Page and section differ by row, while the hit count of 4 fits into a single
    // request of 30.
    void eachPageSearchesItsKind()
    {
        QFETCH(SearchAllFactory, factory);
        QFETCH(QString, title);
        QFETCH(QString, types);
        QFETCH(int, section);
        QFETCH(int, width);
        routeTidalSearch(*fake, 4);
        // The factory returns a bare new object without a parent, so the test has to own it.
        std::unique_ptr<tidal::AbstractTidalListAll> page(factory());
        // Before any search the title is a single space, not an empty string.
        QCOMPARE(TestKit::pageTitleOf(page.get()), QString(" "));
        openSearchAll(*page, "abc");
        QCOMPARE(TestKit::pageTitleOf(page.get()), title);
        QTRY_COMPARE(searchAllShownCount(page.get()), 4);
        // A log entry reads kind:limit@offset, so this is one request for the first 30 hits of the
        // page's own kind and no other.
        QCOMPARE(tidalSearchLog(*fake), QStringList{types + ":30@0"});
        QCOMPARE(tidalSearchRequests(*fake, types).first().query.queryItemValue("query"), QString("abc"));
        // The search belongs on the Api base; the same path on Api2 must stay unused.
        QVERIFY(fake->requests(FT::Api2, "/search").isEmpty());
        if (auto *rows = page->findChild<QListWidget *>()) {
            // The list is as tall as all its rows at 70 each, here 280, so no row is left for the
            // list itself to scroll to.
            QCOMPARE(rows->height(), 4 * 70);
            QCOMPARE(qobject_cast<tidal::AbstractTidalTrackDelegate *>(rows->itemDelegate())->getSection(), section);
            // The ids depend on the text: those for "abc" start at 3001, those for "xy" at 2001.
            // That lets a test tell which search a row came from.
            QCOMPARE(searchAllRowIds(page.get()), (QList<int>{3001, 3002, 3003, 3004}));
        }
        for (auto *tile : page->findChildren<tidal::AbstractItem *>()) {
            QCOMPARE(tile->section(), section);
            QCOMPARE(tile->findChild<tidal::AbstractItemImage *>()->width(), width);
        }

        // "View All" again for the same text keeps what is shown.
        openSearchAll(*page, "abc");
        // All 4 hits are already shown, so neither the repeated opening nor the wheel step may add
        // to the one request.
        wheelDownOnSearchAll(page.get());
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api, "/search").size(), 1);
        QCOMPARE(searchAllShownCount(page.get()), 4);
    }

    // 65 hits come as 30, 30 and 5. The last request still asks for 30, at offset 60, and the
    // wheel step after it finds nothing left to load.
    void albumsArriveThirtyAPage()
    {
        routeTidalSearch(*fake, 65);
        tidal::TidalSearchAlbumAll page;
        openSearchAll(page, "abc");
        // Each step waits for its page to be shown before it turns the wheel, as a step during
        // loading is ignored.
        for (int shown : {30, 60, 65}) {
            QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), shown);
            wheelDownOnSearchAll(&page);
        }
        QTest::qWait(100);
        QCOMPARE(tidalSearchLog(*fake), (QStringList{"ALBUMS:30@0", "ALBUMS:30@30", "ALBUMS:30@60"}));
        // The tile indices must run on across the pages; starting again at each page would make a
        // click pick the wrong album.
        QCOMPARE(tidalTileIndicesOf(&page), tidalIndexRange(65));
    }

    void aWheelStepWhileAPageLoadsSendsNothing()
    {
        // 65 hits leave more to load after the first page, and the 300 ms delay keeps that page on
        // its way while the wheel turns.
        routeTidalSearch(*fake, [](const QString &, const QString &) { return TidalSearchHits{65, 300}; });
        tidal::TidalSearchPlaylistAll page;
        openSearchAll(page, "abc");
        wheelDownOnSearchAll(&page);
        wheelDownOnSearchAll(&page);
        QTRY_COMPARE(searchAllShownCount(&page), 30);
        QCOMPARE(fake->requests(FT::Api, "/search").size(), 1);
        // With the first page in, the same wheel step does send a request, so the loading state
        // has been cleared.
        wheelDownOnSearchAll(&page);
        QVERIFY(fake->waitFor(FT::Api, "/search", 2));
    }

    // Tries both forms of a missing text, an empty search_word and an object without the key.
    // Neither they nor a wheel step may send a request or change the blank title.
    void noTextOnAFirstVisitSendsNothing()
    {
        routeTidalSearch(*fake, 4);
        tidal::TidalSearchVidelAll page;
        openSearchAll(page, "");
        page.setJsonObject_forData(QJsonObject());
        page.setActivePage();
        wheelDownOnSearchAll(&page);
        QTest::qWait(150);
        QVERIFY(fake->requests(FT::Api, "/search").isEmpty());
        QCOMPARE(TestKit::pageTitleOf(&page), QString(" "));
    }

    // "ab" answers late, after "abc" was opened: neither page shows it.
    void pagesOfAnEarlierTextAreDropped_data()
    {
        QTest::addColumn<SearchAllFactory>("factory");
        QTest::newRow("tracks") << SearchAllFactory([] { return new tidal::TidalSearchTrackAll(); });
        QTest::newRow("albums") << SearchAllFactory([] { return new tidal::TidalSearchAlbumAll(); });
    }
    void pagesOfAnEarlierTextAreDropped()
    {
        QFETCH(SearchAllFactory, factory);
        // "ab" has 40 hits and answers after 400 ms, "abc" has 3 and answers at once, so the
        // replies arrive in the opposite order of the searches.
        routeTidalSearch(*fake, [](const QString &p_text, const QString &) {
            return TidalSearchHits{p_text == "ab" ? 40 : 3, p_text == "ab" ? 400 : 0};
        });
        std::unique_ptr<tidal::AbstractTidalListAll> page(factory());
        openSearchAll(*page, "ab");
        // The "ab" request must be out before "abc" is opened, or there would be no late reply to
        // drop.
        QVERIFY(fake->waitFor(FT::Api, "/search"));
        openSearchAll(*page, "abc");
        QTRY_COMPARE(searchAllShownCount(page.get()), 3);
        // Outlasts the 400 ms delay, so the "ab" reply has come in when the count is compared
        // again.
        QTest::qWait(600);
        QCOMPARE(searchAllShownCount(page.get()), 3);
        if (page->findChild<QListWidget *>())
            QCOMPARE(searchAllRowIds(page.get()), (QList<int>{3001, 3002, 3003}));
        // The first six characters are the quoted text and a space; what follows differs between
        // the two pages.
        QCOMPARE(TestKit::pageTitleOf(page.get()).left(6), QString("'abc' "));
        wheelDownOnSearchAll(page.get());
        QTest::qWait(100);
        // One request for each text makes two. If the 40 hits of "ab" had been taken over as the
        // total, the wheel step would have asked for a third.
        QCOMPARE(tidalSearchRequests(*fake, page->findChild<QListWidget *>() ? "TRACKS" : "ALBUMS").size(), 2);
    }

    // Changes the text when 30 of 45 hits are loaded. The new search must start at offset 0, not
    // go on at 30, and its 2 rows must replace the old ones.
    void anotherTextRestartsTheList()
    {
        routeTidalSearch(*fake, [](const QString &p_text, const QString &) {
            return TidalSearchHits{p_text == "abc" ? 45 : 2};
        });
        tidal::TidalSearchTrackAll page;
        openSearchAll(page, "abc");
        QTRY_COMPARE(searchAllShownCount(&page), 30);
        openSearchAll(page, "xy");
        QCOMPARE(TestKit::pageTitleOf(&page), QString("'xy' Search Result - Tracks"));
        QTRY_COMPARE(searchAllRowIds(&page), (QList<int>{2001, 2002}));
        QCOMPARE(tidalSearchLog(*fake), (QStringList{"TRACKS:30@0", "TRACKS:30@0"}));
        // The height has to follow the new list down, from 30 rows at 2100 to 2 rows at 140.
        QCOMPARE(page.findChild<QListWidget *>()->height(), 2 * 70);
    }

    // A later page that fails ends the paging; the rows already shown stay.
    void aFailedLaterPageKeepsTheRows()
    {
        routeTidalSearch(*fake, [](const QString &, const QString &) { return TidalSearchHits{45}; });
        tidal::TidalSearchTrackAll page;
        openSearchAll(page, "abc");
        QTRY_COMPARE(searchAllShownCount(&page), 30);
        // The route is changed only after the first 30 rows are shown, so the status 500 hits the
        // second page alone.
        routeTidalSearch(*fake, [](const QString &, const QString &) { return TidalSearchHits{45, 0, 500}; });
        wheelDownOnSearchAll(&page);
        QVERIFY(fake->waitFor(FT::Api, "/search", 2));
        QTest::qWait(150);
        auto *rows = page.findChild<QListWidget *>();
        QVERIFY(!rows->isHidden());
        QCOMPARE(rows->count(), 30);
        QCOMPARE(rows->height(), 30 * 70);
        // 15 hits are still missing, yet this step must send nothing: a failed page is not asked
        // for again, and the count stays at 2.
        wheelDownOnSearchAll(&page);
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api, "/search").size(), 2);
    }

    // The two sorts of page react differently to a failed first page: the artist page gets a
    // NoData_Widget, the track page hides its list.
    void aFailedFirstPageShowsTheNoDataMessage()
    {
        routeTidalSearch(*fake, [](const QString &, const QString &) { return TidalSearchHits{45, 0, 500}; });
        tidal::TidalSearchArtistAll artists;
        tidal::TidalSearchTrackAll tracks;
        openSearchAll(artists, "abc");
        openSearchAll(tracks, "abc");
        QTRY_COMPARE(artists.findChildren<NoData_Widget *>().size(), 1);
        QTRY_VERIFY(tracks.findChild<QListWidget *>()->isHidden());
    }

    // A row of the second page plays the rows loaded so far from itself.
    void aRowOfALaterPagePlaysFromItself()
    {
        routeTidalSearch(*fake, 33);
        tidal::TidalSearchTrackAll page;
        openSearchAll(page, "abc");
        QTRY_COMPARE(searchAllShownCount(&page), 30);
        wheelDownOnSearchAll(&page);
        QTRY_COMPARE(searchAllShownCount(&page), 33);
        auto *delegate =
            qobject_cast<tidal::AbstractTidalTrackDelegate *>(page.findChild<QListWidget *>()->itemDelegate());
        // Index 31 is the second row of the second page, which holds rows 30 to 32. The queue must
        // hold all 33 rows, starting at the clicked one and wrapping round: 31, 32, 0 and so on up
        // to 30.
        emit delegate->clicked(31, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(fixture.device().waitFor("tidalPlay_set_queue"));
        const QJsonArray sent = fixture.device().last("tidalPlay_set_queue").json().value("tidalModeItem").toArray();
        QCOMPARE(sent.size(), 33);
        QCOMPARE(sent.first().toObject().value("id").toInt(), tidalSearchItemId("abc", 31));
        QCOMPARE(sent.last().toObject().value("id").toInt(), tidalSearchItemId("abc", 30));
    }

private:
    TidalFixture fixture;
    // Borrowed from fixture and set by init() for each test function.
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalSearchAll)

#include "tst_tidalsearchall.moc"
