// The TIDAL album page as the section router drives it (data, then
// activation), against the fake TIDAL and the fake device: what it asks for
// on a new and on the same album, its rows and their height, a track reply
// of an album no longer shown, playing from the header and the rows, and
// the header menu's way to the album's artist.
#include "testregistry.h"
#include "tidalfixture.h"

#include "tidal/tidalalbumdetail.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"

#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using FT = FakeTidal;

namespace {

// Builds tracks with consecutive ids, so 81 and 2 give 81 and 82. The ids then tell which album a
// row came from and in which order the tracks were queued.
QJsonArray albumTracksOf(int p_firstId, int p_count)
{
    QJsonArray tracks;
    for (int i = 0; i < p_count; ++i)
        tracks.append(FT::track(p_firstId + i));
    return tracks;
}

// Keeps the order of the queue. A body without the array gives an empty list, which then fails the
// comparison in the test.
QList<int> albumQueuedIds(const QJsonObject &p_body)
{
    QList<int> ids;
    for (const QJsonValue &item : p_body.value("tidalModeItem").toArray())
        ids.append(item.toObject().value("id").toInt());
    return ids;
}

// Each row keeps its track's JSON under Qt::UserRole. item() is null beyond the last row, so tests
// wait for the row count before calling this.
int albumRowId(QListWidget *p_list, int p_row)
{
    return p_list->item(p_row)->data(Qt::UserRole).toJsonObject().value("id").toInt();
}

} // namespace

// The fixture starts and stops around each test. The pages are locals of the tests, so they are
// gone before cleanup() stops the servers they talk to.
class TestTidalAlbumDetail : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        // Fetched again after every start, before any test uses the pointers.
        fake = &fixture.tidal();
        device = &fixture.device();
        // The favourites reply gives album ids as strings, while the albums themselves have
        // numbers. The first test sees the header marked as favourite only if the page matches
        // "17" with 17.
        fake->route(FT::Api2, "/users/7/favorites/ids", FT::Reply::json(QJsonObject{{"ALBUM", QJsonArray{"17"}}}));
    }
    void cleanup() { fixture.stop(); }

    void opensWithItsRequestsAndOnlyRefreshesTheSameAlbum()
    {
        fake->route(FT::Api2, "/albums/17", FT::Reply::json(QJsonObject{{"id", 17}, {"title", "Seventeen"}}));
        const QJsonArray tracks = albumTracksOf(1, 10);
        fake->route(FT::Api2, "/albums/17/tracks", FT::Reply::json(FT::listReply(tracks, 0, 10, 10)));
        tidal::TidalAlbumDetail page;
        // With the id alone the page has to ask for the album itself as well as for its tracks.
        page.setJsonObject_forData(QJsonObject{{"id", 17}});
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        auto *header = page.findChild<AlbumImageDetailInfo *>();
        QTRY_COMPARE(list->count(), 10);
        // The list is as high as its rows: 10 rows of 70. Two rows give 140 in the next test.
        QCOMPARE(list->height(), 700);
        QCOMPARE(albumRowId(list, 9), 10);
        // The favourite ids come in a reply of their own, possibly after the tracks, so this has
        // to wait too.
        QTRY_VERIFY(header->isFavorite());
        QVERIFY(fake->waitFor(FT::Api2, "/albums/17"));
        QCOMPARE(fake->requests(FT::Api2, "/users/7/favorites/ids").size(), 1);

        page.setJsonObject_forData(QJsonObject{{"id", 17}, {"title", "Seventeen"}});
        page.setActivePage();
        // The second favourites request shows that the page did react to the same album; the
        // counts below then show that it asked for nothing else again.
        QVERIFY(fake->waitFor(FT::Api2, "/users/7/favorites/ids", 2));
        // Time for an unwanted repeat to arrive before the counts are read.
        QTest::qWait(200);
        QCOMPARE(fake->requests(FT::Api2, "/albums/17").size(), 1);
        QCOMPARE(fake->requests(FT::Api2, "/albums/17/tracks").size(), 1);
        QCOMPARE(list->count(), 10);
    }

    // The tracks of album 17 come after album 18 was opened: only 18's show.
    void aReplyForTheAlbumBeforeIsDropped()
    {
        FT::Reply late = FT::Reply::json(FT::listReply(albumTracksOf(1, 3), 0, 3, 3));
        // Long enough for album 18 to be opened and filled first.
        late.delayMs = 400;
        fake->route(FT::Api2, "/albums/17/tracks", late);
        fake->route(FT::Api2, "/albums/18/tracks", FT::Reply::json(FT::listReply(albumTracksOf(81, 2), 0, 2, 2)));
        tidal::TidalAlbumDetail page;
        page.setJsonObject_forData(QJsonObject{{"id", 17}, {"title", "Seventeen"}});
        page.setActivePage();
        // Only once this request is in is the late reply really on its way when the album changes.
        QVERIFY(fake->waitFor(FT::Api2, "/albums/17/tracks"));
        page.setJsonObject_forData(QJsonObject{{"id", 18}, {"title", "Eighteen"}});
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 2);
        // Longer than the delay of 400, so the reply for album 17 has come in by the time the rows
        // are checked again.
        QTest::qWait(600);
        QCOMPARE(list->count(), 2);
        // The first id shows whose rows these are.
        QCOMPARE(albumRowId(list, 0), 81);
        QCOMPARE(list->height(), 140);
    }

    void playAllAndARowClick()
    {
        fake->route(FT::Api2, "/albums/17/tracks", FT::Reply::json(FT::listReply(albumTracksOf(1, 4), 0, 4, 4)));
        tidal::TidalAlbumDetail page;
        page.setJsonObject_forData(QJsonObject{{"id", 17}, {"title", "Seventeen"}});
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 4);

        // Emits the header's signal directly, in place of a click on its button.
        emit page.findChild<AlbumImageDetailInfo *>()->signal_clicked(AbstractImageDetailInfo::PlayAll);
        QVERIFY(device->waitFor("tidalPlay_set_queue"));
        QJsonObject body = device->last("tidalPlay_set_queue").json();
        QCOMPARE(body.value("playType").toInt(), 15);
        QCOMPARE(body.value("shuffle").toInt(), 0);
        QCOMPARE(albumQueuedIds(body), (QList<int>{1, 2, 3, 4}));

        auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(list->itemDelegate());
        QCOMPARE(delegate->getSection(), 1);
        // Rows count from 0, so 2 is the third track. The queue starts there and wraps around: 3,
        // 4, then 1, 2.
        emit delegate->clicked(2, tidal::AbstractTidalTrackDelegate::AllBox);
        // Waits for the second queue request; without the count, last() could still return the one
        // from play all.
        QVERIFY(device->waitFor("tidalPlay_set_queue", 2));
        QCOMPARE(albumQueuedIds(device->last("tidalPlay_set_queue").json()), (QList<int>{3, 4, 1, 2}));
    }

    // The artist name in the header is a plain label: the header's menu
    // leads to the artist, from an album opened with its id alone.
    void headerMenuGoesToTheFirstArtist()
    {
        // Two artists with different ids, so that the move at the end shows which of them was
        // taken.
        fake->route(FT::Api2, "/albums/17",
                    FT::Reply::json(QJsonObject{{"id", 17},
                                                {"title", "Seventeen"},
                                                {"artists", QJsonArray{QJsonObject{{"id", 5}, {"name", "Five"}},
                                                                       QJsonObject{{"id", 6}, {"name", "Six"}}}}}));
        fake->route(FT::Api2, "/albums/17/tracks", FT::Reply::json(FT::listReply(albumTracksOf(1, 2), 0, 2, 2)));
        OptMoreTypes::HeaderData shownHeader;
        OptMoreTypes::ClickHandler choose;
        int section = -1;
        // Stands in for the popup menu and keeps what the page passes to it. A failing QCOMPARE in
        // here leaves only the lambda, so choose stays empty and the check after the click fails.
        OptMoreTypes::setPopupOpener([&](QWidget *, OptMoreTypes::PopupMenuMode p_mode,
                                         OptMoreTypes::HeaderData p_header, int, int p_section, bool,
                                         OptMoreTypes::ClickHandler p_onClicked) {
            QCOMPARE(p_mode, OptMoreTypes::Tidal_Album);
            shownHeader = p_header;
            section = p_section;
            choose = p_onClicked;
        });
        tidal::TidalAlbumDetail page;
        QSignalSpy moves(&page, &tidal::TidalAlbumDetail::signal_clickedMovePage);
        page.setJsonObject_forData(QJsonObject{{"id", 17}});
        page.setActivePage();
        auto *header = page.findChild<AlbumImageDetailInfo *>();
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 2);
        // The title comes with the album reply, not with the tracks. Seeing it in a label means
        // the reply that also carries the artists has been applied, which the menu needs.
        const auto titled = [&header] {
            for (QLabel *label : header->findChildren<QLabel *>())
                if (label->text() == "Seventeen")
                    return true;
            return false;
        };
        QTRY_VERIFY(titled());

        emit header->signal_clicked(AbstractImageDetailInfo::More);
        // The opener refers to locals of this test, so it must be taken out before they go.
        OptMoreTypes::setPopupOpener(nullptr);
        QVERIFY(choose);
        QCOMPARE(shownHeader.main_title, QString("Seventeen"));
        QCOMPARE(shownHeader.sub_title, QString("Five,Six"));
        // Plays the user's choice in the menu, handing back the section the page gave the opener.
        choose(OptMoreTypes::Go_Artist, 0, section);
        QCOMPARE(moves.size(), 1);
        const QJsonObject move = moves.first().first().toJsonObject();
        QCOMPARE(move.value("pageCode").toString(), QString("T_ARTIST_DETAIL"));
        QCOMPARE(move.value("id").toInt(), 5);
    }

private:
    // A member, so it outlives the page of each test; the two pointers below only borrow from it.
    TidalFixture fixture;
    FakeTidal *fake = nullptr;
    FakeDevice *device = nullptr;
};

LIRK_TEST(TestTidalAlbumDetail)

#include "tst_tidalalbumdetail.moc"
