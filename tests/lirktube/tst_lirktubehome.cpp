// The LirkTube home page against the fake cloud: which requests leave for
// a guest and for a member, what each row shows from each reply, and that
// a row asked again never takes an earlier reply.
#include "testregistry.h"

#include "core/linker.h"
#include "dialoghook.h"
#include "lirktube/lirktubehome.h"
#include "lirktube/lirktubehomesection.h"
#include "lirktubefixture.h"
#include "widget/framelirktube.h"

#include <QPushButton>

using FakeCloudTube::menuEntry;

namespace {

// The name the cloud's menu uses, with a space in "Lirk Tube". The page's own texts say "LirkTube
// Best", so the two spellings must not be made alike.
const QString BEST = QStringLiteral("Lirk Tube Best");
const QString RECOMMENDED = QStringLiteral("Lirk Cafe Recommended Music");

} // namespace

// Checks the home page, which starts its requests on construction, so a test sets answers and
// login before it creates the page. The menu feeds the best and recommended rows for guest and
// member alike, while the recent, playlist and friends' rows depend on a login and have a request
// each. Later changes reach the page through the signals of Linker, and the tests tell old replies
// from new ones by the number of tiles. The login and the stored menu number outlive a page and
// are reset for every test.
class TestLirkTubeHome : public QObject
{
    Q_OBJECT
private:
    LirkTubeFixture::Services *services = nullptr;

    FakeCloud &cloud() { return services->cloud; }
    // The recent row's requests: the playlist tiles ask the same path with a range on the URL.
    QList<FakeHttpServer::Request> recentRequests()
    {
        // The recent row puts its range in the form body and leaves the URL without a query, which
        // is what this filter relies on.
        QList<FakeHttpServer::Request> found;
        for (const FakeHttpServer::Request &request : cloud().requests(FakeCloud::LegacyMod, "/playlist/track/fetch"))
            if (request.rawQuery.isEmpty())
                found << request;
        return found;
    }
    // Stores the entries under the name the page asks for. Call it before creating the page, whose
    // constructor already leads to the request.
    void menuOf(const QJsonArray &p_submenu) { FakeCloudTube::setMenu(cloud(), "lirktube_home", p_submenu); }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        // The number is global and survives a page. Left at 41 by one data row, it would break the
        // next one that expects 0.
        global.tube_menuNo.no = 0;
        // Tests start as a guest; those about a member log in themselves before they create the
        // page.
        FakeCloudMember::logOut();
    }
    void cleanup()
    {
        // Some tests log in, and that state is not part of the services deleted below.
        FakeCloudMember::logOut();
        delete services;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aGuestGetsOnlyTheMenu()
    {
        LirkTubeHome page;
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/menu/get"));
        // Leaves time for a request that should not be sent, as the next check is about there
        // being no second one.
        QTest::qWait(100);
        // Takes the server's whole log instead of one path, so a stray request to any address is
        // counted.
        const QList<FakeHttpServer::Request> all = cloud().server().requests();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.at(0).method, QByteArray("POST"));
        QCOMPARE(services->form(FakeCloud::LegacyMod, "/menu/get", "name"), QString("lirktube_home"));
        QCOMPARE(services->form(FakeCloud::LegacyMod, "/menu/get", "lang"), QString("ko"));
        QVERIFY(!all.at(0).headers.contains("authorization"));
        for (auto section : {LirkTubeHome::Recent, LirkTubeHome::MyPlaylists, LirkTubeHome::Friends})
            QVERIFY(page.section(section)->isShowingLogin());
        // The page is not shown here, so isVisible() would be false for every row. isHidden()
        // tells whether the row itself was hidden.
        QVERIFY(!page.section(LirkTubeHome::Recent)->isHidden());
    }

    // Each row gives the menu and the expected state of both sections. A message is left empty
    // where tiles are expected, since it is not compared then. "menuNo" is the number the page
    // should store from the best playlist.
    void menuFillsBestAndRecommended_data()
    {
        QTest::addColumn<QJsonArray>("submenu");
        QTest::addColumn<bool>("flagFail");
        QTest::addColumn<int>("menuNo");
        QTest::addColumn<int>("bestTiles");
        QTest::addColumn<QString>("bestMessage");
        QTest::addColumn<int>("recommendedTiles");
        QTest::addColumn<QString>("recommendedMessage");
        const QJsonArray best{menuEntry(BEST, QJsonArray{QJsonObject{{"no", 41}, {"tracks", FakeCloudTube::videos(3)}}})};
        QTest::newRow("best tracks") << best << false << 41 << 3 << "" << 0 << "Gathering Information";
        // The playlist exists but is empty, so its number 41 is stored all the same. In the next
        // row there is no playlist to take a number from, and the text speaks of a failed lookup
        // instead.
        QTest::newRow("best without tracks")
            << QJsonArray{menuEntry(BEST, QJsonArray{QJsonObject{{"no", 41}, {"tracks", QJsonArray()}}})} << false << 41 << 0
            << "There is no LirkTube Best." << 0 << "Gathering Information";
        QTest::newRow("best without playlists") << QJsonArray{QJsonObject{{"nm", BEST}}} << false << 0 << 0
                                                << "Unable to verify LirkTube Best Information." << 0
                                                << "Gathering Information";
        // A menu without a best entry leaves that section at "Device connection is required.",
        // just as the rows above leave the recommended section at "Gathering Information".
        QTest::newRow("three recommended") << QJsonArray{menuEntry(RECOMMENDED, FakeCloudTube::playlists(3))} << false << 0
                                           << 0 << "Device connection is required." << 3 << "";
        // Twelve playlists are sent and ten tiles expected: the row stops at ten.
        QTest::newRow("twelve recommended") << QJsonArray{menuEntry(RECOMMENDED, FakeCloudTube::playlists(12))} << false
                                            << 0 << 0 << "Device connection is required." << 10 << "";
        QTest::newRow("no recommended") << QJsonArray{menuEntry(RECOMMENDED, QJsonArray())} << false << 0 << 0
                                        << "Device connection is required." << 0 << "No recommended list on LirkTube.";
        // Uses the menu with three best videos on purpose. If the page read anything from the
        // refused request, 41 or three tiles would show up.
        QTest::newRow("failed menu") << best << true << 0 << 0 << "Device connection is required." << 0
                                     << "Gathering Information";
    }
    void menuFillsBestAndRecommended()
    {
        QFETCH(QJsonArray, submenu);
        QFETCH(bool, flagFail);
        QFETCH(int, menuNo);
        QFETCH(int, bestTiles);
        QFETCH(QString, bestMessage);
        QFETCH(int, recommendedTiles);
        QFETCH(QString, recommendedMessage);
        menuOf(submenu);
        if (flagFail)
            FakeCloudTube::setRefusal(cloud(), "/menu/get", FakeCloudTube::Failure);
        LirkTubeHome page;
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/menu/get"));
        LirkTubeHomeSection *best = page.section(LirkTubeHome::Best);
        LirkTubeHomeSection *recommended = page.section(LirkTubeHome::Recommended);
        // A row ends in one of two ways, with tiles or with a text, and either one ends the wait.
        QTRY_VERIFY(best->isShowingTiles() || best->message() == bestMessage);
        QTRY_VERIFY(recommended->isShowingTiles() || recommended->message() == recommendedMessage);
        // For a section the menu leaves alone, the expected text is there from the start and the
        // waits above pass at once. The pause lets the reply arrive before the final values are
        // read.
        QTest::qWait(50);
        QCOMPARE(global.tube_menuNo.no, menuNo);
        QCOMPARE(best->tileCount(), bestTiles);
        // Here the tiles view goes together with having at least one tile; otherwise the text is
        // shown and compared.
        QCOMPARE(best->isShowingTiles(), bestTiles > 0);
        if (bestTiles == 0)
            QCOMPARE(best->message(), bestMessage);
        QCOMPARE(recommended->tileCount(), recommendedTiles);
        if (recommendedTiles == 0)
            QCOMPARE(recommended->message(), recommendedMessage);
        // The best tiles' own records are the member's: a guest asks none.
        QVERIFY(cloud().requests(FakeCloud::LegacyMod, "/playlist/track/get").isEmpty());
    }

    // A member's best tiles ask for their own record, one each.
    void aMembersBestTilesAskTheirRecord()
    {
        // Has to come before the page, as the tiles ask for records only when there is a member.
        LirkTubeFixture::logIn();
        const QJsonArray videos = FakeCloudTube::videos(3);
        menuOf(QJsonArray{menuEntry(BEST, QJsonArray{QJsonObject{{"no", 41}, {"tracks", videos}}})});
        LirkTubeHome page;
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/get", 3));
        QStringList asked;
        for (const FakeHttpServer::Request &request : cloud().requests(FakeCloud::LegacyMod, "/playlist/track/get"))
            asked << FakeCloudTubeMember::formValue(request, "playurl");
        QStringList expected;
        for (const QJsonValue &video : videos)
            expected << video.toObject().value("playurl").toString();
        // The three requests may arrive in any order, so both lists are sorted. Duplicates remain,
        // so asking twice for one video and never for another still fails.
        asked.sort();
        expected.sort();
        QCOMPARE(asked, expected);
    }

    void aMemberGetsTheMemberRows()
    {
        LirkTubeFixture::logIn();
        // The recent row is an ordinary playlist of the member, found by its number, which the
        // fixture keeps as text.
        FakeCloudTubeMember::setPlaylistTracks(cloud(), LirkTubeFixture::RECENT_PLAYLIST.toInt(), FakeCloudTube::videos(4));
        // Three playlists, the second of type "music": the row leaves that one out and ends with
        // two tiles.
        FakeCloudTube::setMyPlaylists(cloud(), QJsonArray{FakeCloudTube::playlist(1), FakeCloudTube::playlist(2, "music"),
                                                          FakeCloudTube::playlist(3)});
        LirkTubeHome page;
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/menu/get"));
        // value(0) gives an empty request if there is none, so the compares below fail with a
        // message instead of reading past the list.
        const FakeHttpServer::Request recent = recentRequests().value(0);
        QCOMPARE(FakeCloudTubeMember::formValue(recent, "range_start"), QString("0"));
        QCOMPARE(FakeCloudTubeMember::formValue(recent, "range_end"), QString("10"));
        QCOMPARE(FakeCloudTubeMember::formValue(recent, "playlistno"), LirkTubeFixture::RECENT_PLAYLIST);
        // This request names the device by its address and id besides the type. The expected
        // values come from the same global device object, so the test does not depend on the
        // machine it runs on.
        QCOMPARE(cloud().last(FakeCloud::LegacyV3, "/playlist").json(),
                 (QJsonObject{{"local_ip", global.device.getDeviceIP()},
                              {"mac_address", global.device.getDeviceID()},
                              {"type", "youtube"}}));
        QCOMPARE(services->form(FakeCloud::LegacyMod, "/user/friend/fetch", "username"), QString("member"));

        QTRY_COMPARE(page.section(LirkTubeHome::Recent)->tileCount(), 4);
        QVERIFY(page.section(LirkTubeHome::Recent)->isShowingTiles());
        QTRY_COMPARE(page.section(LirkTubeHome::MyPlaylists)->tileCount(), 2);
        // The row is not hidden once it has playlists to show; memberRowMessages() covers the
        // hidden case.
        QVERIFY(!page.section(LirkTubeHome::MyPlaylists)->isHidden());
        // No friends' playlist: "totalcount" 0 keeps the row hidden.
        QTRY_COMPARE(page.section(LirkTubeHome::Friends)->message(), QString("There is no Friends Playlist."));
        // The row gets its text even though it is hidden, so the wait on the message above shows
        // that the reply was handled before this check.
        QVERIFY(page.section(LirkTubeHome::Friends)->isHidden());
    }

    // The refusal applies to all three member requests at once. The recent row has the same text
    // for an empty list and a failure; the other two rows tell them apart.
    void memberRowMessages_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("recent");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("friends");
        QTest::newRow("empty") << int(FakeCloudTube::Answer) << "No recently Played List" << "There is no My Playlist."
                               << "There is no Friends Playlist.";
        QTest::newRow("failed") << int(FakeCloudTube::Failure) << "No recently Played List"
                                << "Unable to verify My Playlist Information."
                                << "Unable to verify My Friends Playlist Information.";
    }
    void memberRowMessages()
    {
        QFETCH(int, refusal);
        QFETCH(QString, recent);
        QFETCH(QString, mine);
        QFETCH(QString, friends);
        // In the "empty" row this sets the normal answer, so both cases run through the same code.
        // It precedes the login and the page, whose first requests must already meet it.
        for (const char *path : {"/playlist/track/fetch", "/playlist", "/user/friend/fetch"})
            FakeCloudTube::setRefusal(cloud(), path, FakeCloudTube::Refusal(refusal));
        LirkTubeFixture::logIn();
        LirkTubeHome page;
        QTRY_COMPARE(page.section(LirkTubeHome::Recent)->message(), recent);
        QTRY_COMPARE(page.section(LirkTubeHome::MyPlaylists)->message(), mine);
        QTRY_COMPARE(page.section(LirkTubeHome::Friends)->message(), friends);
        // The playlists' row is hidden after a failure as well as after an empty list, though its
        // message differs.
        QVERIFY(page.section(LirkTubeHome::MyPlaylists)->isHidden());
    }

    void friendsShowOnceTheyHavePlaylists()
    {
        LirkTubeFixture::logIn();
        FakeCloudTube::setFriendPlaylists(cloud(), FakeCloudTube::playlists(2));
        LirkTubeHome page;
        // Waiting for the tiles first makes sure the reply is in, as it is the reply that brings
        // the row into view.
        QTRY_COMPARE(page.section(LirkTubeHome::Friends)->tileCount(), 2);
        QVERIFY(!page.section(LirkTubeHome::Friends)->isHidden());
    }

    // Three loads of the recent row bring three, five and two videos, and the five-video reply is
    // made to arrive last. The tile count thus names the reply on show.
    void aLaterLoginDropsTheEarlierReply()
    {
        const int recentNo = LirkTubeFixture::RECENT_PLAYLIST.toInt();
        LirkTubeFixture::logIn();
        FakeCloudTubeMember::setPlaylistTracks(cloud(), recentNo, FakeCloudTube::videos(3));
        LirkTubeHome page;
        // The first load must be complete, so that the tiles have something to lose when the next
        // login is announced.
        QTRY_COMPARE(page.section(LirkTubeHome::Recent)->tileCount(), 3);

        // The first login's request answers last, with five videos.
        FakeCloudTube::setDelay(cloud(), "/playlist/track/fetch", 500);
        FakeCloudTubeMember::setPlaylistTracks(cloud(), recentNo, FakeCloudTube::videos(5));
        // The signal alone starts a new load; the member stays the same.
        emit Linker::getInstance()->signal_logined();
        // The delay and the five videos must be taken by this second request before both are
        // changed below.
        QTRY_COMPARE(recentRequests().size(), 2);
        // Read at once, while the reply is still held back: a new load empties the row and puts
        // the waiting text there instead of leaving the old tiles.
        QCOMPARE(page.section(LirkTubeHome::Recent)->tileCount(), 0);
        QCOMPARE(page.section(LirkTubeHome::Recent)->message(), QString("Gathering Information"));
        FakeCloudTube::setDelay(cloud(), "/playlist/track/fetch", 0);
        FakeCloudTubeMember::setPlaylistTracks(cloud(), recentNo, FakeCloudTube::videos(2));
        emit Linker::getInstance()->signal_logined();
        QTRY_COMPARE(page.section(LirkTubeHome::Recent)->tileCount(), 2);
        // Longer than the 500 ms delay, so the five-video reply has had its chance to replace the
        // two tiles.
        QTest::qWait(700);
        QCOMPARE(page.section(LirkTubeHome::Recent)->tileCount(), 2);
    }

    void aPlaylistChangeAsksOnlyMyPlaylists()
    {
        LirkTubeFixture::logIn();
        LirkTubeHome page;
        // All first requests of the rows must be in before the change. One arriving later would
        // look like a result of the signal and spoil the counts at the end.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/user/friend/fetch"));
        QTRY_COMPARE(recentRequests().size(), 1);
        QVERIFY(cloud().waitFor(FakeCloud::LegacyV3, "/playlist"));
        FakeCloudTube::setMyPlaylists(cloud(), FakeCloudTube::playlists(2));
        emit Linker::getInstance()->signal_myPlaylistChanged();
        // The second request to this path; the first came from the page's construction.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyV3, "/playlist", 2));
        // With the new tiles on show the reload is over, so the counts below would include other
        // requests sent along with it. Each of them must still be 1.
        QTRY_COMPARE(page.section(LirkTubeHome::MyPlaylists)->tileCount(), 2);
        QCOMPARE(cloud().requests(FakeCloud::LegacyMod, "/user/friend/fetch").size(), 1);
        QCOMPARE(recentRequests().size(), 1);
        QCOMPARE(cloud().requests(FakeCloud::LegacyMod, "/menu/get").size(), 1);
    }

    // The objects carry the page's own titles: "My playlist" here has a small p, unlike the
    // collection tab's "My Playlist", and "LirkTube Best" is not the menu's spelling.
    void viewAllNamesItsRow_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QJsonObject>("data");
        const QString mode = QStringLiteral("viewAll_home_playList");
        QTest::newRow("my playlists") << int(LirkTubeHome::MyPlaylists)
                                      << QJsonObject{{"viewAllMode", mode}, {"index", 0}, {"type", "myPlayList"},
                                                     {"title", "My playlist"}};
        QTest::newRow("friends") << int(LirkTubeHome::Friends)
                                 << QJsonObject{{"viewAllMode", mode}, {"index", 0}, {"type", "friendPlayList"},
                                                {"title", "Friends Playlist"}};
        QTest::newRow("best") << int(LirkTubeHome::Best)
                              << QJsonObject{{"viewAllMode", mode}, {"index", 0}, {"type", "best"}, {"title", "LirkTube Best"}};
    }
    // Runs as a guest and without waiting for a reply, so the buttons send their object even while
    // the rows have no content.
    void viewAllNamesItsRow()
    {
        QFETCH(int, section);
        QFETCH(QJsonObject, data);
        LirkTubeHome page;
        QSignalSpy viewAll(&page, &LirkTubeHome::signal_clickedViewAll);
        page.section(LirkTubeHome::Section(section))->viewAllButton()->click();
        QCOMPARE(viewAll.size(), 1);
        QCOMPARE(viewAll.at(0).at(0).toJsonObject(), data);
    }

    void loginOpensTheMemberLogin()
    {
        LirkTubeHome page;
        DialogHook::reset();
        // The answer has to be queued before the click, because the dialog opens inside it and the
        // test goes on only after the click returns.
        DialogHook::answerNext(DialogHook::Reject);
        page.section(LirkTubeHome::Recent)->loginButton()->click();
        // Nothing left pending means that the queued answer was used, so a dialog did open. The
        // class name then tells that it was the login.
        QCOMPARE(DialogHook::pending(), 0);
        QCOMPARE(DialogHook::seen().value(0).className, QString("Dialog::DialogLogin"));
    }
};

LIRK_TEST(TestLirkTubeHome)

#include "tst_lirktubehome.moc"
