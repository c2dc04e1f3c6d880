// The Qobuz my-collection pages against the fake Qobuz and the fake
// device: the menu, the favourites page and its one load, the favourite
// lists with their sort bar and paging (late pages of an earlier sort
// dropped), the user's playlists, an own playlist's page and its delete,
// and the playlist editor.
#include "fakeqobuzcatalogue.h"
#include "fakeqobuzmine.h"
#include "moremenuspy.h"
#include "qobuzfixture.h"
#include "sectionprobe.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "qobuz/convertdata.h"
#include "qobuz/itemalbum_qobuz.h"
#include "qobuz/itemartist_qobuz.h"
#include "qobuz/itemplaylist_qobuz.h"
#include "qobuz/qobuzmain.h"
#include "qobuz/qobuzmyalbumall.h"
#include "qobuz/qobuzmycollection.h"
#include "qobuz/qobuzmyfavorites.h"
#include "qobuz/qobuzmyplaylistall.h"
#include "qobuz/qobuzmyplaylistdetail.h"
#include "qobuz/qobuzmyplaylistedit.h"
#include "qobuz/qobuzmytrackall.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/delegate/abstracteditlistdelegate.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"
#include "widget/nodata_widget.h"
#include "widget/playlistimagedetailinfo_forqobuz.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using QobuzMineSection = SectionProbe<qobuz::QobuzMain>;

const QString MINE_FAVORITES = "/favorite/getUserFavorites";

// Finds a menu button by the number in its "code" property. A button without that property gives
// an invalid value whose toInt() is 0, which would pass for entry 0; isValid() rules it out. With
// no match the result is null.
QPushButton *menuEntry(QWidget *p_page, int p_code)
{
    for (QPushButton *button : p_page->findChildren<QPushButton *>())
        if (button->property("code").isValid() && button->property("code").toInt() == p_code)
            return button;
    return nullptr;
}

// "type sort order limit@offset" of each favourites request of a type.
QStringList mineAsked(FakeQobuz &p_fake, const QString &p_type)
{
    QStringList out;
    for (const FakeHttpServer::Request &r : p_fake.requests(MINE_FAVORITES)) {
        if (r.query.queryItemValue("type") != p_type)
            continue;
        // The type picks the requests and is not part of the text. A parameter that is missing or
        // empty leaves its place empty: by date without an order gives "updated_at  10@0" with two
        // spaces, by name " asc 30@0" with a space in front.
        out << QStringLiteral("%1 %2 %3@%4")
                   .arg(r.query.queryItemValue("sort"), r.query.queryItemValue("order"),
                        r.query.queryItemValue("limit"), r.query.queryItemValue("offset"));
    }
    return out;
}

// Collects the texts of the "no data" lines that belong to the page itself, empty labels left out.
// Callers compare the whole list, so a line put up twice fails as well as a missing one.
QStringList noDataTexts(QWidget *p_page)
{
    QStringList out;
    for (NoData_Widget *noData : p_page->findChildren<NoData_Widget *>()) {
        // The sort popup holds one of its own.
        bool inPopup = false;
        // findChildren() searches the whole tree, so the popup's widget turns up too; the walk up
        // the parents finds out whether a BugsChooseFilterOpt holds this one.
        for (QWidget *up = noData->parentWidget(); up; up = up->parentWidget())
            inPopup = inPopup || qobject_cast<bugs::BugsChooseFilterOpt *>(up);
        if (inPopup)
            continue;
        for (QLabel *label : noData->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                out << label->text();
    }
    return out;
}

// Describes a playlist of the user's own in the form the pages take. The track count is what the
// page is told, apart from the tracks the fake holds: the editor asks with it as its limit, so it
// should match the list given to setPlaylists().
QJsonObject ownPlaylist(const QString &p_id, int p_tracks)
{
    qobuz::PlaylistItemData playlist;
    playlist.id = p_id;
    playlist.title = "Mine " + p_id;
    playlist.numberOfTracks = p_tracks;
    playlist.flagCreatedByUser = true;
    return qobuz::ConvertData::getObjectJson_playlistData(playlist);
}

// Counts the marks in the rows' data, not what is painted. A row without "flagChecked" counts as
// unchecked, since toBool() of a missing value is false.
int checkedRows(QListWidget *p_list)
{
    int count = 0;
    for (int i = 0; i < p_list->count(); ++i)
        count += p_list->item(i)->data(Qt::UserRole).toJsonObject().value("flagChecked").toBool() ? 1 : 0;
    return count;
}

// Reads the last queue sent to the device, so a test has to wait for "qobuz_set_queue" first. The
// order is kept, as the first id tells which row play begins with.
QList<int> queuedTrackIds(FakeDevice &p_device)
{
    QList<int> ids;
    for (const QJsonValue &track : p_device.last("qobuz_set_queue").json().value("tracks").toArray())
        ids << track.toObject().value("id").toInt();
    return ids;
}

} // namespace

class TestQobuzMyCollection : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.startLoggedIn());
    }
    void cleanup() { fixture.stop(); }

    // "Favorites" opens the favourites page, whose first showing asks for
    // the three kinds once; "My Purchases" leaves the menu and the history.
    void theMenuOpensTheFavourites()
    {
        QobuzMineSection section;
        section.open("Q_MY_COLLECTION");
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzMycollection"));
        const int historyBefore = section.getHistoryPageCodes().size();
        // The entries are told apart by code: 0 leads to the playlists, 1 to the favourites, and 2
        // is the purchases entry. The history size taken before the click shows that entry 2 adds
        // nothing.
        menuEntry(section.currentPage(), 2)->click();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzMycollection"));
        QCOMPARE(section.getHistoryPageCodes().size(), historyBefore);

        menuEntry(section.currentPage(), 1)->click();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzMyFavorites"));
        QCOMPARE(section.getHistoryPageCodes().last(), QString("Q_MY_COLLECTION_FAVORITES"));
        QVERIFY(fixture.qobuz().waitFor(MINE_FAVORITES, 3));
        QCOMPARE(mineAsked(fixture.qobuz(), "albums"), QStringList{"updated_at  10@0"});
        QCOMPARE(mineAsked(fixture.qobuz(), "artists"), QStringList{"updated_at  10@0"});
        QCOMPARE(mineAsked(fixture.qobuz(), "tracks"), QStringList{"updated_at  5@0"});
        QWidget *favorites = section.currentPage();
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(favorites, 1), TestKit::range(0, 10));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemArtist_qobuz>(favorites, 2), TestKit::range(0, 10));
        QTRY_COMPARE(favorites->findChild<QListWidget *>()->count(), 5);
        QCOMPARE(favorites->findChild<QListWidget *>()->height(), 350);

        section.goToBackPage();
        menuEntry(section.currentPage(), 0)->click();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzMyPlaylistAll"));
        section.goToBackPage();
        menuEntry(section.currentPage(), 1)->click();
        QCOMPARE(section.currentPage(), favorites);
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests(MINE_FAVORITES).size(), 3);
    }

    void noFavouriteArtistShowsItsLine()
    {
        FakeQobuzMine::setFavorites("artists", 0);
        qobuz::QobuzMyFavorites page;
        page.setActivePage();
        QTRY_COMPARE(noDataTexts(&page), QStringList{"No artist information."});
        QCOMPARE(page.findChildren<NoData_Widget *>().first()->height(), 60);
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1).size(), 10);
    }

    // The "more" menu of a favourite track names section 3; deleting the
    // favourite there sends the delete and keeps the row.
    void aFavouriteTracksMenu()
    {
        MoreMenuSpy menu;
        qobuz::QobuzMyFavorites page;
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 5);
        // The click is sent as the delegate's own signal, with row and button, so no mouse
        // position in the painted row is needed.
        auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(list->itemDelegate());
        emit delegate->clicked(1, tidal::AbstractTidalTrackDelegate::MoreBtn);
        QCOMPARE(menu.opened, 1);
        QCOMPARE(menu.mode, OptMoreTypes::Qobuz_Track);
        QCOMPARE(menu.section, 3);
        QCOMPARE(menu.index, 1);
        // The index and section the menu was opened with are handed back, as they name the track
        // to the page. Row 1 is track 2, the id that ends the path of the delete below.
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Delete_Favorite, menu.index, menu.section);
        QVERIFY(fixture.qobuz().waitFor("/users/7/favorites/tracks/2"));
        QCOMPARE(fixture.qobuz().requests("/users/7/favorites/tracks/2").first().method, QByteArray("DELETE"));
        QTest::qWait(100);
        QCOMPARE(list->count(), 5);

        emit delegate->clicked(2, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(fixture.device().waitFor("qobuz_set_queue"));
        // The five from the row clicked on.
        QList<int> queued = queuedTrackIds(fixture.device());
        QCOMPARE(queued.value(0), 3);
        // Row 2 is track 3, which must come first. The queue is then sorted before comparing, so
        // the test fixes which tracks go along but not the order of the rest.
        std::sort(queued.begin(), queued.end());
        QCOMPARE(queued, (QList<int>{1, 2, 3, 4, 5}));
    }

    void noFavouriteAlbumShowsOneLineAndAsksNoMore()
    {
        FakeQobuzMine::setFavorites("albums", 0);
        qobuz::QobuzMyAlbumAll page;
        page.setActivePage();
        QTRY_COMPARE(noDataTexts(&page), QStringList{"No album information."});
        TestKit::wheel(&page, -120);
        TestKit::wheel(&page, -120);
        QTest::qWait(150);
        QCOMPARE(noDataTexts(&page), QStringList{"No album information."});
        QCOMPARE(fixture.qobuz().requests(MINE_FAVORITES).size(), 1);
    }

    // Paging, then "A-Z" from offset 0, the option in use asks nothing,
    // "Date added" again, and a new showing starts with "Date added".
    void albumsSortAndPage()
    {
        // 45 albums give pages of 30 and 15. The delay keeps the first page loading long enough
        // for a wheel step to fall in between.
        FakeQobuzMine::setFavorites("albums", 45);
        FakeQobuzMine::setDelay("albums", 200);
        qobuz::QobuzMyAlbumAll page;
        page.resize(1200, 800);
        page.show();
        page.setActivePage();
        QVERIFY(fixture.qobuz().waitFor(MINE_FAVORITES));
        TestKit::wheel(&page, -120); // while the first page loads: nothing
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 30));
        QCOMPARE(fixture.qobuz().requests(MINE_FAVORITES).size(), 1);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 45));
        TestKit::wheel(&page, -120); // after the last page: nothing
        QTest::qWait(300);
        QCOMPARE(mineAsked(fixture.qobuz(), "albums"), (QStringList{"updated_at  30@0", "updated_at  30@30"}));
        QCOMPARE(TestKit::filterChips(&page), QStringList{"Date added"});

        // The requests are counted on from here: after two pages by date, A-Z is the third, the
        // same option adds none, "Date added" is the fourth, A-Z the fifth and the new showing the
        // sixth.
        TestKit::chooseSortOption(&page, "A-Z");
        QTRY_COMPARE(mineAsked(fixture.qobuz(), "albums").size(), 3);
        QCOMPARE(mineAsked(fixture.qobuz(), "albums").last(), QString(" asc 30@0"));
        QCOMPARE(TestKit::filterChips(&page), QStringList{"A-Z"});
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 30));
        TestKit::chooseSortOption(&page, "A-Z");
        QTest::qWait(300);
        QCOMPARE(mineAsked(fixture.qobuz(), "albums").size(), 3);

        TestKit::chooseSortOption(&page, "Date added");
        QTRY_COMPARE(mineAsked(fixture.qobuz(), "albums").size(), 4);
        QCOMPARE(mineAsked(fixture.qobuz(), "albums").last(), QString("updated_at  30@0"));

        // The page is put back to A-Z so that the new showing has another sort to reset.
        TestKit::chooseSortOption(&page, "A-Z");
        QTRY_COMPARE(mineAsked(fixture.qobuz(), "albums").size(), 5);
        page.setActivePage(); // opened again from the favourites page
        QTRY_COMPARE(mineAsked(fixture.qobuz(), "albums").size(), 6);
        QCOMPARE(mineAsked(fixture.qobuz(), "albums").last(), QString("updated_at  30@0"));
        QCOMPARE(TestKit::filterChips(&page), QStringList{"Date added"});
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 30));
    }

    // The date-sorted page answers after the name-sorted one asked later:
    // it adds nothing.
    void aLatePageOfTheEarlierSortIsDropped()
    {
        FakeQobuzMine::setDelay("albums", 500, true);
        qobuz::QobuzMyAlbumAll page;
        page.resize(1200, 800);
        page.show();
        page.setActivePage();
        // The request by date has to be on its way before the sort changes, or there would be no
        // late page to drop.
        QVERIFY(fixture.qobuz().waitFor(MINE_FAVORITES));
        TestKit::chooseSortOption(&page, "A-Z");
        QVERIFY(fixture.qobuz().waitFor(MINE_FAVORITES, 2));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 30));
        // The wait is longer than the delay of 500 ms, so the late page has had time to come
        // before the tiles are compared again. If it were added, there would be more than the
        // indices 0 to 29.
        QTest::qWait(700);
        QCOMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), TestKit::range(0, 30));
        // The one page shown is a full 30, so the page has to know the end of the list without
        // having seen a shorter page.
        TestKit::wheel(&page, -120); // the name-sorted list was whole
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests(MINE_FAVORITES).size(), 2);
    }

    // 31 tracks leave a single one for the second page, the smallest step by which the list can
    // grow. At 70 a row the height goes from 2100 to 2170.
    void tracksGrowByRows()
    {
        FakeQobuzMine::setFavorites("tracks", 31);
        qobuz::QobuzMyTrackAll page;
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 30);
        QCOMPARE(list->height(), 2100);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(list->count(), 31);
        QCOMPARE(list->height(), 2170);
        // Row 30 is the one that came with the second page; all 31 tracks must be in the queue, so
        // the tracks of both pages have to be kept for play.
        emit qobject_cast<tidal::AbstractTidalTrackDelegate *>(list->itemDelegate())
            ->clicked(30, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(fixture.device().waitFor("qobuz_set_queue"));
        QCOMPARE(queuedTrackIds(fixture.device()).size(), 31);
    }

    void myPlaylistsPageByThirty()
    {
        FakeQobuzMine::setDelay("playlists", 200);
        qobuz::QobuzMyPlaylistAll page;
        page.setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/playlist/getUserPlaylists"));
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemPlaylist_qobuz>(&page, 1), TestKit::range(0, 30));
        const QList<FakeHttpServer::Request> asked = fixture.qobuz().requests("/playlist/getUserPlaylists");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().query.queryItemValue("limit"), QString("30"));
        QCOMPARE(asked.first().query.queryItemValue("offset"), QString("0"));
    }

    // A, then B, then A: each change empties rows and play array; the same
    // playlist twice asks nothing the second time.
    void ownPlaylistPageFollowsThePlaylistGiven()
    {
        FakeQobuzMine::setPlaylists({{"9001", "A", {1, 2, 3}}, {"9002", "B", {7, 8}}});
        qobuz::QobuzMyPlaylistDetail page;
        auto *list = page.findChild<QListWidget *>();
        page.setJsonObject_forData(ownPlaylist("9001", 3));
        page.setActivePage();
        QTRY_COMPARE(TestKit::rowIds(list), (QList<int>{1, 2, 3}));
        page.setJsonObject_forData(ownPlaylist("9002", 2));
        // Compared at once and without retry: the new data itself has to empty the rows, before
        // setActivePage() asks for anything. Otherwise A's tracks would stand under B until its
        // reply came.
        QCOMPARE(list->count(), 0);
        page.setActivePage();
        QTRY_COMPARE(TestKit::rowIds(list), (QList<int>{7, 8}));
        page.setJsonObject_forData(ownPlaylist("9001", 3));
        page.setActivePage();
        QTRY_COMPARE(TestKit::rowIds(list), (QList<int>{1, 2, 3}));
        // The page has held A, B and A again. The queue must be A's three tracks alone: leftovers
        // of an earlier playlist would show up here even if the rows look right.
        page.slot_detailInfo_btnClicked(AbstractImageDetailInfo_forQobuz::PlayAll);
        QVERIFY(fixture.device().waitFor("qobuz_set_queue"));
        QCOMPARE(queuedTrackIds(fixture.device()), (QList<int>{1, 2, 3}));

        page.setJsonObject_forData(ownPlaylist("9001", 3));
        page.setActivePage();
        QTest::qWait(150);
        // The three requests are A, B and A. Going back to A asks again, because B's data had
        // replaced it; giving A twice in a row does not.
        QCOMPARE(fixture.qobuz().requests("/playlist/get").size(), 3);
        QVERIFY(fixture.qobuz().requests("/favorite/status").isEmpty());
    }

    // Deleting the playlist from the page's menu: told and left once Qobuz
    // deleted it; a refusal is told and the page stays.
    void deletingTheOwnPlaylist_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << 200 << "The playlist has been deleted.";
        QTest::newRow("refused") << 500 << "The playlist could not be deleted.";
    }
    void deletingTheOwnPlaylist()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        FakeQobuzMine::setPlaylists({{"9001", "A", {1, 2}}});
        FakeQobuzMine::setDeletePlaylistStatus(status);
        qobuz::QobuzMyPlaylistDetail page;
        page.show();
        QSignalSpy moves(&page, &qobuz::QobuzMyPlaylistDetail::signal_clickedMovePage);
        page.setJsonObject_forData(ownPlaylist("9001", 2));
        page.setActivePage();
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 2);
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Delete, 0, 1);
        QVERIFY(!ToastProbe::texts(page.window()).contains("A track is removed from a Playlist."));
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains(toast));
        QCOMPARE(fixture.qobuz().requests("/playlists/9001").first().method, QByteArray("DELETE"));
        QCOMPARE(FakeQobuzMine::hasPlaylist("9001"), status != 200);
        // The page leaves by asking for a move to the list of playlists, exactly once. After a
        // refusal it must not move, and a late signal is given 100 ms to turn up.
        if (status == 200) {
            QCOMPARE(moves.size(), 1);
            QCOMPARE(moves.first().first().toJsonObject().value("pageCode").toString(),
                     QString("Q_MY_COLLECTION_PLAYLIST_ALL_LIST"));
        } else {
            QTest::qWait(100);
            QCOMPARE(moves.size(), 0);
        }
    }

    void editChecksAndDeletes()
    {
        FakeQobuzMine::setPlaylists({{"9001", "A", {1, 2, 3, 4, 5}}});
        qobuz::QobuzMyPlaylistEdit page;
        page.setJsonObject_forData(ownPlaylist("9001", 5));
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 5);
        // The limit is the track count given through ownPlaylist(), so that one request brings the
        // whole list to edit.
        QCOMPARE(fixture.qobuz().requests("/playlist/get").last().query.queryItemValue("limit"), QString("5"));
        auto *delegate = qobject_cast<AbstractEditListDelegate *>(list->itemDelegate());
        auto *selectAll = page.findChild<QCheckBox *>("checkbox_allSelected");
        QPushButton *btnDelete = TestKit::buttonOf(&page, "Delete");

        // This click must send no delete. It is checked further down: after the marks are set, the
        // last request the server saw is still a GET.
        QTest::mouseClick(btnDelete, Qt::LeftButton); // nothing checked
        // Checking the last of the five rows by hand also checks "select all", and taking one mark
        // away clears it again, which leaves four.
        for (int i = 0; i < 5; ++i)
            emit delegate->clicked(i, AbstractEditListDelegate::CheckBox);
        QVERIFY(selectAll->isChecked());
        emit delegate->clicked(2, AbstractEditListDelegate::CheckBox);
        QVERIFY(!selectAll->isChecked());
        QCOMPARE(checkedRows(list), 4);
        QTest::qWait(100);
        QCOMPARE(fixture.qobuz().server().requests().last().method, QByteArray("GET"));

        // The trash button of the fourth row, whatever the marks show.
        emit delegate->clicked(3, AbstractEditListDelegate::TrashBtn);
        // The path takes positions counted from 0, not track ids: the fourth row is item 3 and
        // holds track 4. The other marked rows must not go along.
        QVERIFY(fixture.qobuz().waitFor("/playlists/9001/items/3"));
        QCOMPARE(fixture.qobuz().requests("/playlists/9001/items/3").first().method, QByteArray("DELETE"));
        QTRY_COMPARE(TestKit::rowTexts(list, "track_title"), (QStringList{"Track 1", "Track 2", "Track 3", "Track 5"}));
        QCOMPARE(checkedRows(list), 0);
        QVERIFY(!selectAll->isChecked());

        // Of the rows left, 0 and 2 hold the tracks 1 and 3. Both positions go out in one request,
        // joined by a comma, and tracks 2 and 5 remain.
        emit delegate->clicked(0, AbstractEditListDelegate::CheckBox);
        emit delegate->clicked(2, AbstractEditListDelegate::CheckBox);
        QTest::mouseClick(btnDelete, Qt::LeftButton);
        QVERIFY(fixture.qobuz().waitFor("/playlists/9001/items/0,2"));
        QTRY_COMPARE(TestKit::rowTexts(list, "track_title"), (QStringList{"Track 2", "Track 5"}));
        QCOMPARE(FakeQobuzMine::tracksOf("9001"), (QList<int>{2, 5}));
    }

    // When Qobuz refuses, the page tells so and loads the playlist again, so the rows show what
    // Qobuz still holds. The second "/playlist/get" is that reload.
    void aRefusedItemDeleteIsToldAndReloads()
    {
        FakeQobuzMine::setPlaylists({{"9001", "A", {1, 2}}});
        FakeQobuzMine::setDeleteItemsStatus(500);
        qobuz::QobuzMyPlaylistEdit page;
        page.show();
        page.setJsonObject_forData(ownPlaylist("9001", 2));
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 2);
        emit qobject_cast<AbstractEditListDelegate *>(list->itemDelegate())
            ->clicked(1, AbstractEditListDelegate::TrashBtn);
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains("The tracks could not be deleted from the playlist."));
        QVERIFY(fixture.qobuz().waitFor("/playlist/get", 2));
        QTRY_COMPARE(TestKit::rowTexts(list, "track_title"), (QStringList{"Track 1", "Track 2"}));
    }

private:
    QobuzFixture fixture;
};

LIRK_TEST(TestQobuzMyCollection)
#include "tst_qobuzmycollection.moc"
