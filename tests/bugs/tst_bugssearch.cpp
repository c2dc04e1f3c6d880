// The Bugs search pages against the fake Bugs API and the fake device: the
// five searches of the overview and what each section shows, "View All"
// into the list pages through the router, paging by the wheel, replies of
// an earlier word dropped, likes put back when refused, the login gate, and
// playing from the lists.
#include "bugsfixture.h"
#include "fakebugslists.h"
#include "fakedevicebugs.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "bugs/bugssearchalbumall.h"
#include "bugs/bugssearchartistall.h"
#include "bugs/bugssearchmain.h"
#include "bugs/bugssearchpd_albumall.h"
#include "bugs/bugssearchvideoall.h"
#include "bugs/bugssearchtrackall.h"
#include "bugs/itemalbum_bugs.h"
#include "bugs/itempd_album_bugs.h"
#include "bugs/lirksessioninfo_forbugs.h"
#include "core/global.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using FakeBugsLists::Kind;
using ListAllFactory = std::function<bugs::AbstractBugsListAll *()>;
// Lets the std::function alias be stored in a QVariant, which QTest::addColumn and QFETCH need. It
// has to stand at global scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(ListAllFactory)

namespace {

// One path for each section of the overview. Paths are counted separately, so album searches do
// not mix with music PD album searches.
const QStringList kSearchPaths{"search/track", "search/artist", "search/album", "search/musicpd/album", "search/mv"};

// Adds up the requests since the fixture started, over all five paths. One activation of the
// overview adds 5, and a list page adds 1 for each page it loads.
int bugsSearchRequests(FakeBugs &p_fake)
{
    int count = 0;
    for (const QString &path : kSearchPaths)
        count += p_fake.requests(path).size();
    return count;
}

// Searches the whole widget tree below the page. Asking for a base class such as
// tidal::AbstractItem also finds every tile derived from it, and tiles of an earlier result still
// parented to the page would be counted too.
template <class Tile>
QList<Tile *> bugsTiles(QWidget *p_page)
{
    return p_page->findChildren<Tile *>();
}

} // namespace

// Runs the Bugs search overview and its "View All" list pages against fake servers, looking at the
// requests sent, the records held and the widgets shown. A test routes the search replies, gives
// the page a search word through setJsonObject_forData(), and calls setActivePage(), which starts
// the searches. Replies come back through the event loop, so results are polled with QTRY macros
// or waitFor(). Clicks are made by emitting the signals of tiles and track delegates. The login
// lives in the global object and is set again before each test.
class TestBugsSearch : public QObject {
    Q_OBJECT
private slots:
    // Registers the enum by name once before the tests, as queued signal delivery needs for its
    // argument types.
    void initTestCase() { qRegisterMetaType<tidal::AbstractItem::ClickMode>(); }
    // The login is renewed each time because the pages send no search without one, and loginGate()
    // leaves it cleared.
    void init()
    {
        QVERIFY(fixture.start());
        BugsFixture::logIn();
    }
    void cleanup() { fixture.stop(); }

    // The second row guards the encoding of the word: a bare + in a query is commonly read as a
    // space, so "a+b" must arrive unchanged.
    void overviewSendsFiveSearches_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("ab") << "ab";
        QTest::newRow("plus kept") << "a+b";
    }
    // Checks the query of each search and then what the sections show for five results apiece.
    void overviewSendsFiveSearches()
    {
        QFETCH(QString, word);
        FakeBugsLists::routeSearch(fixture.bugs(), 5);
        bugs::BugsSearchMain page;
        page.setJsonObject_forData(QJsonObject{{"search_word", word}});
        page.setActivePage();
        // All five requests are awaited before any query is read, since they may arrive in any
        // order.
        for (const QString &path : kSearchPaths)
            QVERIFY2(fixture.bugs().waitFor(path), qPrintable(path));
        for (const QString &path : kSearchPaths) {
            QCOMPARE(FakeBugsLists::lastQuery(fixture.bugs(), path, "query"), word);
            // The track section asks for 5 rows and the other four for 10, all from page 1, as
            // these searches count pages from 1.
            QCOMPARE(FakeBugsLists::lastQuery(fixture.bugs(), path, "size"), path == "search/track" ? "5" : "10");
            QCOMPARE(FakeBugsLists::lastQuery(fixture.bugs(), path, "page"), QString("1"));
            QCOMPARE(FakeBugsLists::lastQuery(fixture.bugs(), path, "sort"), QString("exact"));
        }
        QVERIFY(bugsPageShows(&page, QString("'%1' Search Result").arg(word)));
        QTRY_COMPARE(page.tracks().size(), 5);
        // The list grows with its rows instead of scrolling: five tracks give 350 pixels, or 70
        // for each.
        QTRY_COMPARE(page.findChild<QListWidget *>()->height(), 350);
        QTRY_COMPARE(bugsTiles<bugs::ItemAlbum_bugs>(&page).size(), 5);
        QCOMPARE(page.tracks().first().track_title, word + " 1");
    }

    // Four sections put a line of text in place of their tiles. The track section has no such line
    // here; its list is hidden.
    void emptySectionsShowTheirLines()
    {
        FakeBugsLists::routeSearch(fixture.bugs(), 0);
        bugs::BugsSearchMain page;
        page.setJsonObject_forData(QJsonObject{{"search_word", "none"}});
        page.setActivePage();
        for (const QString text :
             {"No artist information.", "No album information.", "No music PD album information.", "No video Info."})
            QTRY_VERIFY2(bugsPageShows(&page, text), qPrintable(text));
        // The page itself is never shown, so isVisible() would be false in any case; isHidden()
        // tells the state of the list itself.
        QVERIFY(page.findChild<QListWidget *>()->isHidden());
    }

    // "View All" through the router, then the list pages by the wheel.
    void viewAllPagesOn()
    {
        // With 45 results and 30 to a page, the album list needs two loads, the second bringing
        // 15.
        FakeBugsLists::routeSearch(fixture.bugs(), 45);
        // The device holds the login the section takes over.
        bugs::LirkSessionInfo_forBugs session;
        session.BUGS_AccessToken = "acc";
        session.BUGS_RefreshToken = "ref";
        FakeDeviceBugs::setSession(fixture.device(), session.toJson());
        BugsSectionProbe section;
        section.show();
        QVERIFY(fixture.device().waitFor("bugs_get_session_info"));
        QTest::qWait(150); // its answer re-activates the home page first
        section.search("ab");
        QTRY_COMPARE(bugsSearchRequests(fixture.bugs()), 5);
        auto *overview = qobject_cast<bugs::BugsSearchMain *>(section.currentPage());
        QVERIFY(overview);
        QSignalSpy moved(overview, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        // Section 3 is the albums. The next call uses 9, which names no section and must be
        // ignored, so the spy ends with one move and not two.
        overview->slot_clickBtn_subTitle_side(3);
        overview->slot_clickBtn_subTitle_side(9);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toJsonObject(),
                 (QJsonObject{{"search_word", "ab"}, {"pageCode", "BUGS___SEARCH_ALBUM_ALL_VIEW"}}));

        // No wait is needed: the router has swapped the page by the time the slot returns.
        auto *albums = qobject_cast<bugs::BugsSearchAlbumAll *>(section.currentPage());
        QVERIFY(albums);
        // The overview already made one album search, so the first load of the list page is the
        // second request on this path.
        QVERIFY(fixture.bugs().waitFor("search/album", 2));
        QCOMPARE(FakeBugsLists::lastQuery(fixture.bugs(), "search/album", "size"), QString("30"));
        QCOMPARE(FakeBugsLists::lastQuery(fixture.bugs(), "search/album", "page"), QString("1"));
        // While the first page loads a wheel step sends nothing.
        TestKit::wheel(albums, -120);
        QTRY_COMPARE(albums->items().size(), 30);
        // The total is still 2 after the first 30 albums are in, which shows that the wheel step
        // during loading was dropped and not saved for later.
        QCOMPARE(fixture.bugs().requests("search/album").size(), 2);
        TestKit::wheel(albums, -120);
        QVERIFY(fixture.bugs().waitFor("search/album", 3));
        QCOMPARE(FakeBugsLists::lastQuery(fixture.bugs(), "search/album", "page"), QString("2"));
        // The second page is added to the first: 30 + 15 = 45.
        QTRY_COMPARE(albums->items().size(), 45);
        QVERIFY(albums->isLastPage());
        // Tile indexes run on across pages from 0, so the last of 45 tiles has index 44. Starting
        // again at 0 on page 2 would make a click open the wrong record.
        QCOMPARE(bugsTiles<bugs::ItemAlbum_bugs>(albums).last()->getIndex(), 44);
        // After the last page nothing more is asked for.
        TestKit::wheel(albums, -120);
        // A wrongly sent request would need a moment to arrive, so the count is read after a
        // pause.
        QTest::qWait(150);
        QCOMPARE(fixture.bugs().requests("search/album").size(), 3);

        // Back on the overview: the five searches again.
        section.goToBackPage();
        // Twelve in all: five from the first overview, two pages of the album list and five from
        // the overview activated again.
        QTRY_COMPARE(bugsSearchRequests(fixture.bugs()), 5 + 3 + 4);
    }

    // Each kind's "View All" page shows its tiles and opens the one clicked:
    // the detail page of its record, a video plays from its own place.
    void listPagesOpenTheClickedTile_data()
    {
        // The column holds factories and not finished pages, because the rows are built before
        // init() has run for them.
        QTest::addColumn<ListAllFactory>("factory");
        QTest::addColumn<QString>("pageCode");
        QTest::addColumn<QString>("idKey");
        QTest::newRow("artists") << ListAllFactory([] { return new bugs::BugsSearchArtistAll(); })
                                 << "BUGS___ARTIST_DETAIL" << "artist_id";
        QTest::newRow("albums") << ListAllFactory([] { return new bugs::BugsSearchAlbumAll(); })
                                << "BUGS___ALBUM_DETAIL" << "album_id";
        QTest::newRow("pd albums") << ListAllFactory([] { return new bugs::BugsSearchPD_AlbumAll(); })
                                   << "BUGS___PD_ALBUM_DETAIL" << "es_album_id";
        // The empty page code marks the row that opens no page; the test branches on it and looks
        // for a video queue post instead.
        QTest::newRow("videos") << ListAllFactory([] { return new bugs::BugsSearchVideoAll(); }) << QString()
                                << "mv_id";
    }
    // Clicks the tile with index 1. The fake numbers its records from 1, so the record expected
    // back has id 2.
    void listPagesOpenTheClickedTile()
    {
        QFETCH(ListAllFactory, factory);
        QFETCH(QString, pageCode);
        QFETCH(QString, idKey);
        FakeBugsLists::routeSearch(fixture.bugs(), 3);
        // Owns the page, so it is deleted on the early return of the video row and when a check
        // fails.
        QScopedPointer<bugs::AbstractBugsListAll> page(factory());
        QSignalSpy moved(page.data(), &common::AbstractCommonSubWidget::signal_clickedMovePage);
        page->setJsonObject_forData(QJsonObject{{"search_word", "ab"}});
        page->setActivePage();
        QTRY_COMPARE(bugsTiles<tidal::AbstractItem>(page.data()).size(), 3);
        QVERIFY(page->isLastPage());

        for (tidal::AbstractItem *tile : bugsTiles<tidal::AbstractItem>(page.data())) {
            // The tile is picked by its own index and not by its place among the child widgets, as
            // the index is what the page uses to find the record.
            if (tile->getIndex() == 1)
                emit tile->signal_clicked(tidal::AbstractItem::AllBox);
        }
        if (pageCode.isEmpty()) {
            QTRY_COMPARE(fixture.device().requests("bugs_set_queue.video").size(), 1);
            const QJsonArray sent =
                fixture.device().requests("bugs_set_queue.video").last().json().value("mvs").toArray();
            QVERIFY(!sent.isEmpty());
            // The clicked video leads the list sent to the device, just as a chosen track does.
            QCOMPARE(sent.first().toObject().value(idKey).toInt(), 2);
            return;
        }
        QCOMPARE(moved.size(), 1);
        const QJsonObject data = moved.first().first().toJsonObject();
        QCOMPARE(data.value("pageCode").toString(), pageCode);
        QCOMPARE(data.value(idKey).toInt(), 2);
    }

    // Sets a second word after the album search for the first has gone out, so two sets of replies
    // are on their way to one page.
    void replyOfAnEarlierWordIsDropped()
    {
        FakeBugsLists::routeSearch(fixture.bugs(), 3, 300);
        bugs::BugsSearchMain page;
        page.setJsonObject_forData(QJsonObject{{"search_word", "ab"}});
        page.setActivePage();
        QVERIFY(fixture.bugs().waitFor("search/album"));
        page.setJsonObject_forData(QJsonObject{{"search_word", "cd"}});
        page.setActivePage();
        QTRY_COMPARE(page.albums().size(), 3);
        // Leaves time for leftover replies. If those for "ab" were taken in as well, there would
        // be six albums, or titles starting with "ab ".
        QTest::qWait(500);
        QCOMPARE(page.albums().size(), 3);
        for (const bugs::AlbumItemData &album : page.albums())
            QVERIFY2(album.title.startsWith("cd "), qPrintable(album.title));
        // The tiles are checked apart from the records, as they could be doubled while the list of
        // records is right.
        QCOMPARE(bugsTiles<bugs::ItemAlbum_bugs>(&page).size(), 3);
    }

    // A like shows at once and is taken back if Bugs refuses it. The routes set up both outcomes:
    // track 1 fails with a 500, and music PD album 1 is accepted.
    void likes()
    {
        FakeBugsLists::routeSearch(fixture.bugs(), 2);
        fixture.bugs().route("track/1/like", FakeHttpServer::Reply::withStatus(500));
        fixture.bugs().route("musicpd/album/1/like", FakeHttpServer::Reply::json(QJsonObject{{"ret_code", 0}}));
        bugs::BugsSearchMain page;
        page.show();
        page.setJsonObject_forData(QJsonObject{{"search_word", "ab"}});
        page.setActivePage();
        // All three lists must be filled first, since the checks below call first() on each of
        // them.
        QTRY_COMPARE(page.pdAlbums().size(), 2);
        QTRY_COMPARE(page.albums().size(), 2);
        QTRY_COMPARE(page.tracks().size(), 2);

        // A PD-album like changes the PD-album list only.
        emit bugsTiles<bugs::ItemPD_Album_bugs>(&page).first()->signal_clicked(tidal::AbstractItem::FavBtn_Add);
        // The first album and the first PD album both have id 1, so a like looked up by id in the
        // wrong list would show here.
        QVERIFY(page.pdAlbums().first().likes_yn);
        QVERIFY(!page.albums().first().likes_yn);

        // Track 1 is not liked; Bugs refuses the like: the heart goes back.
        QVERIFY(!page.tracks().first().likes_yn);
        // Track rows are drawn by a delegate and are not tile widgets, so a click on one is made
        // by emitting the delegate's signal with the row number.
        auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(
            page.findChild<QListWidget *>()->itemDelegate());
        QVERIFY(delegate);
        emit delegate->clicked(0, tidal::AbstractTidalTrackDelegate::FavBtn);
        // Read before the event loop runs again, so the refusal cannot have been handled yet and
        // the heart is still on.
        QVERIFY(page.tracks().first().likes_yn);
        QVERIFY(fixture.bugs().waitFor("track/1/like"));
        QTRY_VERIFY(!page.tracks().first().likes_yn);
        // The list item keeps its own JSON copy of the track. It has to be put back along with the
        // record, or the row would go on drawing a liked heart.
        const QJsonObject row = page.findChild<QListWidget *>()->item(0)->data(Qt::UserRole).toJsonObject();
        QCOMPARE(row.value("likes_yn").toBool(), false);
        QTRY_VERIFY(!ToastProbe::texts(&page).isEmpty());
    }

    // Covers both sides of the gate: activating the page while logged out, and losing the login
    // while results are on screen.
    void loginGate()
    {
        global.user_forBugs.clearLoginInfo();
        FakeBugsLists::routeSearch(fixture.bugs(), 2);
        bugs::BugsSearchMain page;
        page.show();
        page.setJsonObject_forData(QJsonObject{{"search_word", "ab"}});
        page.setActivePage();
        QVERIFY(bugsPageShows(&page, "You can use various services by logging in."));
        QVERIFY(bugsPageShows(&page, "Log in"));
        // Waits so that a search sent in spite of the gate would be counted.
        QTest::qWait(100);
        QCOMPARE(bugsSearchRequests(fixture.bugs()), 0);

        // Tiles shown, then the login is gone: a click only tells.
        BugsFixture::logIn();
        // The word is not set again: the page kept it from the refused activation and now searches
        // with it.
        page.setActivePage();
        QTRY_COMPARE(bugsTiles<bugs::ItemAlbum_bugs>(&page).size(), 2);
        global.user_forBugs.clearLoginInfo();
        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        emit bugsTiles<bugs::ItemAlbum_bugs>(&page).first()->signal_clicked(tidal::AbstractItem::AllBox);
        // The login is looked up at the time of the click, so tiles left from the earlier login
        // open nothing.
        QCOMPARE(moved.size(), 0);
        // The spaces around the message are part of the expected text.
        QTRY_VERIFY(ToastProbe::texts(&page).contains("      Bugs account login required.      "));
    }

    // Plays from a clicked track on the overview, then with "play all" on the track list page.
    // Both must send the whole list and differ in where it starts.
    void playFromTheLists()
    {
        FakeBugsLists::routeSearch(fixture.bugs(), 4);
        bugs::BugsSearchMain page;
        page.setJsonObject_forData(QJsonObject{{"search_word", "ab"}});
        page.setActivePage();
        QTRY_COMPARE(page.tracks().size(), 4);
        auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(
            page.findChild<QListWidget *>()->itemDelegate());
        emit delegate->clicked(2, tidal::AbstractTidalTrackDelegate::AllBox);
        QTRY_COMPARE(fixture.device().requests("bugs_set_queue").size(), 1);
        QJsonArray sent = fixture.device().requests("bugs_set_queue").last().json().value("tracks").toArray();
        QCOMPARE(sent.size(), 4);
        // Row 2 counts from 0, so the queue starts with the third track, "ab 3", and still holds
        // all four.
        QCOMPARE(sent.first().toObject().value("track_title").toString(), QString("ab 3"));

        bugs::BugsSearchTrackAll all;
        all.setJsonObject_forData(QJsonObject{{"search_word", "ab"}});
        all.setActivePage();
        QTRY_COMPARE(all.tracks().size(), 4);
        all.slot_btnClicked_playAll();
        // The count includes the play from the overview above, so this second play brings it to 2.
        QTRY_COMPARE(fixture.device().requests("bugs_set_queue").size(), 2);
        sent = fixture.device().requests("bugs_set_queue").last().json().value("tracks").toArray();
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.first().toObject().value("track_title").toString(), QString("ab 1"));
    }

private:
    // One object serves all tests; start() and stop() around each test let the request counts
    // above be exact.
    BugsFixture fixture;
};

LIRK_TEST(TestBugsSearch)

#include "tst_bugssearch.moc"
