// The music home against the fake device and cloud on a generated library:
// recently played albums (at most thirty, their texts when there are none
// or the reply is unusable), the albums added last, the login notice of the
// playlist rows and their loads after a login, the reloads each event
// makes, replies of a replaced load dropped, and a tile under the mouse
// that adds no Tab stop.
#include "testregistry.h"
#include "testkit.h"

#include "core/constants.h"
#include "core/dataalbum.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudcollection.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicerecentalbums.h"
#include "librarydbfixture.h"
#include "memberfakes.h"
#include "music/musichome.h"
#include "tabwalk.h"
#include "widget/imagelabel.h"
#include "widget/uiutil.h"
#include "widget/frameartist.h"
#include "widget/framefriendplaylist.h"
#include "widget/framemyplaylist.h"
#include "widget/framerecentadd.h"
#include "widget/framerecentalbum.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

namespace {

const QString HOMETEST_TOKEN = QStringLiteral("home-member-token");

// Each row of the page is a stack named after its view-all code. The result is null for an unknown
// code and the callers use it unchecked, so pass only codes of rows the page has.
QStackedWidget *homeStack(MusicHome &p_home, const QString &p_viewAllMode)
{
    return p_home.findChild<QStackedWidget *>("stack_" + p_viewAllMode);
}

// Counts tiles on all pages of the row's stack, hidden ones too. A count alone does not show that
// the tiles are visible, which is why some tests also check currentIndex.
template <class Tile>
int homeTiles(MusicHome &p_home, const QString &p_viewAllMode)
{
    return homeStack(p_home, p_viewAllMode)->findChildren<Tile *>().size();
}

// The text the row shows when it shows no tiles.
QString homeText(MusicHome &p_home, const QString &p_viewAllMode)
{
    // Only the current page counts. If it is itself a label, its text is returned; otherwise the
    // texts of its labels and then its buttons are joined with '|', so the login page reads "It is
    // available after login.|login".
    QStackedWidget *stack = homeStack(p_home, p_viewAllMode);
    auto *label = qobject_cast<QLabel *>(stack->currentWidget());
    if (label)
        return label->text();
    QStringList texts;
    for (QLabel *child : stack->currentWidget()->findChildren<QLabel *>())
        texts << child->text();
    for (QPushButton *child : stack->currentWidget()->findChildren<QPushButton *>())
        texts << child->text();
    return texts.join('|');
}

// Lists the names in the order findChildren meets the tiles, so a compare checks the sorting of
// the albums too.
QStringList homeAlbumNames(MusicHome &p_home, const QString &p_viewAllMode)
{
    QStringList names;
    for (FrameRecentAdd *tile : homeStack(p_home, p_viewAllMode)->findChildren<FrameRecentAdd *>())
        names << tile->getAlbum()->getAlbum();
    return names;
}

} // namespace

// Building a MusicHome is enough to start its loads, so each test first sets the connection, the
// login, the library and the routes. Later loads are set off by emitting signals of the shared
// Linker, as the running program would. The page is destroyed at the end of the test, before
// cleanup deletes the fakes.
class TestMusicHome : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    // Both fakes are handed to MemberFakes::start in init and deleted in cleanup.
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        // Comes first, because the recent albums are installed on the device it starts.
        QVERIFY(MemberFakes::start(cloud, device, MemberFakes::Plain));
        FakeDeviceRecentAlbums::install(*device, FakeDeviceRecentAlbums::makeAlbums(45, 45));
        // The default for the tests here is a connected device and no member. A test that needs
        // another state sets it before building its page.
        global.flagConnected = true;
        FakeCloudMember::logOut();
        MediaDbSpec spec;
        spec.tracks = 90;
        // More than the ten albums which the row of added albums shows, so its limit is put to the
        // test.
        spec.albums = 45;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
    }
    void cleanup()
    {
        // A check that failed midway left the keyboard's look on.
        TestKit::clearApplicationStyle();
        // The flag and the login are shared by the whole process, so they are set back here rather
        // than left for the next test.
        global.flagConnected = false;
        FakeCloudMember::logOut();
        delete device;
        delete cloud;
        DialogHook::reset();
        TestKit::flushDeletes();
    }

    // The text column matters only where tiles is 0, so the first case leaves it empty. The other
    // two cases must show different texts: an empty list is not the same as a reply that cannot be
    // used.
    void recentlyPlayedShowsThirtyOrSaysWhy_data()
    {
        QTest::addColumn<int>("albums");
        QTest::addColumn<bool>("flagWithData");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("text");
        QTest::newRow("45 albums") << 45 << true << 30 << QString();
        QTest::newRow("none") << 0 << true << 0 << "There are no recently played albums.";
        // Three albums are set up, but the route is then replaced by a reply without them, so the
        // number must not matter.
        QTest::newRow("no data") << 3 << false << 0 << "You cannot check the recently played album information.";
    }
    void recentlyPlayedShowsThirtyOrSaysWhy()
    {
        QFETCH(int, albums);
        QFETCH(bool, flagWithData);
        QFETCH(int, tiles);
        QFETCH(QString, text);
        FakeDeviceRecentAlbums::setAlbums(*device, FakeDeviceRecentAlbums::makeAlbums(albums, 45));
        // The status still says OK and only the data is missing, so the page cannot go by the
        // status alone.
        if (!flagWithData)
            device->route("music.playlist.get", FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}}));
        MusicHome home;
        // No call starts the load; building the page did.
        QVERIFY(device->waitFor("music.playlist.get"));
        const FakeHttpServer::Request request = device->last("music.playlist.get");
        QCOMPARE(request.json(), (QJsonObject{{"name", "recent_lirk"}}));
        QVERIFY(request.header("authorization").isEmpty());
        if (tiles > 0) {
            // With 45 albums served, the row stops at 30 tiles.
            QTRY_COMPARE(homeTiles<FrameRecentAlbum>(home, PAGECODE_M_VA_PLAYALBUM), tiles);
            // Page 1 of the stack holds the tiles. The count alone would also be met by tiles on a
            // hidden page.
            QCOMPARE(homeStack(home, PAGECODE_M_VA_PLAYALBUM)->currentIndex(), 1);
        } else {
            QTRY_COMPARE(homeText(home, PAGECODE_M_VA_PLAYALBUM), text);
            QCOMPARE(homeTiles<FrameRecentAlbum>(home, PAGECODE_M_VA_PLAYALBUM), 0);
        }
    }

    // These rows come from the library on disk and are filled by the time the constructor returns,
    // so plain compares do without waiting.
    void libraryRowsNewestAlbumsAndArtists()
    {
        MusicHome home;
        // Album n was added after album n-1: the ten newest, newest first.
        QCOMPARE(homeAlbumNames(home, PAGECODE_M_VA_ADDEDALBUM),
                 (QStringList{"Album 45", "Album 44", "Album 43", "Album 42", "Album 41", "Album 40", "Album 39",
                              "Album 38", "Album 37", "Album 36"}));
        QCOMPARE(homeStack(home, PAGECODE_M_VA_ADDEDALBUM)->currentIndex(), 1);
        // The library has five artists, each with albums.
        QCOMPARE(homeTiles<FrameArtist>(home, PAGECODE_M_VA_RECOMMENDARTIST), 5);
    }

    void withoutLibraryTheRowsKeepTheirTexts()
    {
        // Removed before the page is built, since the rows are read in its constructor. The check
        // matters: a file left behind would fill the rows.
        QVERIFY(QFile::remove(SqliteHelper::pathLirk()));
        MusicHome home;
        QCOMPARE(homeText(home, PAGECODE_M_VA_ADDEDALBUM), QString("There are no recently added albums."));
        QCOMPARE(homeText(home, PAGECODE_M_VA_RECOMMENDARTIST), QString("There are no recommended artists."));
    }

    void notConnectedAsksTheDeviceNothing()
    {
        // Overrides the flag set by init before the page looks at it.
        global.flagConnected = false;
        MusicHome home;
        QCOMPARE(homeText(home, PAGECODE_M_VA_PLAYALBUM), QString("Device connection is required."));
        // The row changes its text at once on this signal, but the flag is still false, so no
        // request may follow.
        emit Linker::getInstance()->signal_devicePowerChanged();
        QCOMPARE(homeText(home, PAGECODE_M_VA_PLAYALBUM), QString("Retrieving information."));
        // A request that should not be sent cannot be waited for, so it gets 100 ms to show up.
        QTest::qWait(100);
        QCOMPARE(device->requests("music.playlist.get").size(), 0);
    }

    // Goes through three states: logged out, a login signal without a session, and a real login,
    // which loads both playlist rows.
    void loggedOutShowsLoginThenLoadsAfterLogin()
    {
        // Both routes stand ready before the login: no playlists of the member's own and three of
        // friends, so one row ends with a text and the other with tiles.
        FakeCloudCollection::serveMyPlaylistsBeta(*cloud, HOMETEST_TOKEN, QJsonArray(), 0);
        FakeCloudCollection::serveFriendPlaylists(*cloud, HOMETEST_TOKEN, FakeCloudMember::makePlaylists(3), 3);
        MusicHome home;
        const QString notice = QStringLiteral("It is available after login.|login");
        QCOMPARE(homeText(home, PAGECODE_M_VA_MYPLAYLIST), notice);
        QCOMPARE(homeText(home, PAGECODE_M_VA_FRIENDPLAYLIST), notice);

        // The answer is laid ready before the click, because the dialog opens and closes within
        // click(); the next line already finds it among those seen.
        DialogHook::answerNext(DialogHook::Reject);
        homeStack(home, PAGECODE_M_VA_MYPLAYLIST)->findChild<QPushButton *>("btn_login")->click();
        QCOMPARE(DialogHook::seen().size(), 1);
        QCOMPARE(DialogHook::seen().first().className, QString("Dialog::DialogLogin"));
        // A signal of a login that left no session changes nothing.
        emit Linker::getInstance()->signal_logined();
        QCOMPARE(homeText(home, PAGECODE_M_VA_MYPLAYLIST), notice);

        // The session must exist before the signal is sent. The step above shows that the signal
        // without a session loads nothing.
        FakeCloudMember::logIn("member1", HOMETEST_TOKEN);
        emit Linker::getInstance()->signal_logined();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist"));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist/friend"));
        const FakeHttpServer::Request mine = cloud->last(FakeCloud::LegacyV3Beta, "/playlist");
        // The member's own list takes page and size in the query, while the friends' list below
        // has an empty query and sends them as numbers in the body.
        QCOMPARE(mine.rawQuery, QString("page=0&size=10"));
        QCOMPARE(mine.json(), (QJsonObject{{"local_ip", device->ip()}, {"mac_address", global.device.getDeviceID()}}));
        QCOMPARE(mine.header("authorization"), QByteArray("Bearer ") + HOMETEST_TOKEN.toUtf8());
        const FakeHttpServer::Request friends = cloud->last(FakeCloud::LegacyV3Beta, "/playlist/friend");
        QCOMPARE(friends.rawQuery, QString());
        QCOMPARE(friends.json(), (QJsonObject{{"local_ip", device->ip()},
                                              {"mac_address", global.device.getDeviceID()},
                                              {"permission", "1"},
                                              {"type", "music"},
                                              {"page", 0},
                                              {"size", 10}}));
        QTRY_COMPARE(homeText(home, PAGECODE_M_VA_MYPLAYLIST), QString("There is no My Playlist."));
        QTRY_COMPARE(homeTiles<FrameFriendPlayList>(home, PAGECODE_M_VA_FRIENDPLAYLIST), 3);
        // The tiles of this playlist row are on page 2 of its stack, not on page 1 as in the album
        // rows.
        QCOMPARE(homeStack(home, PAGECODE_M_VA_FRIENDPLAYLIST)->currentIndex(), 2);
    }

    // An error from the cloud and an empty list must give different texts. The reload then shows
    // that a row which failed can still be filled.
    void playlistFailuresAndTheirReloads()
    {
        FakeCloudMember::logIn("member1", HOMETEST_TOKEN);
        cloud->route(FakeCloud::LegacyV3Beta, "/playlist", FakeHttpServer::Reply::withStatus(500));
        FakeCloudCollection::serveFriendPlaylists(*cloud, HOMETEST_TOKEN, QJsonArray(), 0);
        MusicHome home;
        QTRY_COMPARE(homeText(home, PAGECODE_M_VA_MYPLAYLIST), QString("My playlist information cannot be checked."));
        QTRY_COMPARE(homeText(home, PAGECODE_M_VA_FRIENDPLAYLIST), QString("There is no friend playlist."));

        // A changed playlist reloads the member's own row only.
        FakeCloudCollection::serveMyPlaylistsBeta(*cloud, HOMETEST_TOKEN, FakeCloudMember::makePlaylists(4), 4);
        emit Linker::getInstance()->signal_myPlaylistChanged();
        QTRY_COMPARE(homeTiles<FrameMyPlayList>(home, PAGECODE_M_VA_MYPLAYLIST), 4);
        // Gives a needless reload of the friends' row time to reach the cloud before the requests
        // are counted.
        QTest::qWait(100);
        // One request from building the page and one from the signal; the friends' row stays at
        // its first.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/playlist").size(), 2);
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/playlist/friend").size(), 1);
    }

    void replyOfAReplacedLoadChangesNothing()
    {
        // The first load's answer (45 albums) comes after the second's (none).
        int asked = 0;
        device->route("music.playlist.get", [&asked](const FakeHttpServer::Request &) {
            // asked grows after the compare, so only the first request gets the 45 albums and
            // every later one an empty list.
            const QJsonArray albums = asked++ == 0 ? FakeDeviceRecentAlbums::makeAlbums(45, 45) : QJsonArray();
            FakeHttpServer::Reply reply =
                FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}, {"data", QJsonObject{{"mArr", albums}}}});
            // The filled reply waits 300 ms and the empty one goes out at once, so the older
            // answer arrives last.
            reply.delayMs = albums.isEmpty() ? 0 : 300;
            return reply;
        });
        MusicHome home;
        // Makes sure the first load has taken the slow reply before the second is started.
        QVERIFY(device->waitFor("music.playlist.get"));
        emit Linker::getInstance()->signal_connected();
        QVERIFY(device->waitFor("music.playlist.get", 2));
        QTRY_COMPARE(homeText(home, PAGECODE_M_VA_PLAYALBUM), QString("There are no recently played albums."));
        // Longer than the 300 ms delay. Without this wait the checks below would run before the
        // old reply could put its 30 tiles in the row.
        QTest::qWait(500);
        QCOMPARE(homeTiles<FrameRecentAlbum>(home, PAGECODE_M_VA_PLAYALBUM), 0);
        QCOMPARE(homeText(home, PAGECODE_M_VA_PLAYALBUM), QString("There are no recently played albums."));
    }

    void viewAllNamesItsSection()
    {
        MusicHome home;
        QSignalSpy spy(&home, &MusicHome::signal_clickedViewAll);
        // All view-all buttons share one object name, so the loop clicks every section's button,
        // in the order findChildren gives them.
        for (QPushButton *button : home.findChildren<QPushButton *>("btn_viewAll"))
            button->click();
        QStringList codes;
        for (const QList<QVariant> &call : spy)
            codes << call.first().toString();
        // The signal's first argument is the code of the section. Order counts here: a button
        // wired to a neighbour's code would show up as a swap.
        QCOMPARE(codes, (QStringList{PAGECODE_M_VA_PLAYALBUM, PAGECODE_M_VA_ADDEDALBUM, PAGECODE_M_VA_MYPLAYLIST,
                                     PAGECODE_M_VA_FRIENDPLAYLIST, PAGECODE_M_VA_RECOMMENDARTIST}));
    }

    // The pointer resting on a tile shows its overlay and buttons; the Tab
    // key still finds the page's stops and no other, each marked.
    void tileUnderTheMouseAddsNoStop()
    {
        // Set for the whole application, so it outlives this test's widgets; cleanup takes it off.
        UiUtil::applyApplicationStyle(qApp);
        // The section's dark ground, which its sheet gives every widget of
        // the page in the window: the marks' colours are chosen for it.
        QWidget window;
        window.setStyleSheet(QStringLiteral("background-color:#212121"));
        // The window owns the page and deletes it when it goes out of scope.
        auto *home = new MusicHome(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(home);
        window.resize(1024, 768);
        window.show();
        window.activateWindow();
        // Keyboard focus works only in an active window, and the walk over the stops depends on
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The tiles must be in place before the first walk, or the two walks would compare
        // different pages.
        QTRY_COMPARE(homeTiles<FrameRecentAlbum>(*home, PAGECODE_M_VA_PLAYALBUM), 30);
        QWindow *handle = window.windowHandle();
        // Parks the pointer two pixels from the bottom right corner, away from the tiles, so the
        // first walk is taken without an overlay.
        QTest::mouseMove(handle, QPoint(window.width() - 2, window.height() - 2));
        const QList<QWidget *> stopsAway = TabWalk::stops(&window);
        // Two empty lists would compare as equal, and the test would then prove nothing.
        QVERIFY(!stopsAway.isEmpty());

        auto *tile = homeStack(*home, PAGECODE_M_VA_PLAYALBUM)->findChildren<FrameRecentAlbum *>().first();
        // The overlay lies inside the tile's image label, so it is looked up through that label.
        auto *overlay = tile->findChild<ImageLabel *>()->findChild<QPushButton *>("hoverWidget");
        // The move is sent to the window's handle, so the point inside the overlay is first turned
        // into window coordinates.
        QTest::mouseMove(handle, overlay->mapTo(&window, QPoint(10, 10)));
        QTRY_VERIFY(overlay->isVisible());
        const QList<QWidget *> stopsUnder = TabWalk::stops(&window);
        // Sizes are compared as well as sets, because a set would hide a stop that is met twice.
        QCOMPARE(stopsUnder.size(), stopsAway.size());
        // As sets, the two walks may begin at different stops and still be equal.
        QCOMPARE(QSet<QWidget *>(stopsUnder.begin(), stopsUnder.end()),
                 QSet<QWidget *>(stopsAway.begin(), stopsAway.end()));
        // An empty description means that no stop was found without its mark.
        QCOMPARE(TabWalk::describe(TabWalk::blindStops(&window)), QString());
        // Had the overlay gone during the walk, the stops would have been counted without the
        // hover this test is about.
        QVERIFY(overlay->isVisible());
    }
};

LIRK_TEST(TestMusicHome)
#include "tst_musichome.moc"
