// The Qobuz artist page against the fake Qobuz and the fake device: the
// five requests of a load, the sections cut to their sizes, the latest
// release as a tile of its own, the "View All" targets, a similar artist
// reopening the page, and replies of an artist opened before dropped.
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "sectionprobe.h"
#include "testkit.h"
#include "testregistry.h"

#include "qobuz/convertdata.h"
#include "qobuz/itemalbum_qobuz.h"
#include "qobuz/itemartist_qobuz.h"
#include "qobuz/qobuzartistdetail.h"
#include "qobuz/qobuzmain.h"
#include "widget/artistimagedetailinfo.h"
#include "widget/pushbtn_withid.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Loads the Qobuz artist page from a record that holds just an artist id, then checks its
// requests, its sections and the page moves it asks for. Most tests call setJsonObject_forData and
// setActivePage on the page itself; the similar artist test goes through QobuzMain, so that a
// tile's signal is routed back to the page. Tiles are looked up by section number: 2 for the
// releases, 3 for the latest release and 4 for similar artists. Arrivals are awaited, and checks
// that nothing else comes are preceded by a fixed pause.
QJsonObject artistDetailRecord(int p_id)
{
    qobuz::ArtistItemData artist;
    artist.id = p_id;
    return qobuz::ConvertData::getObjectJson_artistData(artist);
}

// Gives each request as its short path, a question mark and its query items in the order sent, for
// example "/favorite/status?item_id=5&type=artist". A request without a query still ends in the
// question mark.
QStringList artistDetailRequests(FakeQobuz &p_fake)
{
    QStringList out;
    for (const FakeHttpServer::Request &request : p_fake.server().requests()) {
        QStringList keys;
        for (const auto &item : request.query.queryItems())
            keys << item.first + "=" + item.second;
        out << request.path.mid(FakeQobuz::path(QString()).size()) + "?" + keys.join('&');
    }
    return out;
}

} // namespace

class TestQobuzArtistDetail : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.startLoggedIn());
        page = std::make_unique<qobuz::QobuzArtistDetail>();
        // The page owns this list, so the pointer holds only until cleanup and is looked up anew
        // for each test.
        rows = page->findChild<QListWidget *>();
    }
    void cleanup()
    {
        // The page is destroyed before the servers stop, so it cannot be left waiting for their
        // replies.
        page.reset();
        fixture.stop();
    }

    void anArtistByIdAsksForFiveThings()
    {
        FakeQobuzCatalogue::setFavorite("artist", "5", true);
        page->setJsonObject_forData(artistDetailRecord(5));
        page->setActivePage();
        // All five must have arrived before the list is read, or the comparison would depend on
        // timing.
        QVERIFY(fixture.qobuz().server().waitFor(QString(), 5));
        // Sent in this order; parallel connections may bring them in another.
        QStringList sent = artistDetailRequests(fixture.qobuz());
        // The expected list is in sorted order, not in the order of sending: the plain
        // "/artist/get?artist_id=5" is a prefix of the next two and so comes first, and '?' sorts
        // before the 'S' of getSimilarArtists.
        sent.sort();
        QCOMPARE(sent, (QStringList{"/artist/get?artist_id=5",
                                    "/artist/get?artist_id=5&extra=albums_with_last_release&offset=0",
                                    "/artist/get?artist_id=5&extra=tracks_appears_on&offset=0",
                                    "/artist/getSimilarArtists?artist_id=5", "/favorite/status?item_id=5&type=artist"}));
        QTRY_COMPARE(TestKit::pageTitleOf(page.get()), QString("Artist 5"));
        auto *header = page->findChild<ArtistImageDetailInfo *>();
        QTRY_VERIFY(header->isFavorite());
        QCOMPARE(header->getBioText(), QString("Biography"));

        // The same artist again: only its mark.
        page->setJsonObject_forData(artistDetailRecord(5));
        page->setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/favorite/status", 2));
        QTest::qWait(150);
        // Five requests of the first load plus the one repeated status make six. The pause before
        // gives a wrong reload time to show up.
        QCOMPARE(fixture.qobuz().server().requests().size(), 6);
    }

    void appearsOnShowsAtMostFive_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("shown");
        // One total above the section's limit of five and one below it, where every track is
        // shown.
        QTest::newRow("40") << 40 << 5;
        QTest::newRow("3") << 3 << 3;
    }
    void appearsOnShowsAtMostFive()
    {
        QFETCH(int, total);
        QFETCH(int, shown);
        FakeQobuzCatalogue::setTotal("tracks_appears_on", total);
        page->setJsonObject_forData(artistDetailRecord(5));
        page->setActivePage();
        QTRY_COMPARE(rows->count(), shown);
        // The list's height follows its rows at 70 pixels each: 350 for five and 210 for three.
        QCOMPARE(rows->height(), shown * 70);

        // Play all hands the whole reply (25 without a limit).
        emit page->findChild<ArtistImageDetailInfo *>()->signal_clicked(AbstractImageDetailInfo::PlayAll);
        QVERIFY(fixture.device().waitFor("qobuz_set_queue"));
        // The queue is not cut to the five rows on show: a total of 40 gives the 25 tracks of one
        // reply, a total of 3 gives all 3.
        QCOMPARE(fixture.device().last("qobuz_set_queue").json().value("tracks").toArray().size(), qMin(total, 25));
    }

    void releasesAndTheLatestRelease()
    {
        // More than the ten tiles the section shows, so the check below sees a cut list.
        FakeQobuzCatalogue::setTotal("albums_without_last_release", 25);
        page->setJsonObject_forData(artistDetailRecord(5));
        page->setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(page.get(), 2).size(), 10);
        // Exactly one tile, with index 0. This wait also guarantees that the tile used below
        // exists before its signal is emitted.
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(page.get(), 3), QList<int>{0});
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemArtist_qobuz>(page.get(), 4).size(), 10);

        // The latest release's tile opens that album.
        QSignalSpy moved(page.get(), &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        emit tidalTileAt<qobuz::ItemAlbum_qobuz>(page.get(), 3, 0)->signal_clicked(tidal::AbstractItem::AllBox);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.last().first().toJsonObject().value("title").toString(), QString("Latest of 5"));
        QCOMPARE(moved.last().first().toJsonObject().value("pageCode").toString(), QString("Q_ALBUM_DETAIL"));
    }

    void viewAllOpensTheWholeLists_data()
    {
        // The number is the button's position among the page's PushBtn_withID children, so adding
        // or moving such a button on the page shifts these rows.
        QTest::addColumn<int>("button");
        QTest::addColumn<QJsonObject>("message");
        QTest::newRow("appears on") << 0
                                    << QJsonObject{{"pageCode", "Q_APPEARSON_ALL_LIST_VIEW"},
                                                   {"api_subPath", "artist/get"},
                                                   {"pathTitle", "Artist 5 - Appears on"},
                                                   {"artist_id", 5}};
        // The two album lists carry more keys than the other two: type, page and genre_id tell the
        // opened list what to ask for.
        QTest::newRow("last release") << 1
                                      << QJsonObject{{"pageCode", "Q_ARTIST_RELEASE_LIST_VIEW"},
                                                     {"api_subPath", "artist/get"},
                                                     {"pathTitle", "Artist 5 - Last release"},
                                                     {"type", "albums_with_last_release"},
                                                     {"page", ""},
                                                     {"genre_id", 0},
                                                     {"artist_id", 5}};
        QTest::newRow("release") << 2
                                 << QJsonObject{{"pageCode", "Q_ALBUM_ALL_LIST_VIEW"},
                                                {"api_subPath", "artist/get"},
                                                {"pathTitle", "Artist 5 - Release"},
                                                {"type", ""},
                                                {"page", "artist"},
                                                {"genre_id", 0},
                                                {"artist_id", 5}};
        QTest::newRow("suggestions") << 3
                                     << QJsonObject{{"pageCode", "Q_ARTIST_ALL_LIST_VIEW"},
                                                    {"api_subPath", "artist/getSimilarArtists"},
                                                    {"pathTitle", "Artist 5 - Artist Suggestions"},
                                                    {"artist_id", 5}};
    }
    void viewAllOpensTheWholeLists()
    {
        QFETCH(int, button);
        QFETCH(QJsonObject, message);
        page->setJsonObject_forData(artistDetailRecord(5));
        page->setActivePage();
        // The pathTitle starts with the artist's name, which the id-only record lacks. Clicking
        // before the reply would send a title without "Artist 5".
        QTRY_COMPARE(TestKit::pageTitleOf(page.get()), QString("Artist 5"));
        QSignalSpy moved(page.get(), &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        page->findChildren<tidal::PushBtn_withID *>().at(button)->click();
        QCOMPARE(moved.size(), 1);
        // The whole object is compared, so a key too many fails just like a missing or changed
        // one.
        QCOMPARE(moved.first().first().toJsonObject(), message);
    }

    // Through the router: a similar artist's tile reloads every section.
    void aSimilarArtistReopensThePage()
    {
        // The other tests only spy on the move signal; here QobuzMain receives it and acts on it.
        SectionProbe<qobuz::QobuzMain> section;
        section.open("Q_ARTIST_DETAIL", artistDetailRecord(5));
        QWidget *artistPage = section.currentPage();
        // Index 2 is the third similar artist, which the fake names "Artist 3", as the title check
        // below shows.
        QTRY_VERIFY(tidalTileAt<qobuz::ItemArtist_qobuz>(artistPage, 4, 2));
        emit tidalTileAt<qobuz::ItemArtist_qobuz>(artistPage, 4, 2)->signal_clicked(tidal::AbstractItem::AllBox);
        // The router keeps the same widget and gives it the new artist, so state left from artist
        // 5 could remain if the page did not reset it.
        QCOMPARE(section.currentPage(), artistPage);
        QTRY_COMPARE(TestKit::pageTitleOf(artistPage), QString("Artist 3"));
        // The favourite status names the artist as item_id and the other requests as artist_id, so
        // both keys are counted.
        const auto forThree = [this] {
            int count = 0;
            for (const FakeHttpServer::Request &request : fixture.qobuz().server().requests())
                count += request.query.queryItemValue("artist_id") == "3" || request.query.queryItemValue("item_id") == "3";
            return count;
        };
        // The tile names the artist: status, appears on, releases, similar,
        // each sent when its section asks, and no more.
        QTRY_COMPARE(forThree(), 4);
        // A load by id sends five requests; the plain artist/get falls away here because the tile
        // brings the name. The pause lets an unwanted fifth one arrive before the count is
        // repeated.
        QTest::qWait(300);
        QCOMPARE(forThree(), 4);
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemArtist_qobuz>(artistPage, 4).size(), 10);
    }

    void repliesOfAnEarlierArtistAreDropped()
    {
        // Three of a load's five requests use this path, so most of the first artist's content is
        // still on its way when the second is opened.
        FakeQobuzCatalogue::setDelay("/artist/get", 400);
        page->setJsonObject_forData(artistDetailRecord(5));
        page->setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/artist/get", 3));
        page->setJsonObject_forData(artistDetailRecord(6));
        page->setActivePage();
        // Three requests for each of the two artists; the count covers both loads.
        QVERIFY(fixture.qobuz().waitFor("/artist/get", 6));
        QTRY_COMPARE(rows->count(), 5);
        QTRY_COMPARE(TestKit::pageTitleOf(page.get()), QString("Artist 6"));
        // Longer than the 400 ms delay, so the first artist's replies have had time to arrive
        // before everything is compared again.
        QTest::qWait(500);
        QCOMPARE(rows->count(), 5);
        // Tiles added twice would show here as more than one index, and in the releases as more
        // than ten.
        QCOMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(page.get(), 3), QList<int>{0});
        QCOMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(page.get(), 2).size(), 10);
        QCOMPARE(TestKit::pageTitleOf(page.get()), QString("Artist 6"));
    }

private:
    // Destroyed after the page, since members go in reverse order of declaration.
    QobuzFixture fixture;
    std::unique_ptr<qobuz::QobuzArtistDetail> page;
    QListWidget *rows = nullptr;
};

LIRK_TEST(TestQobuzArtistDetail)
#include "tst_qobuzartistdetail.moc"
