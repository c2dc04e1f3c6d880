// The Qobuz search pages against the fake Qobuz: the four searches of a
// word in order, nothing for the same word, typed text sent as typed,
// replies for an earlier word dropped, and the paged result lists.
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "sectionprobe.h"
#include "testkit.h"
#include "testregistry.h"

#include "qobuz/itemalbum_qobuz.h"
#include "qobuz/itemartist_qobuz.h"
#include "qobuz/qobuzsearchalbumall.h"
#include "qobuz/qobuzsearchmain.h"
#include "qobuz/qobuzsearchtrackall.h"
#include "widget/nodata_widget.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using FQS = FakeQobuzCatalogue::Kind;

namespace {

// The order matters: aWordAsksTheFourSearches pairs these paths by index with its list of limits,
// so a path moved here needs its limit moved too.
const QStringList QOBUZ_SEARCH_PATHS{"/artist/search", "/album/search", "/track/search", "/playlist/search"};

// Adds up the requests over the four paths, so a repeated search on one of them raises the total,
// while requests to other paths are not counted.
int searchRequests(FakeQobuz &p_fake)
{
    int count = 0;
    for (const QString &path : QOBUZ_SEARCH_PATHS)
        count += p_fake.requests(path).size();
    return count;
}

// The word is handed over before the page is activated. Calling this again on the same page is how
// the tests repeat a word or change it.
void searchFor(qobuz::AbstractQobuzSubWidget &p_page, const QString &p_word)
{
    p_page.setJsonObject_forData(QJsonObject{{"search_word", p_word}});
    p_page.setActivePage();
}

} // namespace

class TestQobuzSearch : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // When this check fails in init, Qt Test skips the test function, so no test runs without
        // a logged-in session.
        QVERIFY(fixture.startLoggedIn());
    }
    void cleanup()
    {
        fixture.stop();
    }

    void aWordAsksTheFourSearches()
    {
        qobuz::QobuzSearchMain page;
        searchFor(page, "a+b");
        // Each path must have been asked before the loop below calls first(), which is not allowed
        // on an empty list.
        for (const QString &path : QOBUZ_SEARCH_PATHS)
            QVERIFY(fixture.qobuz().waitFor(path));
        // Matched by index to QOBUZ_SEARCH_PATHS: the track search, third in both lists, asks for
        // 5 and the others for 10.
        const QStringList limits{"10", "10", "5", "10"};
        for (int i = 0; i < QOBUZ_SEARCH_PATHS.size(); ++i) {
            const FakeHttpServer::Request r = fixture.qobuz().requests(QOBUZ_SEARCH_PATHS.at(i)).first();
            // Full decoding turns an escaped %2B back into a plus sign; the default decoding may
            // leave such escapes in place.
            QCOMPARE(r.query.queryItemValue("query", QUrl::FullyDecoded), QString("a+b"));
            QCOMPARE(r.query.queryItemValue("limit"), limits.at(i));
            QCOMPARE(r.query.queryItemValue("offset"), QString("0"));
        }
        // A request that has arrived does not mean its reply is on the page, so the tiles are
        // polled for. The 10 album tiles and 5 track rows match the limits asked above.
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3).size(), 10);
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 5);
        QVERIFY(page.findChild<QLabel *>()->text().startsWith("'a+b' "));

        // Proving that nothing is sent needs a fixed wait. The total stays 4, one per path; a full
        // second search would make it 8.
        searchFor(page, "a+b");
        QTest::qWait(150);
        QCOMPARE(searchRequests(fixture.qobuz()), 4);
    }

    void aLateReplyForTheEarlierWordAddsNothing()
    {
        fixture.qobuz().server().route(FakeQobuz::path("/album/search"), [](const FakeHttpServer::Request &p_r) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                QJsonObject{{"albums", FakeQobuzCatalogue::page(FQS::Album, 30, p_r)}});
            // Only the reply for "old" is held back, by 500 ms, so the reply for "new" overtakes
            // it.
            reply.delayMs = p_r.query.queryItemValue("query") == "old" ? 500 : 0;
            return reply;
        });
        qobuz::QobuzSearchMain page;
        searchFor(page, "old");
        // The request for "old" has to be under way before the word changes, or there would be no
        // late reply to drop.
        QVERIFY(fixture.qobuz().waitFor("/album/search"));
        searchFor(page, "new");
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3).size(), 10);
        // 700 ms outlasts the 500 ms delay, so the old reply has had its time. If its tiles were
        // appended, the count would be 20 instead of 10.
        QTest::qWait(700);
        QCOMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3).size(), 10);
    }

    void anArtistSearchWithoutResultsSaysSo()
    {
        // A total of 0 makes the artist reply an empty list.
        FakeQobuzCatalogue::routeList(fixture.qobuz(), "/artist/search", FQS::Artist, "artists", 0);
        qobuz::QobuzSearchMain page;
        searchFor(page, "none");
        QTRY_VERIFY(page.findChild<NoData_Widget *>());
        bool found = false;
        for (QLabel *label : page.findChild<NoData_Widget *>()->findChildren<QLabel *>())
            found = found || label->text() == "No artist information.";
        QVERIFY(found);
    }

    void viewAllOpensTheResultLists()
    {
        qobuz::QobuzSearchMain page;
        searchFor(page, "abc");
        // The spy starts after the search, so it records only the moves caused by the slot calls
        // below.
        QSignalSpy moved(&page, &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        // Listed by section id, not in the order of QOBUZ_SEARCH_PATHS: id 1 is tracks, 2 artists,
        // 3 albums and 4 playlists, so id n is found at index n - 1.
        const QStringList codes{"QOBUZ___SEARCH_TRACK_ALL_VIEW", "QOBUZ___SEARCH_ARTIST_ALL_VIEW",
                                "QOBUZ___SEARCH_ALBUM_ALL_VIEW", "QOBUZ___SEARCH_PLAYLIST_ALL_VIEW"};
        for (int id = 1; id <= 4; ++id)
            page.slot_clickBtn_subTitle_side(id);
        // Checked first because at(i) below must not go past the recorded signals.
        QCOMPARE(moved.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(moved.at(i).first().toJsonObject().value("pageCode").toString(), codes.at(i));
            QCOMPARE(moved.at(i).first().toJsonObject().value("search_word").toString(), QString("abc"));
        }
    }

    void trackResultsPageByThirty()
    {
        // With 40 tracks in total, the first page brings 30 rows and the second the remaining 10.
        FakeQobuzCatalogue::routeList(fixture.qobuz(), "/track/search", FQS::Track, "tracks", 40);
        qobuz::QobuzSearchTrackAll page;
        searchFor(page, "abc");
        auto *rows = page.findChild<QListWidget *>();
        QTRY_COMPARE(rows->count(), 30);
        // One wheel step down is what makes the page ask for more; the first 30 rows must be there
        // before it.
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(rows->count(), 40);
        const QList<FakeHttpServer::Request> asked = fixture.qobuz().requests("/track/search");
        // Exactly two requests, at offsets 0 and 30: the second starts where the first page ended,
        // and no page is asked for twice.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).query.queryItemValue("limit"), QString("30"));
        QCOMPARE(asked.at(0).query.queryItemValue("offset"), QString("0"));
        QCOMPARE(asked.at(1).query.queryItemValue("offset"), QString("30"));
        QCOMPARE(page.findChild<QLabel *>()->text(), QString("'abc' Search Result - Tracks"));
    }

    // A new word starts again from offset 0, and the earlier word's page
    // still on its way adds nothing.
    void aNewWordRestartsTheResultList()
    {
        fixture.qobuz().server().route(FakeQobuz::path("/album/search"), [](const FakeHttpServer::Request &p_r) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                QJsonObject{{"albums", FakeQobuzCatalogue::page(FQS::Album, 30, p_r)}});
            reply.delayMs = p_r.query.queryItemValue("query") == "old" ? 500 : 0;
            return reply;
        });
        qobuz::QobuzSearchAlbumAll page;
        searchFor(page, "old");
        QVERIFY(fixture.qobuz().waitFor("/album/search"));
        searchFor(page, "new");
        // Comparing the indices 0 to 29, not just their number, also catches a gap or a duplicate
        // among the tiles.
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), [] {
            QList<int> out;
            for (int i = 0; i < 30; ++i)
                out << i;
            return out;
        }());
        QTest::qWait(700);
        QCOMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1).size(), 30);
        // Had the new word carried on from the earlier list, its offset would be 30 rather than 0.
        QCOMPARE(fixture.qobuz().requests("/album/search").last().query.queryItemValue("offset"), QString("0"));
    }

private:
    // Shared by all tests in the class; init starts it and cleanup stops it, so each test begins
    // with a fresh start.
    QobuzFixture fixture;
};

LIRK_TEST(TestQobuzSearch)
#include "tst_qobuzsearch.moc"
