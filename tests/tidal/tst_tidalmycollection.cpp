// The TIDAL my-collection pages driven as the section router drives them,
// against the fake TIDAL and the fake device: the sort bar and its popup,
// paging of 30, the created then favourite playlists, deleting a playlist,
// the own-playlist page's chunks and its delete, and the playlist editor.
#include "dialoghook.h"
#include "faketidal.h"
#include "faketidalcatalogue.h"
#include "faketidalcollection.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "toastprobe.h"

#include "tidal/convertdata.h"
#include "tidal/itemalbum.h"
#include "tidal/itemplaylist.h"
#include "tidal/tidalmyalbumall.h"
#include "tidal/tidalmyplaylistall.h"
#include "tidal/tidalmyplaylistdetail.h"
#include "tidal/tidalmyplaylistedit.h"
#include "tidal/tidalmytrackall.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/delegate/abstracteditlistdelegate.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using FT = FakeTidal;

namespace {

// Puts each item inside an "item" object, the form in which the favourites lists arrive. The
// returned function keeps a copy of p_make, because the reference may be gone when the fake calls
// it.
TidalItemMaker wrappedAs(const TidalItemMaker &p_make)
{
    return [p_make](int p_position) { return QJsonObject{{"item", p_make(p_position)}}; };
}

// Puts the sort and the paging into one short text: "DATE DESC 30@0" is sorted by date, newest
// first, 30 items from offset 0.
QString orderOf(const FakeHttpServer::Request &p_req)
{
    return p_req.query.queryItemValue("order") + " " + p_req.query.queryItemValue("orderDirection") + " "
           + p_req.query.queryItemValue("limit") + "@" + p_req.query.queryItemValue("offset");
}

// Makes the data a page is handed when an own playlist is opened, with the program's own
// converter, so the keys match what the page reads. p_tracks should equal the number of tracks
// routed, since the pages work out their loads from it.
QJsonObject ownPlaylistOf(const QString &p_uuid, int p_tracks)
{
    tidal::PlaylistItemData playlist;
    playlist.uuid = p_uuid;
    playlist.title = "Mine " + p_uuid;
    playlist.numberOfTracks = p_tracks;
    playlist.flagCreatedByUser = true;
    return tidal::ConvertData::getObjectJson_playlistData(playlist);
}

// The 7 is the id of the user the fixture logs in.
const QString MY_ALBUMS = "users/7/favorites/albums";

} // namespace

// No router takes part here, so the tests do its work by hand. A page that shows one playlist
// first gets its data and is then activated, and the routes must be in place before the
// activation, which starts the loading.
class TestTidalMyCollection : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup() { fixture.stop(); }

    void myAlbumsSortAndPage()
    {
        // The total equals the page size of 30. This is the edge where a full page might be taken
        // for a sign that more follow.
        routeTidalPagedList(*fake, MY_ALBUMS, 30, wrappedAs([](int i) { return tidalAlbumJson(i + 1); }));
        tidal::TidalMyAlbumAll page;
        // The popup is later compared with the size of the page, so the page gets a fixed one.
        page.resize(900, 700);
        page.show();
        page.setActivePage();
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 30);
        const FakeHttpServer::Request first = fake->last(FT::Api2, MY_ALBUMS);
        QCOMPARE(first.rawQuery, QString("countryCode=US&order=DATE&orderDirection=DESC&limit=30&offset=0"));
        QCOMPARE(TestKit::pageTitleOf(&page), QString("My Albums"));
        QCOMPARE(TestKit::filterChips(&page), QStringList{"Date added"});
        QCOMPARE(page.findChild<QWidget *>("widget_forFilter")->height(), 70);

        // Exactly 30: one page, the wheel asks for nothing more.
        TestKit::wheel(&page, -120);
        // Nothing can be waited for when no request should come, so the test gives a wrong one 150
        // ms to show up.
        QTest::qWait(150);
        QCOMPARE(fake->requests(FT::Api2, MY_ALBUMS).size(), 1);

        // A new sort starts over from offset 0. The tiles must then number 30 again and not 60, so
        // the old ones have to be gone.
        TestKit::chooseSortOption(&page, "A-Z");
        QVERIFY(fake->waitFor(FT::Api2, MY_ALBUMS, 2));
        QCOMPARE(orderOf(fake->last(FT::Api2, MY_ALBUMS)), QString("NAME ASC 30@0"));
        QCOMPARE(TestKit::filterChips(&page), QStringList{"A-Z"});
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 30);
        auto *popup = page.findChild<bugs::BugsChooseFilterOpt *>();
        QVERIFY(!popup->isVisible());
        // The closed popup still has the full size of the page, so it covers the page when it
        // opens.
        QCOMPARE(popup->size(), page.size());

        // Choosing the sort that is already in force must not load again, so the count stays at 2.
        TestKit::chooseSortOption(&page, "A-Z");
        QTest::qWait(150);
        QCOMPARE(fake->requests(FT::Api2, MY_ALBUMS).size(), 2);

        // Activating the page again goes back to the date sort, whatever was chosen before, and
        // loads once more as the third request.
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, MY_ALBUMS, 3));
        QCOMPARE(orderOf(fake->last(FT::Api2, MY_ALBUMS)), QString("DATE DESC 30@0"));
        QCOMPARE(TestKit::filterChips(&page), QStringList{"Date added"});
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 30);
    }

    // A page of the sort before arrives after the new sort's: it is dropped.
    void aPageOfTheSortBeforeIsDropped()
    {
        // The two sorts can be told apart by number and speed: by date 5 albums after 400 ms, by
        // name 2 albums at once. The answer to the first request thus arrives last.
        fake->route(FT::Api2, MY_ALBUMS, [](const FakeHttpServer::Request &p_req) {
            const bool byName = p_req.query.queryItemValue("order") == "NAME";
            QJsonArray items;
            for (int i = 0; i < (byName ? 2 : 5); ++i)
                items.append(QJsonObject{{"item", tidalAlbumJson(byName ? 100 + i : i + 1)}});
            FT::Reply reply = FT::Reply::json(FT::listReply(items, 0, 30, items.size()));
            reply.delayMs = byName ? 0 : 400;
            return reply;
        });
        tidal::TidalMyAlbumAll page;
        page.show();
        page.setActivePage();
        // The first request has to be on its way before the sort changes; otherwise no late answer
        // would exist to be dropped.
        QVERIFY(fake->waitFor(FT::Api2, MY_ALBUMS));
        TestKit::chooseSortOption(&page, "A-Z");
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 2);
        // 600 ms is well past the 400 ms of the late answer. If it were let in, there would be 5
        // tiles or 2 + 5 = 7.
        QTest::qWait(600);
        QCOMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 2);
    }

    // The page joins two lists that are loaded one after the other: 35 created playlists in loads
    // of 30 and 5, then 3 favourites.
    void myPlaylistsCreatedThenFavourites()
    {
        routeTidalPagedList(*fake, "users/7/playlists", 35, [](int i) { return tidalPlaylistJson(i); });
        routeTidalPagedList(*fake, "users/7/favorites/playlists", 3,
                            wrappedAs([](int i) { return tidalPlaylistJson(100 + i); }));
        fake->route(FT::Api2, "playlists/uuid-2", FT::Reply::json(QJsonObject()));
        tidal::TidalMyPlaylistAll page;
        page.show();
        page.setActivePage();
        QTRY_COMPARE(page.findChildren<tidal::ItemPlaylist *>().size(), 30);
        // The first load was full, so more created playlists may follow and the favourites must
        // wait their turn.
        QCOMPARE(fake->requests(FT::Api2, "users/7/favorites/playlists").size(), 0);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.findChildren<tidal::ItemPlaylist *>().size(), 35);
        QCOMPARE(orderOf(fake->last(FT::Api2, "users/7/playlists")), QString("DATE DESC 30@30"));
        QCOMPARE(fake->requests(FT::Api2, "users/7/favorites/playlists").size(), 0);
        // The created playlists are used up at 35, so this turn of the wheel moves on to the
        // favourites. Those count their offset from 0 again, not from 35.
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.findChildren<tidal::ItemPlaylist *>().size(), 38);
        QCOMPARE(orderOf(fake->last(FT::Api2, "users/7/favorites/playlists")), QString("DATE DESC 30@0"));
        // Both lists are at their end. The request counts stay at two for the created playlists
        // and one for the favourites.
        TestKit::wheel(&page, -120);
        QTest::qWait(150);
        QCOMPARE(fake->requests(FT::Api2, "users/7/playlists").size(), 2);
        QCOMPARE(fake->requests(FT::Api2, "users/7/favorites/playlists").size(), 1);
        // Each tile knows its list by its section: 1 for the created playlists, 2 for the
        // favourites.
        QMap<int, int> bySection;
        for (auto *tile : page.findChildren<tidal::ItemPlaylist *>())
            ++bySection[tile->section()];
        QCOMPARE(bySection.value(1), 35);
        QCOMPARE(bySection.value(2), 3);

        // The arguments are the index and then the section. Index 2 in section 1 is uuid-2, as the
        // generator numbers the playlists from 0.
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Delete, 2, 1);
        QVERIFY(fake->waitFor(FT::Api2, "playlists/uuid-2"));
        QCOMPARE(fake->last(FT::Api2, "playlists/uuid-2").method, QByteArray("DELETE"));
        // The index is not enough to name a tile, as both sections can have an index 2, so the
        // check looks at the section as well.
        for (auto *tile : page.findChildren<tidal::ItemPlaylist *>())
            QCOMPARE(tile->isVisible(), !(tile->section() == 1 && tile->getIndex() == 2));
    }

    // TIDAL refuses the delete: the tile comes back and the user is told.
    void aRefusedPlaylistDeleteShowsTheTileAgain()
    {
        routeTidalPagedList(*fake, "users/7/playlists", 3, [](int i) { return tidalPlaylistJson(i); });
        fake->route(FT::Api2, "playlists/uuid-1", FT::Reply::withStatus(403));
        tidal::TidalMyPlaylistAll page;
        page.show();
        page.setActivePage();
        QTRY_COMPARE(page.findChildren<tidal::ItemPlaylist *>().size(), 3);
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Delete, 1, 1);
        // The message comes after the refusal has arrived. Waiting for it keeps the check below
        // from passing just because the tile was not hidden yet.
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains("The playlist could not be deleted."));
        for (auto *tile : page.findChildren<tidal::ItemPlaylist *>())
            QVERIFY(tile->isVisible());
    }

    void trackRowsPlayTheNewOrder()
    {
        // The answer depends on the sort asked for: 10, 11, 12 by date and 30, 29, 28 by name. The
        // ids alone then show which load a row or a queue came from.
        fake->route(FT::Api2, "users/7/favorites/tracks", [](const FakeHttpServer::Request &p_req) {
            const bool byName = p_req.query.queryItemValue("order") == "NAME";
            QJsonArray items;
            for (int i = 0; i < 3; ++i)
                items.append(QJsonObject{{"item", FT::track(byName ? 30 - i : 10 + i)}});
            return FT::Reply::json(FT::listReply(items, 0, 30, 3));
        });
        tidal::TidalMyTrackAll page;
        page.show();
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(TestKit::rowIds(list), (QList<int>{10, 11, 12}));
        TestKit::chooseSortOption(&page, "A-Z");
        QTRY_COMPARE(TestKit::rowIds(list), (QList<int>{30, 29, 28}));
        auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(list->itemDelegate());
        QCOMPARE(delegate->getSection(), 1);
        // Sends the signal that a click on the first row would send, so the test does not depend
        // on where the row is drawn.
        emit delegate->clicked(0, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(fixture.device().waitFor("tidalPlay_set_queue"));
        QList<int> ids;
        for (const QJsonValue &item :
             fixture.device().last("tidalPlay_set_queue").json().value("tidalModeItem").toArray())
            ids << item.toObject().value("id").toInt();
        // The queue must follow the rows as they stand now. One kept from the first load would
        // hold 10, 11 and 12.
        QCOMPARE(ids, (QList<int>{30, 29, 28}));
    }

    // Loads 250 tracks in steps and then opens the same playlist again, which must not fetch
    // anything.
    void ownPlaylistLoadsInChunksOnce()
    {
        routeTidalOwnPlaylist(*fake, "P", TestKit::range(1, 250));
        tidal::TidalMyPlaylistDetail page;
        auto *list = page.findChild<QListWidget *>();
        page.setJsonObject_forData(ownPlaylistOf("P", 250));
        page.setActivePage();
        // The first chunk has 99 rows. The wheel brings 99 more, and the last chunk asks for just
        // the rest, 250 - 198 = 52.
        QTRY_COMPARE(list->count(), 99);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(list->count(), 198);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(list->count(), 250);
        // The same playlist with the same number of tracks is handed over again. The three
        // requests listed below must remain the only ones.
        page.setJsonObject_forData(ownPlaylistOf("P", 250));
        page.setActivePage();
        QTest::qWait(200);
        QStringList pages;
        for (const FakeHttpServer::Request &req : fake->requests(FT::Api2, "playlists/P/items"))
            pages << req.query.queryItemValue("limit") + "@" + req.query.queryItemValue("offset");
        QCOMPARE(pages, (QStringList{"99@0", "99@99", "52@198"}));
        QCOMPARE(fake->requests(FT::Api2, "users/7/favorites/ids").size(), 0);
        // The rows are 1 to 250 in order, so no chunk was added twice and none was put in the
        // wrong place.
        QCOMPARE(TestKit::rowIds(list), TestKit::range(1, 250));
    }

    // Delete from the header's menu: told, and the page gives way once TIDAL deleted it.
    void deletingTheOwnPlaylistLeavesThePage()
    {
        routeTidalOwnPlaylist(*fake, "P", TestKit::range(1, 3));
        fake->route(FT::Api2, "playlists/P", FT::Reply::json(QJsonObject()));
        tidal::TidalMyPlaylistDetail page;
        page.show();
        // The page cannot change the section itself. It asks for the move with this signal, and
        // the router would carry it out.
        QSignalSpy moves(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        page.setJsonObject_forData(ownPlaylistOf("P", 3));
        page.setActivePage();
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 3);
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Delete, 0, 1);
        QTRY_COMPARE(moves.size(), 1);
        QCOMPARE(fake->last(FT::Api2, "playlists/P").method, QByteArray("DELETE"));
        QCOMPARE(moves.first().first().toJsonObject().value("pageCode").toString(),
                 QString("T_MY_COLLECTION_PLAYLIST_ALL_LIST"));
        QVERIFY(ToastProbe::texts(page.window()).contains("The playlist has been deleted."));
        // The same menu entry can also stand for taking a track out, so the message for that must
        // not appear when the whole playlist goes.
        QVERIFY(!ToastProbe::texts(page.window()).contains("A track is removed from a Playlist."));
    }

    void editDeletesTheCheckedRows()
    {
        TidalPlaylistItems items = routeTidalOwnPlaylist(*fake, "P", {1, 2, 3, 4});
        // "0,2" are positions in the playlist, not track ids: they hold tracks 1 and 3, so 2 and 4
        // are left. The fake gets the same items as the list route, so a later load shows them
        // gone.
        routeTidalDeleteItems(*fake, "P", "0,2", items);
        tidal::TidalMyPlaylistEdit page;
        page.show();
        page.setJsonObject_forData(ownPlaylistOf("P", 4));
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 4);
        // The editor loads the whole list at once, with the number of tracks as the limit, here 4.
        QCOMPARE(fake->last(FT::Api2, "playlists/P/items").query.queryItemValue("limit"), QString("4"));
        auto *delegate = qobject_cast<AbstractEditListDelegate *>(list->itemDelegate());
        auto *selectAll = page.findChild<QCheckBox *>("checkbox_allSelected");
        QPushButton *btnDelete = TestKit::buttonOf(&page, "Delete");

        // With nothing checked the button must not send a delete.
        QTest::mouseClick(btnDelete, Qt::LeftButton);
        QTest::qWait(150);
        QCOMPARE(fake->requests(FT::Api2, "playlists/P/items/0,2").size(), 0);

        // Checking the rows one by one must tick "Select All" by itself once the last one is
        // checked, and unchecking a single row must clear it again.
        for (int i = 0; i < 4; ++i)
            emit delegate->clicked(i, AbstractEditListDelegate::CheckBox);
        QVERIFY(selectAll->isChecked());
        emit delegate->clicked(1, AbstractEditListDelegate::CheckBox);
        QVERIFY(!selectAll->isChecked());
        // Rows 1 and 3 are now unchecked again, which leaves the positions 0 and 2 for the delete.
        emit delegate->clicked(3, AbstractEditListDelegate::CheckBox);
        QVERIFY(!list->item(1)->data(Qt::UserRole).toJsonObject().value("flagChecked").toBool());
        QVERIFY(list->item(2)->data(Qt::UserRole).toJsonObject().value("flagChecked").toBool());

        QTest::mouseClick(btnDelete, Qt::LeftButton);
        QTest::mouseClick(btnDelete, Qt::LeftButton); // while the first is on its way: nothing
        QVERIFY(fake->waitFor(FT::Api2, "playlists/P/items/0,2"));
        const FakeHttpServer::Request del = fake->last(FT::Api2, "playlists/P/items/0,2");
        QCOMPARE(del.method, QByteArray("DELETE"));
        QCOMPARE(del.header("If-None-Match"), QByteArray("*"));
        // The second request for the items is the reload after the delete. The rows are compared
        // after it, so they show the playlist as the server has it.
        QVERIFY(fake->waitFor(FT::Api2, "playlists/P/items", 2));
        QTRY_COMPARE(TestKit::rowTexts(list, "track_title"), (QStringList{"Track 2", "Track 4"}));
        QCOMPARE(fake->requests(FT::Api2, "playlists/P/items/0,2").size(), 1);
        // The marks belong to the old positions, so after the reload neither "Select All" nor a
        // row may still be checked.
        QVERIFY(!selectAll->isChecked());
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(!list->item(i)->data(Qt::UserRole).toJsonObject().value("flagChecked").toBool());
    }

    // A refused delete is told; the playlist is shown again as TIDAL has it.
    void aRefusedItemDeleteIsToldAndReloads()
    {
        TidalPlaylistItems items = routeTidalOwnPlaylist(*fake, "P", {1, 2});
        // The delete of position 1 is answered with a 500, and the items behind the list route
        // stay as they were.
        routeTidalDeleteItems(*fake, "P", "1", items, 500);
        tidal::TidalMyPlaylistEdit page;
        page.show();
        page.setJsonObject_forData(ownPlaylistOf("P", 2));
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 2);
        // The bin on a row deletes that row alone and needs no check mark.
        emit qobject_cast<AbstractEditListDelegate *>(list->itemDelegate())
            ->clicked(1, AbstractEditListDelegate::TrashBtn);
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains("The tracks could not be deleted from the playlist."));
        QVERIFY(fake->waitFor(FT::Api2, "playlists/P/items", 2));
        QTRY_COMPARE(TestKit::rowTexts(list, "track_title"), (QStringList{"Track 1", "Track 2"}));
    }

    void editShowsOneLoadOfTheListShown()
    {
        // A's items come 300 ms late and B's at once, so a load of A that is still under way ends
        // after B is shown.
        routeTidalOwnPlaylist(*fake, "A", {1, 2, 3}, 300);
        routeTidalOwnPlaylist(*fake, "B", {7, 8}, 0);
        tidal::TidalMyPlaylistEdit page;
        auto *list = page.findChild<QListWidget *>();
        // Opens A a second time before the first load has answered. The list must end up with 3
        // rows and not with 6.
        for (int i = 0; i < 2; ++i) {
            page.setJsonObject_forData(ownPlaylistOf("A", 3));
            page.setActivePage();
        }
        QTRY_COMPARE(list->count(), 3);
        QTest::qWait(400);
        QCOMPARE(TestKit::rowTexts(list, "track_title"), (QStringList{"Track 1", "Track 2", "Track 3"}));

        // A's load comes after B was opened: only B's rows, and "Select All" acts on them.
        page.setJsonObject_forData(ownPlaylistOf("A", 3));
        page.setActivePage();
        page.setJsonObject_forData(ownPlaylistOf("B", 2));
        page.setActivePage();
        // B's rows must show although A was opened first and is still loading.
        QTRY_COMPARE(TestKit::rowTexts(list, "track_title"), (QStringList{"Track 7", "Track 8"}));
        // A's late answer has arrived by now. Let in, it would have made 2 + 3 = 5 rows or put A's
        // tracks in place of B's.
        QTest::qWait(400);
        QCOMPARE(list->count(), 2);
        auto *selectAll = page.findChild<QCheckBox *>("checkbox_allSelected");
        // A click and not a set state, so that the page reacts as it would to the user and checks
        // the rows it shows.
        selectAll->click();
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(list->item(i)->data(Qt::UserRole).toJsonObject().value("flagChecked").toBool());
    }

private:
    TidalFixture fixture;
    // Points into the fixture. init sets it after each start, and it must not be used once cleanup
    // has stopped the fixture.
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalMyCollection)

#include "tst_tidalmycollection.moc"
