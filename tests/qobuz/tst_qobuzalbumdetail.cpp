// The Qobuz album page against the fake Qobuz and the fake device: what a
// load asks for and in which order, the track rows, the favourite mark
// following Qobuz's answers, the header's buttons and its menu, and replies
// of an album opened before dropped.
#include "fakedeviceplaystate.h"
#include "fakedeviceqobuz.h"
#include "fakeqobuzcatalogue.h"
#include "moremenuspy.h"
#include "qobuzfixture.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "qobuz/convertdata.h"
#include "qobuz/qobuzalbumdetail.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/optmoretypes.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives a Qobuz album page from the outside and checks both what it shows and what it sends. The
// tests hand the page an album record with setJsonObject_forData and then call setActivePage,
// after which the replies arrive asynchronously, so results are awaited with QTRY macros or
// waitFor. A record with an id alone makes the page fetch the album's header data from /albums,
// while one with a title spares that request. The header and rows pointers belong to the page of
// the running test and are looked up again in init.
QJsonObject albumDetailRecord(const QString &p_id, const QString &p_title = QString())
{
    qobuz::AlbumItemData album;
    album.id = p_id;
    album.title = p_title;
    return qobuz::ConvertData::getObjectJson_albumData(album);
}

// The paths of the requests the fake got.
QStringList albumDetailPaths(FakeQobuz &p_fake)
{
    QStringList paths;
    // FakeQobuz::path of an empty string is the prefix shared by the service's paths; cutting its
    // length leaves the short form the tests compare, such as "/album/get".
    for (const FakeHttpServer::Request &request : p_fake.server().requests())
        paths << request.path.mid(FakeQobuz::path(QString()).size());
    return paths;
}

} // namespace

class TestQobuzAlbumDetail : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        // The 12 rows and 12 queued tracks checked below go with this last argument, so change
        // them together.
        FakeQobuzCatalogue::install(fixture.qobuz(), QobuzFixture::userId, 12);
        fixture.login();
        page = std::make_unique<qobuz::QobuzAlbumDetail>();
        header = page->findChild<AlbumImageDetailInfo *>();
        rows = page->findChild<QListWidget *>();
    }
    void cleanup()
    {
        // The page goes while the servers still run, so none of its requests outlives them. After
        // this, header and rows are invalid until the next init.
        page.reset();
        fixture.stop();
    }

    void anAlbumWithoutTitleIsAskedForFirst()
    {
        const QString id = FakeQobuzCatalogue::albumId(4);
        // Set before the page loads, so that the very first status answer already carries the
        // mark.
        FakeQobuzCatalogue::setFavorite("album", id, true);
        page->setJsonObject_forData(albumDetailRecord(id));
        page->setActivePage();
        QTRY_COMPARE(rows->count(), 12);
        // Sent in this order; parallel connections may bring them in another.
        QStringList paths = albumDetailPaths(fixture.qobuz());
        // Sorting makes the comparison independent of arrival: "/album/get" comes before
        // "/albums/..." because '/' sorts before 's'.
        paths.sort();
        QCOMPARE(paths, (QStringList{"/album/get", "/albums/" + id, "/favorite/status"}));
        const QUrlQuery status = fixture.qobuz().requests("/favorite/status").first().query;
        QCOMPARE(status.queryItemValue("item_id"), id);
        QCOMPARE(status.queryItemValue("type"), QString("album"));
        QCOMPARE(fixture.qobuz().requests("/album/get").first().query.queryItemValue("album_id"), id);
        // The list is as tall as all its rows, 12 times 70 pixels, so it never needs to scroll by
        // itself.
        QCOMPARE(rows->height(), 840);
        QTRY_COMPARE(TestKit::pageTitleOf(page.get()), QString("Album 4"));
        QTRY_VERIFY(header->isFavorite());

        // The same album again: only its mark is asked again.
        page->setJsonObject_forData(albumDetailRecord(id));
        page->setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/favorite/status", 2));
        // The counts below prove that nothing more was sent, so a wrong reload needs time to reach
        // the fake first.
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests("/album/get").size(), 1);
        QCOMPARE(fixture.qobuz().requests("/albums/" + id).size(), 1);
        QCOMPARE(rows->count(), 12);
    }

    void anAlbumWithItsTitleIsShownAtOnce()
    {
        const QString id = FakeQobuzCatalogue::albumId(6);
        page->setJsonObject_forData(albumDetailRecord(id, "Known title"));
        page->setActivePage();
        // Compared without waiting: the title from the record has to be on the page when
        // setActivePage returns.
        QCOMPARE(TestKit::pageTitleOf(page.get()), QString("Known title"));
        QTRY_COMPARE(rows->count(), 12);
        // Looked at only after the rows are in, when the load has had time to send a header
        // request if it wanted one.
        QVERIFY(fixture.qobuz().requests("/albums/" + id).isEmpty());
    }

    void aStatusWithoutStatusClearsTheMark()
    {
        const QString id = FakeQobuzCatalogue::albumId(4);
        FakeQobuzCatalogue::setFavorite("album", id, true);
        page->setJsonObject_forData(albumDetailRecord(id, "Album 4"));
        page->setActivePage();
        QTRY_VERIFY(header->isFavorite());
        // The first load has set the mark; from here the answer is a valid but empty object.
        // Reopening the same album asks for the status again, which is what brings this answer to
        // the page.
        fixture.qobuz().server().route(FakeQobuz::path("/favorite/status"), FakeHttpServer::Reply::json(QJsonObject()));
        page->setJsonObject_forData(albumDetailRecord(id, "Album 4"));
        page->setActivePage();
        QTRY_VERIFY(!header->isFavorite());
    }

    // The mark follows Qobuz: a toggle it accepted shows its answer, one it
    // refused keeps the mark and says so.
    void theFavouriteButtonFollowsQobuz_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 200;
        QTest::newRow("refused") << 500;
    }
    void theFavouriteButtonFollowsQobuz()
    {
        QFETCH(int, status);
        const QString id = FakeQobuzCatalogue::albumId(4);
        page->show();
        page->setJsonObject_forData(albumDetailRecord(id, "Album 4"));
        page->setActivePage();
        // The first status answer must be dealt with before the click. If it came after the
        // toggle, it could overwrite the mark that the rest of the test checks.
        QVERIFY(fixture.qobuz().waitFor("/favorite/status"));
        QTest::qWait(100);
        QVERIFY(!header->isFavorite());
        if (status != 200)
            FakeQobuzCatalogue::setStatus(fixture.qobuz(), "/favorite/toggle", status);
        header->findChild<QPushButton *>("btn_fav_toAdd")->click();
        QVERIFY(fixture.qobuz().waitFor("/favorite/toggle"));
        if (status == 200) {
            QTRY_VERIFY(header->isFavorite());
        } else {
            // The toast shows that the refusal has been handled. Checking the mark before it would
            // pass merely because no answer had come yet.
            QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{"The favourite could not be changed."});
            QVERIFY(!header->isFavorite());
        }
    }

    void playAllHandsTheWholeAlbum()
    {
        page->setJsonObject_forData(albumDetailRecord(FakeQobuzCatalogue::albumId(4), "Album 4"));
        page->setActivePage();
        // Play all hands over the tracks the page has loaded, so the signal must wait for them.
        QTRY_COMPARE(rows->count(), 12);
        emit header->signal_clicked(AbstractImageDetailInfo::PlayAll);
        QVERIFY(fixture.device().waitFor("qobuz_set_queue"));
        const QJsonObject body = fixture.device().last("qobuz_set_queue").json();
        QCOMPARE(body.value("tracks").toArray().size(), 12);
        QCOMPARE(body.value("tracks").toArray().first().toObject().value("id").toInt(), 1);
        // The album's tracks name no artist of their own: the device plays
        // them with the album's artist and cover, as the page shows them.
        const QJsonObject playing = nowPlaying(fixture.device());
        QCOMPARE(playing.value("playType").toString(), QString("QOBUZ"));
        QCOMPARE(playing.value("artistName").toString(), QString("Album artist"));
        // Only the end of the address is compared, which keeps the server part out of the check.
        QVERIFY2(playing.value("thumbnail").toArray().at(0).toString().endsWith("album1-thumb.png"),
                 qPrintable(playing.value("thumbnail").toArray().at(0).toString()));
    }

    void theHeaderMenuHasNoFavourites()
    {
        page->setJsonObject_forData(albumDetailRecord(FakeQobuzCatalogue::albumId(4), "Album 4"));
        page->setActivePage();
        // The spy has to exist before the signal is emitted, since its fields are read straight
        // afterwards without waiting.
        MoreMenuSpy menu;
        emit header->signal_clicked(AbstractImageDetailInfo::More);
        QCOMPARE(menu.mode, OptMoreTypes::Qobuz_Album);
        QCOMPARE(menu.section, 2);
        QVERIFY(menu.flagNoFavorite);
    }

    // Opened with its id alone: the header's menu shows the album the
    // page shows, and leads to its artist.
    void theHeaderMenuShowsTheAlbumAndLeadsToItsArtist()
    {
        const QString id = FakeQobuzCatalogue::albumId(4);
        page->setJsonObject_forData(albumDetailRecord(id));
        page->setActivePage();
        // The record held no title, so the menu can show one only after the header reply has
        // arrived.
        QTRY_COMPARE(TestKit::pageTitleOf(page.get()), QString("Album 4"));
        OptMoreTypes::HeaderData shown;
        OptMoreTypes::ClickHandler choose;
        int section = -1;
        // The replacement opener keeps what the page passes to the menu, including the click
        // handler, so that the test can make a choice without a real popup.
        OptMoreTypes::setPopupOpener([&](QWidget *, OptMoreTypes::PopupMenuMode, OptMoreTypes::HeaderData p_header,
                                         int, int p_section, bool, OptMoreTypes::ClickHandler p_onClicked) {
            shown = p_header;
            section = p_section;
            choose = p_onClicked;
        });
        emit header->signal_clicked(AbstractImageDetailInfo::More);
        // The opener writes to local variables by reference and is shared by the whole program. It
        // is removed before the first check, because a failing QVERIFY or QCOMPARE returns from
        // the test at once.
        OptMoreTypes::setPopupOpener(nullptr);
        QVERIFY(choose);
        QCOMPARE(shown.main_title, QString("Album 4"));
        QCOMPARE(shown.sub_title, QString("Album artist"));
        QCOMPARE(shown.data_pk, id);

        QSignalSpy moves(page.get(), &qobuz::QobuzAlbumDetail::signal_clickedMovePage);
        // The section is passed back just as the page gave it, as a real menu choice would do.
        choose(OptMoreTypes::Go_Artist, 0, section);
        QCOMPARE(moves.size(), 1);
        const QJsonObject move = moves.first().first().toJsonObject();
        QCOMPARE(move.value("pageCode").toString(), QString("Q_ARTIST_DETAIL"));
        // The record named no artist, so this id can only come from the album's reply.
        QCOMPARE(move.value("id").toInt(), 504);
    }

    // A then B: A's late tracks and header never reach B.
    void repliesOfAnEarlierAlbumAreDropped()
    {
        // Slow replies keep the first album's answers pending while the second album is opened.
        FakeQobuzCatalogue::setDelay("/album/get", 400);
        FakeQobuzCatalogue::setDelay("/albums", 400);
        const QString first = FakeQobuzCatalogue::albumId(4);
        const QString second = FakeQobuzCatalogue::albumId(8);
        page->setJsonObject_forData(albumDetailRecord(first));
        page->setActivePage();
        // The first request must have reached the fake before the album changes, or there would be
        // no late reply to drop.
        QVERIFY(fixture.qobuz().waitFor("/album/get"));
        page->setJsonObject_forData(albumDetailRecord(second));
        page->setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/album/get", 2));
        QTRY_COMPARE(rows->count(), 12);
        // Leaves time for the first album's delayed replies to arrive. Tracks wrongly added would
        // give 24 rows instead of 12, and tracks wrongly replaced would show in the album_id of
        // the rows.
        QTest::qWait(300);
        QCOMPARE(rows->count(), 12);
        for (int i = 0; i < rows->count(); ++i)
            QCOMPARE(rows->item(i)->data(Qt::UserRole).toJsonObject().value("album_id").toString(), second);
        QCOMPARE(TestKit::pageTitleOf(page.get()), QString("Album 8"));
    }

private:
    // Declared before the page and therefore destroyed after it, which keeps the order of cleanup
    // even if the members go by themselves.
    QobuzFixture fixture;
    std::unique_ptr<qobuz::QobuzAlbumDetail> page;
    AlbumImageDetailInfo *header = nullptr;
    QListWidget *rows = nullptr;
};

LIRK_TEST(TestQobuzAlbumDetail)
#include "tst_qobuzalbumdetail.moc"
