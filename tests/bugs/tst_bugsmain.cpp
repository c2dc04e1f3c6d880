// The Bugs section's router against the fake Bugs API and the fake device:
// the home page with its login panel first, the device's session taken
// over (and dropped), the page of every code (made once, handed its data
// and activated on every visit), the top menu of the four tabs, moves
// between pages and the search entry.
#include "bugsfixture.h"
#include "fakedevicebugs.h"
#include "testkit.h"
#include "testregistry.h"

#include "bugs/abstractbugssubwidget.h"
#include "bugs/datacommon_bugs.h"
#include "core/constants.h"
#include "core/global.h"
#include "widget/topmenusubitem.h"

#include <QStackedWidget>
#include <QtTest>

namespace {

// One genre is enough, since the test only asks whether the shared list is still empty.
const QJsonObject BUGS_GENRES = FakeBugs::listReply(
    {QJsonObject{{"genre_id", 1}, {"genre_nm", "Ballad"}, {"genre_category", "ALL"}}});

// The nickname and the pass are fixed, and the first test looks for exactly these values in the
// global user after the session was taken over.
QJsonObject deviceSession(const QString &p_access, const QString &p_refresh)
{
    return QJsonObject{{"BUGS_AccessToken", p_access}, {"BUGS_RefreshToken", p_refresh},
                       {"BUGS_Nickname", "Dev"}, {"BUGS_ProductName", "Pass"}};
}

} // namespace

// The tests act through BugsSectionProbe, which opens pages by code and shows the current page and
// the history. The section asks the device for its session by itself, so a test sets that session
// before it builds the section.
class TestBugsMain : public QObject {
    Q_OBJECT
private slots:
    // No login is made here, so a section starts logged out unless the test says otherwise. The
    // genres are routed because a section that takes over a session asks for them.
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.bugs();
        fake->route("genre", FakeBugs::Reply::json(BUGS_GENRES));
    }
    void cleanup() { fixture.stop(); }

    // Follows a start without a login: the home shows its panel at once, and the device's session
    // then replaces the panel on the page already open, without another visit.
    void opensHomeWithItsPanel_thenTakesTheDeviceSession()
    {
        FakeDeviceBugs::setSession(fixture.device(), deviceSession("dev-acc", "dev-ref"));
        BugsSectionProbe section;
        section.show();
        QCOMPARE(section.currentClass(), QString("bugs::BugsHome"));
        QCOMPARE(section.getHistoryPageCodes(), QStringList{"BUGS___HOME"});
        QCOMPARE(section.bar()->getMenuName(), QString("Bugs"));
        // These checks do not wait, so they see the home before the device's answer has been taken
        // in.
        QVERIFY(bugsPageShows(section.currentPage(), "You can use various services by logging in."));
        QVERIFY(bugsPageShows(section.currentPage(), "Log in"));

        QTRY_VERIFY(global.user_forBugs.isLogined());
        QCOMPARE(global.user_forBugs.accessToken, QString("dev-acc"));
        QCOMPARE(global.user_forBugs.nickname, QString("Dev"));
        QCOMPARE(global.user_forBugs.productName, QString("Pass"));
        QVERIFY(!bugsPageShows(section.currentPage(), "Log in"));
        QVERIFY(fake->waitFor("genre"));
        // The genres are kept in the shared DataCommon_Bugs, not in the section, which is why the
        // second section below need not ask.
        QTRY_VERIFY(!bugs::DataCommon_Bugs::instance()->list_genre_all.isEmpty());

        // A second section finds the genres already there.
        BugsSectionProbe second;
        QVERIFY(fixture.device().waitFor("bugs_get_session_info", 2));
        // Leaves time for a genre request to follow the second session answer, so that the count
        // of 1 means something.
        QTest::qWait(300);
        QCOMPARE(fake->requests("genre").size(), 1);
        // The device never got the session back from the desktop.
        QVERIFY(fixture.device().requests("bugs_set_session_info").isEmpty());
    }

    // No session is set on the fake device, so its answer is empty, and that outweighs the login
    // already held by the desktop.
    void emptyDeviceSessionDropsTheLogin()
    {
        BugsFixture::logIn();
        BugsSectionProbe section;
        section.show();
        QVERIFY(!bugsPageShows(section.currentPage(), "Log in"));
        QVERIFY(fixture.device().waitFor("bugs_get_session_info"));
        QTRY_VERIFY(!global.user_forBugs.isLogined());
        // Not refreshed until its next activation.
        QVERIFY(!bugsPageShows(section.currentPage(), "Log in"));
        // Opening the page already shown still activates it, and that is when the panel comes
        // back.
        section.open(PAGECODE_BUGS_HOME);
        QTRY_VERIFY(bugsPageShows(section.currentPage(), "Log in"));
        // Genres are asked for after a session was taken over; an empty one must not lead to that
        // request.
        QVERIFY(fake->requests("genre").isEmpty());
    }

    void sessionWhileTheFullScreenShows()
    {
        FakeDeviceBugs::setSession(fixture.device(), deviceSession("dev-acc", "dev-ref"));
        FakeDeviceBugs::setSleep(fixture.device(), true);
        BugsSectionProbe section;
        section.show();
        QVERIFY(fixture.device().waitFor("bugs_get_session_info"));
        section.open(PAGECODE_PLAYFULLSCREEN);
        // Makes sure that the case is the intended one: with the full screen open the current page
        // is not a Bugs page, so a cast to one gives null.
        QVERIFY(!qobject_cast<bugs::AbstractBugsSubWidget *>(section.currentPage()));
        // The answer is handed to the slot directly, which fixes the moment at which it arrives.
        // The login has to be stored even though no Bugs page is there to be refreshed.
        section.slot_completeReq_get_session_info(
            bugs::LirkSessionInfo_forBugs::fromJson(deviceSession("dev-acc", "dev-ref")));
        QVERIFY(global.user_forBugs.isLogined());
    }

    // The last column says whether the top menu shows; it is true for the four tab pages and false
    // for pages opened from them.
    void everyCodeHasItsPage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("topMenu");
        const QList<std::tuple<QString, QString, bool>> table{
            {"BUGS___HOME", "BugsHome", true},
            {"BUGS___HOME_MUSIC_RECENTLY", "BugsMusicRecently", false},
            {"BUGS___HOME_MUSIC_CHART", "BugsMusicChart", false},
            {"BUGS___EXPLORE", "BugsExplore", true},
            {"BUGS___EXPLORE___CHOOSE_THEME", "BugsThemesChoose", false},
            {"BUGS___MY_COLLECTION", "BugsMyCollection", true},
            {"BUGS___MY_COLLECTION___LIKE_MUSIC", "BugsMyLikeMusic", false},
            {"BUGS___SETTING", "BugsSettings", true},
            {"BUGS___ALBUM_DETAIL", "BugsAlbumDetail", false},
            {"BUGS___PD_ALBUM_DETAIL", "BugsPDAlbumDetail", false},
            {"BUGS___MY_ALBUM_DETAIL", "BugsMyAlbumDetail", false},
            {"BUGS___ARTIST_DETAIL", "BugsArtistDetail", false},
            {"BUGS___TRACK_ALL_VIEW", "BugsTracksListAll", false},
            {"BUGS___ALBUM_ALL_VIEW___OF_ARTIST", "BugsAlbumListAll_ofArtist", false},
            {"BUGS___TRACK_ALL_VIEW___OF_ARTIST", "BugsTrackListAll_ofArtist", false},
            {"BUGS___PD_ALBUM_ALL_VIEW", "BugsPDAlbumListAll", false},
            {"BUGS___VIDEO_ALL_VIEW___OF_TRACK", "BugsVideoList_withTrack", false},
            {"BUGS___SEARCH_MAIN", "BugsSearchMain", false},
            {"BUGS___SEARCH_TRACK_ALL_VIEW", "BugsSearchTrackAll", false},
            {"BUGS___SEARCH_ARTIST_ALL_VIEW", "BugsSearchArtistAll", false},
            {"BUGS___SEARCH_ALBUM_ALL_VIEW", "BugsSearchAlbumAll", false},
            {"BUGS___SEARCH_PD_ALBUM_ALL_VIEW", "BugsSearchPD_AlbumAll", false},
            {"BUGS___SEARCH_VIDEO_ALL_VIEW", "BugsSearchVideoAll", false},
        };
        // The code names the data row, so a failure tells which page is meant. The "bugs::" put in
        // front matches the class name given by the section.
        for (const auto &row : table)
            QTest::newRow(qPrintable(std::get<0>(row)))
                << std::get<0>(row) << "bugs::" + std::get<1>(row) << std::get<2>(row);
    }
    void everyCodeHasItsPage()
    {
        QFETCH(QString, code);
        QFETCH(QString, className);
        QFETCH(bool, topMenu);
        BugsSectionProbe section;
        section.show();
        section.open(code);
        QCOMPARE(section.currentClass(), className);
        QCOMPARE(section.bar()->isVisibleTo(&section), topMenu);
        // The page is remembered, left for the home and opened again. The same pointer afterwards
        // shows that it was kept, not built anew.
        QWidget *page = section.currentPage();
        section.open(PAGECODE_BUGS_HOME);
        section.open(code);
        QCOMPARE(section.currentPage(), page);
        // Every page shows the panel while no login is held.
        QVERIFY(bugsPageShows(page, "Log in"));
    }

    // Runs without a login: moving between pages does not depend on one, since each page can show
    // its panel.
    void tabsAndMoves()
    {
        BugsSectionProbe section;
        section.show();
        QStringList codes;
        for (TopMenuSubItem *item : section.bar()->getSubItems())
            codes << item->getSubMenuCode();
        QCOMPARE(codes, (QStringList{"BUGS___HOME", "BUGS___EXPLORE", "BUGS___MY_COLLECTION", "BUGS___SETTING"}));
        QWidget *home = section.currentPage();
        // Opening the tab already shown must give back the same widget.
        section.open(PAGECODE_BUGS_HOME);
        QCOMPARE(section.currentPage(), home);

        // A page's message becomes the next page's data, "pageCode" included.
        const QJsonObject message{{"pageCode", "BUGS___ALBUM_DETAIL"}, {"album_id", 7}};
        // Emits what a click inside the home would send, so the section's own connection to the
        // page is tested and not just open().
        emit qobject_cast<common::AbstractCommonSubWidget *>(home)->signal_clickedMovePage(message);
        QCOMPARE(section.currentClass(), QString("bugs::BugsAlbumDetail"));
        QCOMPARE(section.getHistoryData().last(),
                 (QJsonObject{{"pageCode", "BUGS___ALBUM_DETAIL"}, {"data", message}}));

        // A detail page hides the top menu. Going on to a tab page must bring it back with that
        // page's tab marked, although the move did not come from the menu.
        section.open(PAGECODE_BUGS_ARTIST_DETAIL);
        QVERIFY(!section.bar()->isVisibleTo(&section));
        section.open(PAGECODE_BUGS_EXPLORE);
        QVERIFY(section.bar()->isVisibleTo(&section));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("BUGS___EXPLORE"));

        section.search("abc");
        QCOMPARE(section.currentClass(), QString("bugs::BugsSearchMain"));
        // search() puts just the word into the data, so there is no "pageCode" inside it, unlike
        // the message of a page above.
        const QJsonObject searched{{"pageCode", "BUGS___SEARCH_MAIN"}, {"data", QJsonObject{{"search_word", "abc"}}}};
        QCOMPARE(section.getHistoryData().last(), searched);
        // The search was opened from explore, so going back leads there, and going forward must
        // find the search still in the history.
        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("bugs::BugsExplore"));
        section.goToNextPage();
        QCOMPARE(section.currentClass(), QString("bugs::BugsSearchMain"));

        // An unknown code leaves the page shown.
        section.open("BUGS___NOWHERE");
        QCOMPARE(section.currentClass(), QString("bugs::BugsSearchMain"));
    }

private:
    BugsFixture fixture;
    FakeBugs *fake = nullptr;
};

LIRK_TEST(TestBugsMain)
#include "tst_bugsmain.moc"
