// The view-all grids on a generated library and the fake device and cloud:
// the library grids paged by the wheel past the end (genres, artists,
// composers without "<unknown>"), the device's and the cloud's lists with
// the requests that fetch them, a refresh that never doubles tiles, and a
// reply of an earlier refresh dropped.
#include "testregistry.h"
#include "testkit.h"

#include "core/dataalbum.h"
#include "core/datamusicartist.h"
#include "core/datamusiccomposer.h"
#include "core/datamusicgenre.h"
#include "core/global.h"
#include "core/linker.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudcollection.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicerecentalbums.h"
#include "librarydbfixture.h"
#include "memberfakes.h"
#include "music/musiclist_group.h"
#include "widget/frameartist.h"
#include "widget/framefriendplaylist.h"
#include "widget/framemusicartist.h"
#include "widget/framemusiccomposer.h"
#include "widget/framemusicgenre.h"
#include "widget/framemyplaylist.h"
#include "widget/framerecentadd.h"
#include "widget/framerecentalbum.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The login in init() and the playlist routes of the fake cloud use the same token, so a test that
// changes one must change the other.
const QString GROUPTEST_TOKEN = QStringLiteral("group-member-token");

// The names come in child order, not sorted, so a comparison with a sorted copy shows whether the
// page added its tiles in order.
QStringList genreNames(MusicList_Group &p_page)
{
    QStringList names;
    for (FrameMusicGenre *tile : p_page.findChildren<FrameMusicGenre *>())
        names << tile->getData()->getName();
    return names;
}

// The gaps between the first tile and its right neighbour and the first
// tile of the next row, as the grid lays them out.
QPair<int, int> groupGaps(MusicList_Group &p_page)
{
    // The tiles get their real positions when the page is shown and its events are handled; before
    // that their geometry says nothing about the grid. The width must leave room for two tiles in
    // a row, since the second tile is taken as the right neighbour.
    p_page.resize(1200, 900);
    p_page.show();
    QApplication::processEvents();
    const QList<FrameWidget *> tiles = p_page.findChildren<FrameWidget *>();
    // -1 marks a gap that can't be measured: both with fewer than two tiles, the vertical one also
    // when there is a single row.
    if (tiles.size() < 2)
        return {-1, -1};
    const QRect first = tiles.first()->geometry();
    int vGap = -1;
    for (FrameWidget *tile : tiles)
        if (tile->y() > first.y()) {
            // QRect::bottom() and right() name the last pixel inside the tile, hence the - 1. A
            // tile at x 0 with width 200 has right() 199; a neighbour at x 218 gives 218 - 199 - 1
            // = 18.
            vGap = tile->y() - first.bottom() - 1;
            break;
        }
    return {tiles.at(1)->x() - first.right() - 1, vGap};
}

} // namespace

class TestMusicListGroup : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    // Both fakes are set up by init() and deleted by cleanup(), so they are new for each test and
    // each data row.
    FakeCloud *cloud = nullptr;

    // The sizes are chosen to exceed one page of the grids: 45 albums against pages of 30, 40
    // artists against pages of 32. The number of genres is left to the test.
    void installLibrary(int p_genres)
    {
        MediaDbSpec spec;
        spec.tracks = 150;
        spec.albums = 45;
        spec.artists = 40;
        spec.genres = p_genres;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
    }

private slots:
    void init()
    {
        // Must come first: the next line already uses the device that is started here.
        QVERIFY(MemberFakes::start(cloud, device, MemberFakes::Plain));
        FakeDeviceRecentAlbums::install(*device, FakeDeviceRecentAlbums::makeAlbums(45, 45));
        FakeCloudMember::logIn("member1", GROUPTEST_TOKEN);
    }
    // Qt Test calls this after a failed test too, so neither the login nor the fakes leak into the
    // next one. The last step runs the deletions still pending.
    void cleanup()
    {
        FakeCloudMember::logOut();
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void genresPageByTheWheelUntilTheEnd()
    {
        // 75 genres make two full pages of 30 and a last one of 15.
        installLibrary(75);
        MusicList_Group page(MusicList_Group::Type_Genre);
        page.resize(1200, 800);
        // In spite of its name, this slot is what loads the page, for the library grids as well as
        // for the playlists.
        page.slot_myPlaylistChanged();
        QCOMPARE(page.tileCount(), 30);
        QStringList sorted = genreNames(page);
        std::sort(sorted.begin(), sorted.end());
        // Plain string order, in which "Genre 10" would come before "Genre 2".
        QCOMPARE(genreNames(page), sorted);
        // Every genre's cover is one of its tracks' album covers.
        for (FrameMusicGenre *tile : page.findChildren<FrameMusicGenre *>())
            QVERIFY2(tile->getData()->getAlbum_art().startsWith("/covers/album_"), qPrintable(tile->getData()->getName()));
        // Turning the wheel up must not load anything; the negative steps below are the ones that
        // ask for the next page.
        TestKit::wheel(&page, 120);
        QCOMPARE(page.tileCount(), 30);
        TestKit::wheel(&page, -120);
        QCOMPARE(page.tileCount(), 60);
        TestKit::wheel(&page, -120);
        QCOMPARE(page.tileCount(), 75);
        // The short third page was the end, so a further turn adds nothing.
        TestKit::wheel(&page, -120);
        QCOMPARE(page.tileCount(), 75);
        // The count alone would not notice a page loaded twice in place of another; 75 different
        // names do.
        QCOMPARE(genreNames(page).toSet().size(), 75);

        // A refresh starts again from the first page, nothing doubled.
        page.slot_myPlaylistChanged();
        // Lets the old tiles go before counting, so that the 30 are those of the new first page.
        TestKit::flushDeletes();
        QCOMPARE(page.tileCount(), 30);
    }

    void artistsAndComposers()
    {
        installLibrary(4);
        MusicList_Group artists(MusicList_Group::Type_Artist);
        artists.slot_myPlaylistChanged();
        // The artist grid starts with 32 tiles, not 30; the wheel then brings the remaining 8 of
        // the 40.
        QCOMPARE(artists.findChildren<FrameMusicArtist *>().size(), 32);
        QStringList names;
        for (FrameMusicArtist *tile : artists.findChildren<FrameMusicArtist *>())
            names << tile->getData()->getArtist();
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        TestKit::wheel(&artists, -120);
        QCOMPARE(artists.tileCount(), 40);

        MusicList_Group recommended(MusicList_Group::Type_RecommendArtist);
        recommended.slot_myPlaylistChanged();
        QCOMPARE(recommended.findChildren<FrameArtist *>().size(), 32);
        // No gap between neighbours and 5 pixels between rows, unlike the 18 and 40 of the
        // playlist grids.
        QCOMPARE(groupGaps(recommended), qMakePair(0, 5));

        // Tracks without a composer stand under "<unknown>", which is no composer.
        MusicList_Group composers(MusicList_Group::Type_Composer);
        composers.slot_myPlaylistChanged();
        QStringList composerNames;
        for (FrameMusicComposer *tile : composers.findChildren<FrameMusicComposer *>())
            composerNames << tile->getData()->getComposer();
        composerNames.sort();
        QCOMPARE(composerNames, (QStringList{"Composer 1", "Composer 2", "Composer 3"}));
    }

    void recentlyPlayedGridShowsEveryAlbum()
    {
        installLibrary(4);
        MusicList_Group page(MusicList_Group::Type_RecentPlayed);
        page.slot_myPlaylistChanged();
        QVERIFY(device->waitFor("music.playlist.get"));
        // Compares the whole body, so an additional key would fail too.
        QCOMPARE(device->last("music.playlist.get").json(), (QJsonObject{{"name", "recent_lirk"}}));
        // The reply arrives through the event loop, so the count is polled. All 45 albums stand
        // there without a turn of the wheel.
        QTRY_COMPARE(page.findChildren<FrameRecentAlbum *>().size(), 45);
        QVERIFY(page.findChildren<FrameRecentAlbum *>().first()->isSmall());
        // The list is not paged.
        TestKit::wheel(&page, -120);
        // Gives an unwanted second request time to reach the device before the requests are
        // counted.
        QTest::qWait(100);
        QCOMPARE(device->requests("music.playlist.get").size(), 1);
    }

    void playlistGridsAskTheCloud_data()
    {
        // The type travels as an int, so the rows cast the enum: Qt Test requires the value to
        // have exactly the type of its column.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("keys");
        QTest::newRow("mine") << int(MusicList_Group::Type_MyPlaylist) << "/playlist" << QJsonObject();
        // The friends' list sends one more key than the member's own, and its value is a string.
        QTest::newRow("friends") << int(MusicList_Group::Type_FriendPlaylist) << "/playlist/friend"
                                 << QJsonObject{{"permission", "1"}};
    }
    void playlistGridsAskTheCloud()
    {
        QFETCH(int, type);
        QFETCH(QString, path);
        QFETCH(QJsonObject, keys);
        // Both lists are served whichever one is asked for, with different lengths: a grid that
        // asks for the wrong one would end up with the wrong number of tiles.
        FakeCloudCollection::serveMyPlaylistsBeta(*cloud, GROUPTEST_TOKEN, FakeCloudMember::makePlaylists(12), 12);
        FakeCloudCollection::serveFriendPlaylists(*cloud, GROUPTEST_TOKEN, FakeCloudMember::makePlaylists(7), 7);
        MusicList_Group page(type);
        page.slot_myPlaylistChanged();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, path));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyV3Beta, path);
        QCOMPARE(request.rawQuery, QString("page=0&size=50"));
        // These two keys go out with both lists; those of the data row are added to them before
        // the bodies are compared.
        QJsonObject body{{"local_ip", device->ip()}, {"mac_address", global.device.getDeviceID()}};
        for (auto it = keys.begin(); it != keys.end(); ++it)
            body.insert(it.key(), it.value());
        QCOMPARE(request.json(), body);
        const bool flagMine = type == MusicList_Group::Type_MyPlaylist;
        QTRY_COMPARE(page.tileCount(), flagMine ? 12 : 7);
        QCOMPARE(groupGaps(page), qMakePair(18, 40));

        // Only the member's own grid follows the playlist changes.
        emit Linker::getInstance()->signal_myPlaylistChanged();
        // A fixed wait, since for the friends' grid the point is that nothing happens.
        QTest::qWait(200);
        // The first request came from the load above. The signal adds a second one for the
        // member's own grid and none for the friends'.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, path).size(), flagMine ? 2 : 1);
        TestKit::flushDeletes();
        // The member's grid was loaded twice by now; 12 and not 24 shows that the second reply
        // replaced the tiles of the first.
        QCOMPARE(page.tileCount(), flagMine ? 12 : 7);
    }

    // Logged out: nothing goes to the cloud, the home's login notice shows
    // in place of the grid, and a login while the grid is shown loads it.
    void playlistGridsWithoutMemberShowTheLoginNotice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");
        QTest::newRow("mine") << int(MusicList_Group::Type_MyPlaylist) << "/playlist";
        QTest::newRow("friends") << int(MusicList_Group::Type_FriendPlaylist) << "/playlist/friend";
    }
    void playlistGridsWithoutMemberShowTheLoginNotice()
    {
        QFETCH(int, type);
        QFETCH(QString, path);
        // The cloud would answer, so an empty grid below comes from the page not asking.
        FakeCloudCollection::serveMyPlaylistsBeta(*cloud, GROUPTEST_TOKEN, FakeCloudMember::makePlaylists(4), 4);
        FakeCloudCollection::serveFriendPlaylists(*cloud, GROUPTEST_TOKEN, FakeCloudMember::makePlaylists(3), 3);
        // Takes back the login made by init().
        FakeCloudMember::logOut();
        DialogHook::reset();
        MusicList_Group page(type);
        // The page has to be shown, because isVisible() is false for the children of a window that
        // is not.
        page.show();
        page.slot_myPlaylistChanged();
        QVERIFY(page.isLoginNoticeShown());
        QStringList texts;
        // Hidden labels are left out: the page may own others, but the notice must be the one text
        // to be seen.
        for (QLabel *label : page.findChildren<QLabel *>())
            if (label->isVisible())
                texts << label->text();
        QCOMPARE(texts, QStringList{"It is available after login."});
        auto *login = page.findChild<QPushButton *>("btn_login");
        QVERIFY(login && login->isVisible());
        // The answer is set before the click, because the dialog opens and closes within it; the
        // next line already finds it among those seen.
        DialogHook::answerNext(DialogHook::Reject);
        login->click();
        QCOMPARE(DialogHook::seen().size(), 1);
        QCOMPARE(DialogHook::seen().first().className, QString("Dialog::DialogLogin"));
        // A login signal that left no session changes nothing.
        emit Linker::getInstance()->signal_logined();
        QTest::qWait(100);
        // Counts the requests to the cloud on any path, not just those for the list under test.
        QCOMPARE(cloud->server().requests().size(), 0);
        QCOMPARE(page.tileCount(), 0);

        // The session must exist before the signal is sent; the signal without one has just been
        // shown to load nothing.
        FakeCloudMember::logIn("member1", GROUPTEST_TOKEN);
        emit Linker::getInstance()->signal_logined();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, path));
        QTRY_COMPARE(page.tileCount(), type == MusicList_Group::Type_MyPlaylist ? 4 : 3);
        QVERIFY(!page.isLoginNoticeShown());

        // Logged out again: the next visit shows the notice, not the old tiles.
        FakeCloudMember::logOut();
        page.slot_myPlaylistChanged();
        QVERIFY(page.isLoginNoticeShown());
        QCOMPARE(page.tileCount(), 0);
        // Still the one request made after the login: the visit after the logout asked for
        // nothing.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, path).size(), 1);
    }

    void noDeviceAsksNothing()
    {
        // The fake device is still running and would log a request, so a count of 0 shows that the
        // page did not send one.
        global.device.setData(QJsonObject{{"deviceIP", ""}});
        MusicList_Group page(MusicList_Group::Type_RecentPlayed);
        page.slot_myPlaylistChanged();
        QTest::qWait(100);
        QCOMPARE(device->requests("music.playlist.get").size(), 0);
    }

    void replyOfAnEarlierRefreshOrALeftPageIsDropped()
    {
        installLibrary(4);
        // The route captures this counter by reference, which lets the test set it back to 0
        // further down and get the slow reply once more.
        int asked = 0;
        device->route("music.playlist.get", [&asked](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                QJsonObject{{"status", "OK"},
                            {"data", QJsonObject{{"mArr", FakeDeviceRecentAlbums::makeAlbums(asked == 0 ? 20 : 5, 45)}}}});
            // The counter goes up here, after the body above has read it, so both lines see the
            // same value: request 0 gets 20 albums after 300 ms, later ones get 5 at once.
            reply.delayMs = asked++ == 0 ? 300 : 0;
            return reply;
        });
        MusicList_Group page(MusicList_Group::Type_RecentPlayed);
        page.slot_myPlaylistChanged();
        // The first request must have arrived before the second refresh, otherwise it would not be
        // sure which of them gets the slow reply.
        QVERIFY(device->waitFor("music.playlist.get"));
        page.slot_myPlaylistChanged();
        QTRY_COMPARE(page.tileCount(), 5);
        // Outlasts the 300 ms of the first reply. If that were still accepted, the grid would show
        // its 20 albums, or 25 if they were added.
        QTest::qWait(500);
        QCOMPARE(page.tileCount(), 5);

        // Left while its request runs: the late reply changes nothing either.
        asked = 0;
        page.show();
        page.slot_myPlaylistChanged();
        // Two requests were logged by the first half, so this one is the third.
        QVERIFY(device->waitFor("music.playlist.get", 3));
        // Hiding the page is what counts as leaving it; it has to happen while the 300 ms are
        // still running.
        page.hide();
        QTest::qWait(500);
        QCOMPARE(page.tileCount(), 0);
    }

    void albumSearchAndRecentlyAdded()
    {
        installLibrary(4);
        MusicList_Group search(MusicList_Group::Type_SearchAlbum);
        // Setting the text loads the grid at once from the library, without the slot and without
        // waiting.
        search.setSearchText("Album 1");
        QStringList names;
        for (FrameRecentAdd *tile : search.findChildren<FrameRecentAdd *>())
            names << tile->getAlbum()->getAlbum();
        QCOMPARE(names.size(), 11); // Album 1 and Album 10 to 19
        QVERIFY(names.first() == "Album 1");
        search.setSearchText("Album 4");
        // The tiles of the search before must be gone before the new ones are counted.
        TestKit::flushDeletes();
        QCOMPARE(search.tileCount(), 7); // Album 4 and Album 40 to 45

        MusicList_Group added(MusicList_Group::Type_RecentAdded);
        added.slot_myPlaylistChanged();
        QCOMPARE(added.tileCount(), 30);
        // The album with the highest number comes first, so the list runs from the newest to the
        // oldest.
        QCOMPARE(added.findChildren<FrameRecentAdd *>().first()->getAlbum()->getAlbum(), QString("Album 45"));
        // The title carries the album's name as well.
        QCOMPARE(added.findChildren<FrameRecentAdd *>().first()->getAlbum()->getTitle(), QString("Album 45"));
        TestKit::wheel(&added, -120);
        // 30 is the end of this list although the library has 45 albums: the wheel does not page
        // it.
        QCOMPARE(added.tileCount(), 30);
    }
};

LIRK_TEST(TestMusicListGroup)
#include "tst_musiclist_group.moc"
