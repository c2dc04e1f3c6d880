// The Qobuz playlist page against the fake Qobuz: tracks paged by 99 as
// the list is wheeled down, a playlist without a count asked whole, one
// load per playlist, the subscription mark, a failed page that lets the
// next visit load again, and the menu of an own playlist.
#include "fakeqobuzcatalogue.h"
#include "moremenuspy.h"
#include "qobuzfixture.h"
#include "testregistry.h"

#include "qobuz/convertdata.h"
#include "qobuz/qobuzplaylistdetail.h"
#include "widget/optmoretypes.h"
#include "widget/playlistimagedetailinfo_forqobuz.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The using-declaration makes the wheel handler public here, so a test can ask for the next page
// directly without building a wheel event.
class PlaylistDetailProbe : public qobuz::QobuzPlaylistDetail {
public:
    using qobuz::QobuzPlaylistDetail::proc_wheelEvent_down;
};

// Builds the record the page is opened with by way of ConvertData, so it has the converter's own
// keys. The track count steers the paging, and p_flagOwn decides which menu the page offers.
QJsonObject playlistDetailRecord(const QString &p_id, int p_tracks, bool p_flagOwn = false)
{
    qobuz::PlaylistItemData playlist;
    playlist.id = p_id;
    playlist.title = "Playlist " + p_id;
    playlist.numberOfTracks = p_tracks;
    playlist.flagCreatedByUser = p_flagOwn;
    return qobuz::ConvertData::getObjectJson_playlistData(playlist);
}

// Gives one "limit/offset" entry for each playlist request, in order of arrival. A parameter that
// was not sent leaves its side empty: "99/" has no offset, and "/" has neither.
QStringList playlistPaging(FakeQobuz &p_fake)
{
    QStringList out;
    for (const FakeHttpServer::Request &request : p_fake.requests("/playlist/get"))
        out << request.query.queryItemValue("limit") + "/" + request.query.queryItemValue("offset");
    return out;
}

} // namespace

// A visit is setJsonObject_forData followed by setActivePage, after which replies from the fake
// Qobuz fill the list. The tests watch the number of rows and compare it with the requests that
// were recorded.
class TestQobuzPlaylistDetail : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.startLoggedIn());
        page = std::make_unique<PlaylistDetailProbe>();
        // The list belongs to the page, so it is looked up again for each new page and must not be
        // used once cleanup has reset it.
        rows = page->findChild<QListWidget *>();
    }
    void cleanup()
    {
        page.reset();
        fixture.stop();
    }

    void tracksComeInPagesOf99()
    {
        // The fake's total and the count in the record are both 250, so the page and the replies
        // agree on where the list ends.
        FakeQobuzCatalogue::setTotal("/playlist/get", 250);
        page->setJsonObject_forData(playlistDetailRecord("31", 250));
        page->setActivePage();
        QTRY_COMPARE(rows->count(), 99);
        page->proc_wheelEvent_down();
        page->proc_wheelEvent_down(); // one request at a time
        QTRY_COMPARE(rows->count(), 198);
        page->proc_wheelEvent_down();
        QTRY_COMPARE(rows->count(), 250);
        // All 250 rows are in, so this wheel must ask for nothing; the wait gives a stray request
        // time to show.
        page->proc_wheelEvent_down();
        QTest::qWait(150);
        // The last request asks for just the remainder, 250 - 198 = 52, and the doubled wheel left
        // no second entry for offset 99.
        QCOMPARE(playlistPaging(fixture.qobuz()), (QStringList{"99/", "99/99", "52/198"}));
        // The list is as tall as all its rows together, at 70 pixels a row.
        QCOMPARE(rows->height(), 250 * 70);
        const QUrlQuery first = fixture.qobuz().requests("/playlist/get").first().query;
        QCOMPARE(first.queryItemValue("playlist_id"), QString("31"));
        QCOMPARE(first.queryItemValue("extra"), QString("tracks"));
    }

    void aPlaylistWithoutCountIsAskedWhole()
    {
        page->setJsonObject_forData(playlistDetailRecord("31", 0));
        page->setActivePage();
        QTRY_COMPARE(rows->count(), 12);
        QCOMPARE(playlistPaging(fixture.qobuz()), QStringList{"/"});
        // queryItemValue gives an empty text both for a missing and for an empty parameter, so
        // these two checks prove that the parameters are absent.
        QVERIFY(!fixture.qobuz().requests("/playlist/get").first().query.hasQueryItem("limit"));
        QVERIFY(!fixture.qobuz().requests("/playlist/get").first().query.hasQueryItem("offset"));
    }

    void theSamePlaylistTwiceLoadsOnce()
    {
        FakeQobuzCatalogue::setFavorite("playlist", "31", true);
        page->setJsonObject_forData(playlistDetailRecord("31", 12));
        page->setActivePage();
        QTRY_COMPARE(rows->count(), 12);
        auto *header = page->findChild<PlaylistImageDetailInfo_forQobuz *>();
        // The mark comes from its own request to /playlist/subscribe, so it may arrive after the
        // rows and is waited for separately.
        QTRY_VERIFY(header->isFavorite());
        page->setJsonObject_forData(playlistDetailRecord("31", 12));
        page->setActivePage();
        QTest::qWait(150);
        // The second visit has had 150 ms to ask again. One request on each path shows that
        // neither the tracks nor the mark were fetched twice.
        QCOMPARE(fixture.qobuz().requests("/playlist/get").size(), 1);
        QCOMPARE(fixture.qobuz().requests("/playlist/subscribe").size(), 1);
        QCOMPARE(rows->count(), 12);
    }

    void aFailedPageLoadsAgainOnTheNextVisit()
    {
        FakeQobuzCatalogue::setStatus(fixture.qobuz(), "/playlist/get", 500);
        page->setJsonObject_forData(playlistDetailRecord("31", 12));
        page->setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/playlist/get"));
        // waitFor tells that the request has arrived, not that its answer was handled, so the page
        // gets time to take in the 500.
        QTest::qWait(150);
        QCOMPARE(rows->count(), 0);
        // Wheeling after the failure does not retry; a new visit does.
        page->proc_wheelEvent_down();
        QTest::qWait(100);
        QCOMPARE(fixture.qobuz().requests("/playlist/get").size(), 1);

        // Puts the normal answers back in place of the 500. The requests recorded so far are kept,
        // which is why the count below is 2.
        FakeQobuzCatalogue::install(fixture.qobuz(), QobuzFixture::userId);
        page->setJsonObject_forData(playlistDetailRecord("31", 12));
        page->setActivePage();
        QTRY_COMPARE(rows->count(), 12);
        QCOMPARE(fixture.qobuz().requests("/playlist/get").size(), 2);
    }

    void anOwnPlaylistsMenuOffersEdit()
    {
        page->setJsonObject_forData(playlistDetailRecord("31", 12, true));
        page->setActivePage();
        // The spy must exist before the header's signal is emitted, since the menu is checked
        // straight after it.
        MoreMenuSpy menu;
        emit page->findChild<PlaylistImageDetailInfo_forQobuz *>()->signal_clicked(
            AbstractImageDetailInfo_forQobuz::More);
        QCOMPARE(menu.mode, OptMoreTypes::Qobuz_Playlist_Created);
        QCOMPARE(menu.section, 1);
        QSignalSpy moved(page.get(), &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        // Stands in for the user's choice by calling the slot with the section the menu was opened
        // with.
        page->slot_optMorePopup_menuClicked(OptMoreTypes::Edit, 0, menu.section);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toJsonObject().value("pageCode").toString(),
                 QString("Q_MY_COLLECTION_PLAYLIST_EDIT"));
        QCOMPARE(moved.first().first().toJsonObject().value("id").toString(), QString("31"));
    }

    // A then B: A's late page of tracks adds nothing to B.
    void tracksOfAnEarlierPlaylistAreDropped()
    {
        // The delay keeps the first playlist's answer under way while the page is switched to the
        // second.
        FakeQobuzCatalogue::setDelay("/playlist/get", 400);
        page->setJsonObject_forData(playlistDetailRecord("31", 12));
        page->setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/playlist/get"));
        page->setJsonObject_forData(playlistDetailRecord("32", 12));
        page->setActivePage();
        QTRY_COMPARE(rows->count(), 12);
        // Leaves time for a late answer after the first 12 rows; 24 rows would mean that both
        // playlists had been added.
        QTest::qWait(300);
        QCOMPARE(rows->count(), 12);
    }

private:
    QobuzFixture fixture;
    std::unique_ptr<PlaylistDetailProbe> page;
    QListWidget *rows = nullptr;
};

LIRK_TEST(TestQobuzPlaylistDetail)
#include "tst_qobuzplaylistdetail.moc"
