// The Qobuz view-all lists and the new and top pages against the fake
// Qobuz: paging by offset until the last page, one page at a time, reloads
// only for other data, pages of an earlier list dropped, an artist's
// releases in one reply, and track pages that keep every page for play.
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "sectionprobe.h"
#include "testkit.h"
#include "testregistry.h"

#include "qobuz/itemalbum_qobuz.h"
#include "qobuz/itemartist_qobuz.h"
#include "qobuz/qobuzalbumlistall.h"
#include "qobuz/qobuzartistlistall.h"
#include "qobuz/qobuzlastreleaselist.h"
#include "qobuz/qobuznewmain.h"
#include "qobuz/qobuztop20main.h"
#include "qobuz/qobuztrackslistall.h"
#include "widget/nodata_widget.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using FQL = FakeQobuzCatalogue::Kind;

namespace {

// Lists the offset of each request recorded for the path, in the order the fake returns them. A
// request that carries no offset is written as "-", so that a missing parameter can be told from
// offset=0: the album list gives {"0", "30"}, the artist list {"-", "35"}.
QStringList offsetsAsked(FakeQobuz &p_fake, const QString &p_path)
{
    QStringList out;
    for (const FakeHttpServer::Request &r : p_fake.requests(p_path))
        out << (r.query.hasQueryItem("offset") ? r.query.queryItemValue("offset") : QString("-"));
    return out;
}

// Builds the data of a featured album list, in which only the type and the genre vary. Equal
// arguments give equal objects, and the reload test rests on that: the second call with genre 64
// must count as the same list, while genre 0 against 64 must not.
QJsonObject featuredData(const QString &p_type, int p_genreId)
{
    return QJsonObject{{"api_subPath", "/album/getFeatured"}, {"pathTitle", "Classic"}, {"type", p_type},
                       {"genre_id", p_genreId}, {"artist_id", 0}, {"page", ""}};
}

} // namespace

// The tests compare whole request counts, so each of them needs a fake that starts with none;
// init() and cleanup() start and stop the fixture around every test function and every data row.
class TestQobuzLists : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.startLoggedIn());
    }
    void cleanup()
    {
        fixture.stop();
    }

    // 45 albums make one full page of 30 and a last one of 15, so exactly two requests are due, at
    // offsets 0 and 30.
    void albumListPagesByThirty()
    {
        FakeQobuzCatalogue::routeFeatured(fixture.qobuz(), "/album/getFeatured", FQL::Album, "albums",
                                          {{"universal-classic", 45}});
        qobuz::QobuzAlbumListAll page;
        page.setJsonObject_forData(featuredData("universal-classic", 0));
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 30));
        // The second step follows before the reply to the first is waited for. If it asked as
        // well, an additional offset would stand in the list compared below.
        TestKit::wheel(&page, -120);
        TestKit::wheel(&page, -120); // one page at a time
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 45));
        QCOMPARE(offsetsAsked(fixture.qobuz(), "/album/getFeatured"), QStringList({"0", "30"}));
        TestKit::wheel(&page, -120); // past the last page
        // A request that must not be sent cannot be waited for, so the test gives a wrong one 150
        // ms to arrive and then counts.
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 2);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").last().query.queryItemValue("limit"), QString("30"));
    }

    // The same list again keeps its albums; another genre reloads; a page
    // still coming for the earlier genre adds nothing.
    void otherDataReloadsAndDropsTheEarlierPages()
    {
        FakeQobuzCatalogue::routeFeatured(fixture.qobuz(), "/album/getFeatured", FQL::Album, "albums",
                                          {{"universal-classic", 30}}, 300);
        qobuz::QobuzAlbumListAll page;
        page.setJsonObject_forData(featuredData("universal-classic", 0));
        page.setActivePage();
        // The first request has to reach the server before the genre changes; otherwise there
        // would be no earlier reply under way for the page to drop.
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured"));
        page.setJsonObject_forData(featuredData("universal-classic", 64));
        page.setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured", 2));
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").last().query.queryItemValue("genre_id"),
                 QString("64"));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 30));
        // The 30 tiles may be there before the other reply has come. After the wait they are
        // compared again: albums added from the earlier genre would give more than the indices 0
        // to 29.
        QTest::qWait(400);
        QCOMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 30));

        page.setJsonObject_forData(featuredData("universal-classic", 64));
        page.setActivePage();
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 2);
    }

    // The route is given no type at all, so the list asked for has no albums. The page then shows
    // a NoData_Widget, and a wheel step on the empty list must not ask for a next page: the count
    // stays at 1.
    void anEmptyListShowsItsNoDataLine()
    {
        FakeQobuzCatalogue::routeFeatured(fixture.qobuz(), "/album/getFeatured", FQL::Album, "albums", {});
        qobuz::QobuzAlbumListAll page;
        page.setJsonObject_forData(featuredData("press-awards", 0));
        page.setActivePage();
        QTRY_VERIFY(page.findChild<NoData_Widget *>());
        TestKit::wheel(&page, -120);
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 1);
    }

    // An artist's releases: one request from offset 0 without a limit, the
    // albums other than the latest, and no wheel step asks again.
    void anArtistsReleasesComeInOneReply()
    {
        FakeQobuzCatalogue::setTotal("albums_without_last_release", 30);
        qobuz::QobuzAlbumListAll page;
        // This path has no leading slash, unlike the one in featuredData(), yet the request
        // arrives at "/artist/get"; the page data may hold either form.
        page.setJsonObject_forData(QJsonObject{
            {"api_subPath", "artist/get"}, {"pathTitle", "Release"}, {"page", "artist"}, {"artist_id", 42}});
        page.setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/artist/get"));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1).size(), 25);
        TestKit::wheel(&page, -120);
        QTest::qWait(150);
        const QList<FakeHttpServer::Request> asked = fixture.qobuz().requests("/artist/get");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().query.queryItemValue("extra"), QString("albums_with_last_release"));
        QCOMPARE(asked.first().query.queryItemValue("artist_id"), QString("42"));
        QCOMPARE(asked.first().query.queryItemValue("offset"), QString("0"));
        QVERIFY(!asked.first().query.hasQueryItem("limit"));
    }

    // One page object serves two artists in turn, so the second pass also shows that new data
    // replaces the old list: were the first artist's tile kept, more than the one index 0 would be
    // found.
    void theLatestReleaseListShowsTheArtistsOwn()
    {
        qobuz::QobuzLastReleaseList page;
        for (int artist : {5, 6}) {
            page.setJsonObject_forData(QJsonObject{{"api_subPath", "artist/get"},
                                                   {"pathTitle", "Last release"},
                                                   {"type", "albums_with_last_release"},
                                                   {"artist_id", artist}});
            page.setActivePage();
            // Artist 5 waits for 1 request and artist 6 for 2, so each pass waits for its own.
            // Both expect the same tile index, hence the check of artist_id to tell the requests
            // apart.
            QVERIFY(fixture.qobuz().waitFor("/artist/get", artist - 4));
            QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 1));
            QCOMPARE(fixture.qobuz().requests("/artist/get").last().query.queryItemValue("artist_id"),
                     QString::number(artist));
        }
    }

    // 50 artists come as 35 and then 15. The first request leaves the offset out and the second
    // carries 35, the number of artists already shown.
    void artistListAsksItsFirstPageWithoutOffset()
    {
        FakeQobuzCatalogue::setTotal("/artist/getSimilarArtists", 50);
        qobuz::QobuzArtistListAll page;
        page.setJsonObject_forData(
            QJsonObject{{"api_subPath", "artist/getSimilarArtists"}, {"pathTitle", "Similar"}, {"artist_id", 9}});
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemArtist_qobuz>(&page, 0), TestKit::range(0, 35));
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemArtist_qobuz>(&page, 0), TestKit::range(0, 50));
        QCOMPARE(offsetsAsked(fixture.qobuz(), "/artist/getSimilarArtists"), QStringList({"-", "35"}));
        QCOMPARE(fixture.qobuz().requests("/artist/getSimilarArtists").first().query.queryItemValue("limit"),
                 QString("35"));
    }

    void trackListKeepsEveryPageForPlay()
    {
        fixture.qobuz().server().route(FakeQobuz::path("/featured/top/tracks"), [](const FakeHttpServer::Request &p_r) {
            return FakeHttpServer::Reply::json(FakeQobuzCatalogue::page(FQL::Track, 42, p_r));
        });
        qobuz::QobuzTracksListAll page;
        page.setJsonObject_forData(QJsonObject{{"api_subPath", "featured/top/tracks"}, {"pathTitle", "TOP"}});
        page.setActivePage();
        auto *rows = page.findChild<QListWidget *>();
        QTRY_COMPARE(rows->count(), 30);
        // The list is as high as its rows, 70 each, and must grow with the next page: 2100 for 30
        // rows, 2940 for 42.
        QCOMPARE(rows->height(), 30 * 70);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(rows->count(), 42);
        QCOMPARE(rows->height(), 42 * 70);
        QCOMPARE(offsetsAsked(fixture.qobuz(), "/featured/top/tracks"), QStringList({"0", "30"}));

        // Playing the last row hands the device all 42 tracks, in order.
        page.slot_clickedItemTrack_inList(41, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(fixture.device().waitFor("qobuz_set_queue"));
        const QJsonArray sent = fixture.device().last("qobuz_set_queue").json().value("tracks").toArray();
        QCOMPARE(sent.size(), 42);
        // Rows count from 0 and track ids from 1, so row 41 is track 42. The queue begins with the
        // row clicked on, and the size of 42 shows that the tracks of both pages went along.
        QCOMPARE(sent.first().toObject().value("id").toInt(), 42);
    }

    void aShortTrackPageSetsTheListHeight()
    {
        fixture.qobuz().server().route(FakeQobuz::path("/featured/new/tracks"), [](const FakeHttpServer::Request &p_r) {
            return FakeHttpServer::Reply::json(FakeQobuzCatalogue::page(FQL::Track, 12, p_r));
        });
        qobuz::QobuzTracksListAll page;
        page.setJsonObject_forData(QJsonObject{{"api_subPath", "featured/new/tracks"}, {"pathTitle", "New"}});
        page.setActivePage();
        auto *rows = page.findChild<QListWidget *>();
        QTRY_COMPARE(rows->count(), 12);
        QCOMPARE(rows->height(), 840);
    }

    void newAndTopPagesLoadOnce_data()
    {
        QTest::addColumn<bool>("top");
        QTest::newRow("new") << false;
        QTest::newRow("top") << true;
    }
    void newAndTopPagesLoadOnce()
    {
        QFETCH(bool, top);
        const QString list = top ? "top" : "new";
        // The top page is held as a QobuzNewMain, from which it derives, so one body tests both.
        // Deleting it through the base pointer works because a QObject's destructor is virtual.
        std::unique_ptr<qobuz::QobuzNewMain> page(top ? new qobuz::QobuzTop20Main : new qobuz::QobuzNewMain);
        page->setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/featured/" + list + "/albums"));
        QVERIFY(fixture.qobuz().waitFor("/featured/" + list + "/tracks"));
        const QUrlQuery albums = fixture.qobuz().requests("/featured/" + list + "/albums").first().query;
        QCOMPARE(albums.queryItemValue("limit"), QString("10"));
        QCOMPARE(albums.queryItemValue("offset"), QString("0"));
        QCOMPARE(fixture.qobuz().requests("/featured/" + list + "/tracks").first().query.queryItemValue("limit"),
                 QString("5"));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(page.get(), 2), TestKit::range(0, 10));
        QTRY_COMPARE(page->findChild<QListWidget *>()->count(), 5);
        page->setActivePage();
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests("/featured/" + list + "/albums").size(), 1);
        QCOMPARE(fixture.qobuz().requests("/featured/" + list + "/tracks").size(), 1);

        QSignalSpy moved(page.get(), &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        // Button 2 leads to the tracks and button 3 to the albums. The signals are recorded in the
        // order of the clicks, so at(0) holds the tracks' data and at(1) the albums'.
        page->slot_clickBtn_subTitle_side(2);
        page->slot_clickBtn_subTitle_side(3);
        const QJsonObject tracks = moved.at(0).first().toJsonObject();
        QCOMPARE(tracks.value("pageCode").toString(), QString("Q_TRACK_ALL_LIST_VIEW"));
        QCOMPARE(tracks.value("api_subPath").toString(), "featured/" + list + "/tracks");
        QCOMPARE(tracks.value("pathTitle").toString(), QString(top ? "TOP - New Tracks" : "New Tracks"));
        const QJsonObject albumsMsg = moved.at(1).first().toJsonObject();
        QCOMPARE(albumsMsg.value("pageCode").toString(), QString("Q_ALBUM_ALL_LIST_VIEW"));
        QCOMPARE(albumsMsg.value("api_subPath").toString(), "featured/" + list + "/albums");
    }

private:
    QobuzFixture fixture;
};

LIRK_TEST(TestQobuzLists)
#include "tst_qobuzlists.moc"
