// The Bugs album, artist, artist-album list and PD-album pages against the
// fake Bugs API: what a record with only an id asks for and what a full
// one spares, the same item twice, the header's likes, the rights notice,
// the album rows and their "View All", paging the album list, replies
// for an item shown before, entries of a PD album that are no track, and
// the title through a logout and a new login.
#include "bugsfixture.h"
#include "fakebugslists.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"

#include "bugs/bugsalbumdetail.h"
#include "bugs/bugsalbumlistall_ofartist.h"
#include "bugs/bugsartistdetail.h"
#include "bugs/bugspdalbumdetail.h"
#include "bugs/convertdata.h"
#include "bugs/itemalbum_bugs.h"
#include "core/global.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/artistimagedetailinfo.h"
#include "widget/nodata_widget.h"
#include "widget/pdalbumimagedetailinfo.h"
#include "widget/pushbtn_withid.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Lists = FakeBugsLists::Kind;
using BugsPageFactory = std::function<bugs::AbstractBugsSubWidget *()>;
// Makes the factory type usable as a test-table column, which detailTitleOncePerLogin_data needs
// to hand a page constructor to each of its rows.
Q_DECLARE_METATYPE(BugsPageFactory)

namespace {

// The reply for one album's own information. insert() replaces a valid_yn that the fake album may
// already carry, so p_valid decides; with false the page is expected to show the rights notice
// instead of "Play all".
QJsonObject bugsAlbumInfo(int p_id, bool p_valid)
{
    QJsonObject album = FakeBugs::album(p_id, QString("Album %1").arg(p_id));
    album.insert("valid_yn", p_valid);
    return FakeBugs::resultReply(album);
}

// The key differs by page: album_id, artist_id or es_album_id. With no title or name in the record
// the page has to ask the service for them.
QJsonObject bugsIdOnly(const char *p_key, int p_id)
{
    return QJsonObject{{p_key, p_id}};
}

// The page's track rows (the header holds lists of its own).
QListWidget *bugsTrackList(QWidget *p_page)
{
    // The delegate tells the lists apart: the first list drawn by a track delegate wins. The
    // callers use the result without a null check, so they may call this only once the page has
    // built its body.
    for (QListWidget *list : p_page->findChildren<QListWidget *>())
        if (qobject_cast<tidal::AbstractTidalTrackDelegate *>(list->itemDelegate()))
            return list;
    return nullptr;
}

// The texts of the title box (every label outside the scrolled body).
QStringList bugsTitleTexts(QWidget *p_page)
{
    QStringList texts;
    for (QLabel *label : p_page->findChildren<QLabel *>()) {
        bool flagScrolled = false;
        // Climbs from the label to the page and notes whether a scroll area lies between them. The
        // page itself is not tested, so only what is inside it can mark a label as scrolled.
        for (QWidget *up = label->parentWidget(); up && up != p_page; up = up->parentWidget())
            flagScrolled = flagScrolled || qobject_cast<QScrollArea *>(up);
        // Hidden and empty labels are taken too. A title label left over from an earlier login
        // therefore lengthens the list and fails the comparison, even if a user could not see it.
        if (!flagScrolled)
            texts << label->text();
    }
    return texts;
}

// Clicks the header's like as the header offers it now.
template <class Header>
void bugsToggleHeaderLike(QWidget *p_page)
{
    // A template because the album and the PD album have different header classes. The action is
    // chosen from the header's state at the time of the call, so a second call asks for the
    // opposite only if the header has taken over the first by then. The header must exist, as the
    // pointer is not checked.
    auto *header = p_page->findChild<Header *>();
    emit header->signal_clicked(header->isFavorite() ? AbstractImageDetailInfo::Favorite_toDelete
                                                     : AbstractImageDetailInfo::Favorite_toAdd);
}

} // namespace

// The tests share one pattern: lay routes on the fake, hand the page a record with
// setJsonObject_forData(), start it with setActivePage(), then check the requests that arrived and
// what the widgets show. Checks that depend on a reply use the QTRY macros, since replies come
// through the event loop.
class TestBugsDetails : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and every data row, so each gets a started
    // fixture and a logged-in user. If the start fails, QVERIFY leaves init() and the test body is
    // not run.
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.bugs();
        BugsFixture::logIn();
    }
    void cleanup() { fixture.stop(); }

    void albumFromItsIdAndTwice()
    {
        // Marked as not playable, which the rights notice checked further down depends on.
        fake->route("album/7", FakeBugs::Reply::json(bugsAlbumInfo(7, false)));
        // Album and PD-album tracks come whole, unpaged.
        fake->route("album/7/track", FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(12))));
        bugs::BugsAlbumDetail page;
        page.show();
        page.setJsonObject_forData(bugsIdOnly("album_id", 7));
        page.setActivePage();
        // No event loop has run since setActivePage(), so no reply can have been handled yet. The
        // title must be empty here, because the record held only the id.
        QCOMPARE(TestKit::pageTitleOf(&page), QString());
        QTRY_COMPARE(bugsTrackList(&page)->count(), 12);
        // 12 rows of 70 pixels make 840. The list is as tall as its rows, so it has nothing to
        // scroll by itself.
        QCOMPARE(bugsTrackList(&page)->height(), 840);
        QTRY_COMPARE(TestKit::pageTitleOf(&page), QString("Album 7"));
        // Not playable: the rights notice in place of "Play all".
        QTRY_VERIFY(bugsPageShows(&page, "This album cannot be played at the request of the rights holder."));
        QVERIFY(!bugsPageShows(&page, "Play all"));
        QCOMPARE(fake->requests("album/7").size(), 1);

        // The same id again must neither ask anew nor add the rows a second time, which would give
        // 24. A request that should not come cannot be waited for, so the test leaves it 200 ms to
        // appear and then counts.
        page.setJsonObject_forData(bugsIdOnly("album_id", 7));
        page.setActivePage();
        QTest::qWait(200);
        QCOMPARE(fake->requests("album/7").size(), 1);
        QCOMPARE(fake->requests("album/7/track").size(), 1);
        QCOMPARE(bugsTrackList(&page)->count(), 12);

        // The header's like twice: like, then unlike.
        fake->route("album/7/like", FakeBugs::Reply::json(FakeBugs::resultReply({{"likes_yn", true}})));
        // Waiting for the first request before the second click keeps the two in a known order, so
        // that at(0) is the like and at(1) the unlike. Both go to the same path and differ in the
        // HTTP method alone.
        bugsToggleHeaderLike<AlbumImageDetailInfo>(&page);
        QVERIFY(fake->waitFor("album/7/like"));
        bugsToggleHeaderLike<AlbumImageDetailInfo>(&page);
        QVERIFY(fake->waitFor("album/7/like", 2));
        const auto likes = fake->requests("album/7/like");
        QCOMPARE(likes.at(0).method, QByteArray("POST"));
        QCOMPARE(likes.at(1).method, QByteArray("DELETE"));
        // The route answers likes_yn true to the DELETE as well, so the false expected here cannot
        // be taken from that reply. It has to come from the unlike itself.
        QCOMPARE(page.albumShown().likes_yn, false);
    }

    // The title in the record is what spares the request for album/8. The track list is still
    // asked for, and since it comes back empty the list widget is hidden instead of standing there
    // with no rows.
    void fullAlbumRecordAsksOnlyItsTracks()
    {
        fake->route("album/8/track", FakeBugs::Reply::json(FakeBugs::listReply({})));
        bugs::AlbumItemData album;
        album.album_id = 8;
        album.title = "Eight";
        bugs::BugsAlbumDetail page;
        page.show();
        page.setJsonObject_forData(bugs::ConvertData::getObjectJson_albumData(album));
        page.setActivePage();
        QVERIFY(fake->waitFor("album/8/track"));
        QTRY_VERIFY(bugsTrackList(&page)->isHidden());
        QVERIFY(fake->requests("album/8").isEmpty());
        QCOMPARE(TestKit::pageTitleOf(&page), QString("Eight"));
    }

    // The same page is switched from album 1 to album 2 while the tracks of album 1 are still on
    // their way. The delay makes the older reply arrive last, which is the order that could spoil
    // the newer list.
    void albumRepliesOfAnEarlierAlbumAreDropped()
    {
        FakeBugs::Reply slow = FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(5)));
        slow.delayMs = 300;
        fake->route("album/1/track", slow);
        fake->route("album/2/track", FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(2))));
        bugs::AlbumItemData album;
        album.title = "x";
        bugs::BugsAlbumDetail page;
        album.album_id = 1;
        page.setJsonObject_forData(bugs::ConvertData::getObjectJson_albumData(album));
        page.setActivePage();
        // The first request must have gone out before the switch. Otherwise there might be no late
        // reply and the test would prove nothing.
        QVERIFY(fake->waitFor("album/1/track"));
        album.album_id = 2;
        page.setJsonObject_forData(bugs::ConvertData::getObjectJson_albumData(album));
        page.setActivePage();
        // 600 ms is well past the 300 ms delay, so the late reply has come in by the time of the
        // count. If its 5 tracks were added the list would hold 7, and if they replaced the others
        // it would hold 5.
        QTest::qWait(600);
        QCOMPARE(bugsTrackList(&page)->count(), 2);
    }

    void artistFromItsId()
    {
        fake->route("artist/9", FakeBugs::Reply::json(FakeBugs::resultReply(FakeBugs::artist(9, "Nine"))));
        FakeBugsLists::route(*fake, "artist/9/track", Lists::Track, 5, "T");
        // A function and not a fixed reply, because the page asks this path twice and only the
        // filter tells the requests apart. RELEASE gets four albums and any other filter an empty
        // list, so one section is filled and the other has nothing to show.
        fake->route("artist/9/album", [](const FakeHttpServer::Request &p_request) {
            QJsonArray albums;
            if (p_request.query.queryItemValue("filter") == "RELEASE")
                for (int id = 1; id <= 4; ++id)
                    albums.append(FakeBugs::album(id, QString("Own %1").arg(id)));
            return FakeHttpServer::Reply::json(FakeBugs::listReply(albums));
        });
        bugs::BugsArtistDetail page;
        page.show();
        page.setJsonObject_forData(bugsIdOnly("artist_id", 9));
        page.setActivePage();
        // Both album requests must be in before the filters are gathered below, or the list could
        // hold just one of them.
        QVERIFY(fake->waitFor("artist/9/album", 2));
        QVERIFY(fake->waitFor("artist/9"));
        const FakeHttpServer::Request tracks = fake->last("artist/9/track");
        QCOMPARE(tracks.query.queryItemValue("size"), QString("5"));
        QCOMPARE(tracks.query.queryItemValue("page"), QString("1"));
        QCOMPARE(tracks.query.queryItemValue("filter"), QString("All"));
        QCOMPARE(tracks.query.queryItemValue("sort"), QString("POPULAR"));
        QStringList filters;
        for (const FakeHttpServer::Request &request : fake->requests("artist/9/album")) {
            filters << request.query.queryItemValue("filter");
            QCOMPARE(request.query.queryItemValue("size"), QString("10"));
            QCOMPARE(request.query.queryItemValue("page"), QString("1"));
        }
        // Sorted because the test does not fix which of the two album requests goes first.
        filters.sort();
        QCOMPARE(filters, (QStringList{"JOINCOMPIL", "RELEASE"}));
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemAlbum_bugs>(&page, 3), tidalIndexRange(4));
        // One placeholder exactly: the section with no albums shows it, while the tracks and the
        // released albums must not.
        QTRY_COMPARE(page.findChildren<NoData_Widget *>().size(), 1);
        QTRY_VERIFY(bugsPageShows(&page, "No album information."));
        QTRY_COMPARE(bugsTrackList(&page)->count(), 5);
        QTRY_COMPARE(TestKit::pageTitleOf(&page), QString("Nine"));

        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        // The buttons are told apart by their place in findChildren(): 0 is the tracks, 1 the
        // released albums, 2 the joined ones. Another "View All" on the page, or a new order of
        // building, would shift these numbers.
        const auto viewAll = page.findChildren<tidal::PushBtn_withID *>();
        viewAll.at(2)->click(); // joined and compilations: none held
        QCOMPARE(moved.size(), 0);
        // click() emits directly, so the signal can be read without waiting. The data names the
        // filter "Release", the page's own option word, while the request to the service says
        // "RELEASE".
        viewAll.at(1)->click();
        QCOMPARE(moved.last().first().toJsonObject(),
                 (QJsonObject{{"artist_id", 9}, {"filterOpt", "Release"}, {"mainTitle", "Album"},
                              {"pageCode", "BUGS___ALBUM_ALL_VIEW___OF_ARTIST"}}));
        // The options handed on match the page's own track request above: "All" and "Popular"
        // here, filter All and sort POPULAR there. The full list thus opens with the same choice
        // the user saw in short.
        viewAll.at(0)->click();
        QCOMPARE(moved.last().first().toJsonObject(),
                 (QJsonObject{{"artist_id", 9}, {"filterOpt", "All"}, {"sortOpt", "Popular"}, {"mainTitle", "Song"},
                              {"pageCode", "BUGS___TRACK_ALL_VIEW___OF_ARTIST"}}));
    }

    // The counterpart of the album test for a page with several sections. Both album lists and the
    // tracks of artist 1 are delayed, so they arrive after those of artist 2.
    void artistReplyOfAnEarlierArtistAddsNothing()
    {
        FakeBugsLists::route(*fake, "artist/1/album", Lists::Album, 6, "A", 300);
        FakeBugsLists::route(*fake, "artist/1/track", Lists::Track, 5, "A", 300);
        FakeBugsLists::route(*fake, "artist/2/album", Lists::Album, 2, "B");
        FakeBugsLists::route(*fake, "artist/2/track", Lists::Track, 1, "B");
        bugs::ArtistItemData artist;
        artist.artist_nm = "named"; // no information asked
        bugs::BugsArtistDetail page;
        artist.artist_id = 1;
        page.setJsonObject_forData(bugs::ConvertData::getObjectJson_artistData(artist));
        page.setActivePage();
        // Two requests because the page asks for released and joined albums separately. Both must
        // be under way before the switch, so that each section has a late reply to refuse.
        QVERIFY(fake->waitFor("artist/1/album", 2));
        QVERIFY(fake->requests("artist/1").isEmpty());
        artist.artist_id = 2;
        page.setJsonObject_forData(bugs::ConvertData::getObjectJson_artistData(artist));
        page.setActivePage();
        // Long enough for the 300 ms replies to come in. If they were added, a section would hold
        // 2 + 6 = 8 tiles and the track list 1 + 5 = 6 rows. Both sections expect two albums
        // because the route does not look at the filter.
        QTest::qWait(700);
        QCOMPARE(tidalTileIndicesIn<bugs::ItemAlbum_bugs>(&page, 3), tidalIndexRange(2));
        QCOMPARE(tidalTileIndicesIn<bugs::ItemAlbum_bugs>(&page, 4), tidalIndexRange(2));
        QCOMPARE(bugsTrackList(&page)->count(), 1);
    }

    // 65 albums in pages of 30 arrive as 30, 30 and 5. Each turn of the wheel may fetch one more
    // page, so the tiles go from 30 to 60 to 65.
    void albumListPagesByWheel()
    {
        FakeBugsLists::route(*fake, "artist/5/album", Lists::Album, 65, "A");
        FakeBugsLists::route(*fake, "artist/6/album", Lists::Album, 3, "B");
        bugs::BugsAlbumListAll_ofArtist page;
        page.resize(1200, 800);
        page.show();
        // Artist 6 goes first so that the page already holds tiles when artist 5 comes. A correct
        // change clears those 3 and starts again at page 1, giving 30 tiles and not 33.
        page.setJsonObject_forData({{"artist_id", 6}, {"filterOpt", "Release"}, {"mainTitle", "B albums"}});
        page.setActivePage();
        QTRY_COMPARE(page.findChildren<bugs::ItemAlbum_bugs *>().size(), 3);
        page.setJsonObject_forData({{"artist_id", 5}, {"filterOpt", "Release"}, {"mainTitle", "A albums"}});
        page.setActivePage();
        QCOMPARE(TestKit::pageTitleOf(&page), QString("A albums"));
        QTRY_COMPARE(page.findChildren<bugs::ItemAlbum_bugs *>().size(), 30);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.findChildren<bugs::ItemAlbum_bugs *>().size(), 60);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.findChildren<bugs::ItemAlbum_bugs *>().size(), 65);
        // Everything is loaded by now, so this turn must ask for nothing. A wrong fourth request
        // would show up as "4/30" in the list of pages below.
        TestKit::wheel(&page, -120);
        QTest::qWait(200);
        QStringList pages;
        for (const FakeHttpServer::Request &request : fake->requests("artist/5/album"))
            pages << request.query.queryItemValue("page") + "/" + request.query.queryItemValue("size");
        QCOMPARE(pages, (QStringList{"1/30", "2/30", "3/30"}));
    }

    // Four option words lead to two values in the request: JoinCompil gives JOINCOMPIL, and the
    // other three rows expect RELEASE.
    void albumListFilter_data()
    {
        QTest::addColumn<QString>("filterOpt");
        QTest::addColumn<QString>("sent");
        QTest::newRow("JoinCompil") << "JoinCompil" << "JOINCOMPIL";
        QTest::newRow("Release") << "Release" << "RELEASE";
        QTest::newRow("Join") << "Join" << "RELEASE";
        QTest::newRow("Compil") << "Compil" << "RELEASE";
    }
    void albumListFilter()
    {
        QFETCH(QString, filterOpt);
        QFETCH(QString, sent);
        FakeBugsLists::route(*fake, "artist/5/album", Lists::Album, 1, "A");
        // The page is not shown here. setActivePage() alone starts the request, so the query can
        // be checked without any layout.
        bugs::BugsAlbumListAll_ofArtist page;
        page.setJsonObject_forData({{"artist_id", 5}, {"filterOpt", filterOpt}, {"mainTitle", "t"}});
        page.setActivePage();
        QVERIFY(fake->waitFor("artist/5/album"));
        QCOMPARE(FakeBugsLists::lastQuery(*fake, "artist/5/album", "filter"), sent);
    }

    void pdAlbumFromItsIdTwiceAndTags()
    {
        QJsonObject info = FakeBugs::pdAlbum(4, "Four");
        info.insert("tags", QJsonArray{QJsonObject{{"tag_id", 11}, {"tag_nm", "Calm"}},
                                       QJsonObject{{"tag_id", 12}, {"tag_nm", "Rain"}}});
        fake->route("musicpd/album/4", FakeBugs::Reply::json(FakeBugs::resultReply(info)));
        fake->route("musicpd/album/4/track", FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(6))));
        fake->route("musicpd/album/4/like", FakeBugs::Reply::json(FakeBugs::resultReply({{"likes_yn", true}})));
        bugs::BugsPDAlbumDetail page;
        page.show();
        page.setJsonObject_forData(bugsIdOnly("es_album_id", 4));
        page.setActivePage();
        QCOMPARE(TestKit::pageTitleOf(&page), QString());
        QVERIFY(fake->waitFor("musicpd/album/4/track"));
        QVERIFY(fake->waitFor("musicpd/album/4"));
        const FakeHttpServer::Request tracks = fake->last("musicpd/album/4/track");
        // device_id is the one query item. There is no page or size, in keeping with a track list
        // that comes whole.
        QCOMPARE(tracks.query.queryItems().size(), 1);
        QVERIFY(tracks.query.hasQueryItem("device_id"));
        QTRY_COMPARE(TestKit::pageTitleOf(&page), QString("Four"));
        QTRY_COMPARE(bugsTrackList(&page)->count(), 6);

        page.setJsonObject_forData(bugsIdOnly("es_album_id", 4));
        page.setActivePage();
        QTest::qWait(200);
        QCOMPARE(fake->requests("musicpd/album/4/track").size(), 1);

        bugsToggleHeaderLike<bugs::PDAlbumImageDetailInfo>(&page);
        QVERIFY(fake->waitFor("musicpd/album/4/like"));
        bugsToggleHeaderLike<bugs::PDAlbumImageDetailInfo>(&page);
        QVERIFY(fake->waitFor("musicpd/album/4/like", 2));
        QCOMPARE(fake->requests("musicpd/album/4/like").at(0).method, QByteArray("POST"));
        QCOMPARE(fake->requests("musicpd/album/4/like").at(1).method, QByteArray("DELETE"));

        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        // The signal carries the zero-based place of the tag, not its id: 1 means the second tag,
        // "Rain" with id 12. The id goes on as the text "12" and the tag's name becomes the title
        // of the list that opens. Place 2 is past the end of the two tags and must not open a
        // page.
        emit page.findChild<bugs::PDAlbumImageDetailInfo *>()->signal_tagBtnClicked(1);
        emit page.findChild<bugs::PDAlbumImageDetailInfo *>()->signal_tagBtnClicked(2); // no such tag
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toJsonObject(),
                 (QJsonObject{{"sortOpt", "Recent"}, {"tag_ids", "12"}, {"mainTitle", "Rain"},
                              {"pageCode", "BUGS___PD_ALBUM_ALL_VIEW"}}));
    }

    void pdAlbumWithATitleAsksOnlyItsTracks()
    {
        fake->route("musicpd/album/5/track", FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(2))));
        bugs::PD_AlbumItemData pdAlbum;
        pdAlbum.es_album_id = 5;
        pdAlbum.title = "Five";
        bugs::BugsPDAlbumDetail page;
        page.setJsonObject_forData(bugs::ConvertData::getObjectJson_pdAlbumData(pdAlbum));
        page.setActivePage();
        QVERIFY(fake->waitFor("musicpd/album/5/track"));
        // A short wait so that an unwanted request for the album's information would have time to
        // show before the check that there is none.
        QTest::qWait(100);
        QVERIFY(fake->requests("musicpd/album/5").isEmpty());
        QCOMPARE(TestKit::pageTitleOf(&page), QString("Five"));
    }

    // A logout takes the title with the body; a new login shows one title,
    // not one more.
    void detailTitleOncePerLogin_data()
    {
        // The column holds factories and not pages, because QtTest fills the table before it runs
        // init(). A page made here would exist before the fixture is started and the user logged
        // in.
        QTest::addColumn<BugsPageFactory>("make");
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("title");
        QTest::newRow("album") << BugsPageFactory([] { return new bugs::BugsAlbumDetail; })
                               << QJsonObject{{"album_id", 7}, {"title", "Seven"}} << "Seven";
        QTest::newRow("PD album") << BugsPageFactory([] { return new bugs::BugsPDAlbumDetail; })
                                  << QJsonObject{{"es_album_id", 4}, {"title", "Four"}} << "Four";
        QTest::newRow("artist") << BugsPageFactory([] { return new bugs::BugsArtistDetail; })
                                << QJsonObject{{"artist_id", 9}, {"artist_nm", "Nine"}} << "Nine";
    }
    void detailTitleOncePerLogin()
    {
        QFETCH(BugsPageFactory, make);
        QFETCH(QJsonObject, data);
        QFETCH(QString, title);
        // Owned by a smart pointer because a failing QCOMPARE returns from the function at once,
        // and the page must be destroyed then too.
        std::unique_ptr<bugs::AbstractBugsSubWidget> page(make());
        page->show();
        for (int login = 1; login <= 2; ++login) {
            page->setJsonObject_forData(data);
            page->setActivePage();
            // Checked without waiting: the title is in the record, so it must stand there as soon
            // as the page is active. Two labels with the same text would also fail, as the list
            // must have exactly one entry.
            QCOMPARE(bugsTitleTexts(page.get()), QStringList{title});
            page->slot_clickBtnLogout();
            QTRY_VERIFY(bugsPageShows(page.get(), "Log in"));
            QCOMPARE(bugsTitleTexts(page.get()), QStringList());
            // Logs in for the second round, where the page gets its record again. If the title
            // from the first round had survived, or were built twice, that round would find more
            // than one.
            BugsFixture::logIn();
        }
    }

    // Entries of a PD album that hold no track give no row, and neither the
    // header's "Play all" nor the album's own play queues them.
    void pdAlbumShowsAndPlaysOnlyTracks()
    {
        QJsonArray entries = FakeBugs::tracks(3);
        // The five entries are now track 1, the PD album, track 2, track 3 and the object without
        // an id. One stray entry in the middle and one at the end show that a skipped entry
        // neither ends the list nor leaves a gap.
        entries.insert(1, FakeBugs::pdAlbum(40, "Not a track"));
        entries.append(QJsonObject{{"title", "no id"}});
        fake->route("musicpd/album/4/track", FakeBugs::Reply::json(FakeBugs::listReply(entries)));
        bugs::BugsPDAlbumDetail page;
        page.show();
        page.setJsonObject_forData(QJsonObject{{"es_album_id", 4}, {"title", "Four"}});
        page.setActivePage();
        QTRY_COMPARE(bugsTrackList(&page)->count(), 3);
        QCOMPARE(bugsTrackList(&page)->height(), 3 * 70);
        // Each row keeps its track as JSON under Qt::UserRole. The ids 1, 2, 3 prove that the
        // second row is track 2 and did not keep the place of the entry skipped before it.
        QList<int> ids;
        for (int row = 0; row < 3; ++row)
            ids << bugsTrackList(&page)->item(row)->data(Qt::UserRole).toJsonObject().value("track_id").toInt();
        QCOMPARE(ids, (QList<int>{1, 2, 3}));

        const QJsonArray tracks = FakeBugs::tracks(3);
        emit page.findChild<bugs::PDAlbumImageDetailInfo *>()->signal_clicked(AbstractImageDetailInfo::PlayAll);
        QVERIFY(fixture.device().waitFor("bugs_set_queue"));
        QCOMPARE(fixture.device().last("bugs_set_queue").json().value("tracks").toArray(), tracks);
        // A row's "more" plays from that row: the third row is the third track.
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Play_RightNow, 2, 2);
        // The expected count rises with each play, 1, 2, then 3. Without it last() could still
        // return the previous command and the check would look at the wrong queue.
        QVERIFY(fixture.device().waitFor("bugs_set_queue", 2));
        QCOMPARE(fixture.device().last("bugs_set_queue").json().value("tracks").toArray().first(), tracks.at(2));
        // The header's "more": the album fetched anew and played.
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Play_RightNow, 0, 1);
        QVERIFY(fixture.device().waitFor("bugs_set_queue", 3));
        QCOMPARE(fixture.device().last("bugs_set_queue").json().value("tracks").toArray(), tracks);
    }

private:
    BugsFixture fixture;
    // Points at the fake that belongs to the fixture and is set again by each init(), so nothing
    // here deletes it.
    FakeBugs *fake = nullptr;
};

// The class is defined in a source file, so its moc output has to be included below for Q_OBJECT
// to link.
LIRK_TEST(TestBugsDetails)
#include "tst_bugsdetails.moc"
