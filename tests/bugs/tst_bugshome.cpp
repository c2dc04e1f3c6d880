// The Bugs home and explore pages against the fake Bugs API and the fake
// device: what each section asks for and when, what it shows for an
// answer, a failure or nothing, what its tiles, rows and "View All"
// buttons open and play, replies that come after the body went, and a walk
// of the home by the Tab key that finds every stop shown.
#include "bugsfixture.h"
#include "fakebugslists.h"
#include "fakedevicebugs.h"
#include "koreanui.h"
#include "tabwalk.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"
#include "testscreen.h"

#include "bugs/bugsexplore.h"
#include "bugs/bugshome.h"
#include "bugs/bugstrackdelegate.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/itempd_album_bugs.h"
#include "bugs/itemtracksqure_bugs.h"
#include "bugs/procbugsapi.h"
#include "core/global.h"
#include "widget/nodata_widget.h"
#include "widget/pushbtn_withid.h"
#include "widget/uiutil.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Lists = FakeBugsLists::Kind;

namespace {

// Stands for the chart list in the home tests. findChild gives null while the page holds no list,
// so they call it after the page has been activated.
QListWidget *bugsListOf(QWidget *p_page)
{
    return p_page->findChild<QListWidget *>();
}

// Gives the theme buttons' labels in findChildren order, which exploreRowsAndThemes compares with
// the order of the themes in the reply.
QStringList bugsThemeTexts(QWidget *p_page)
{
    QStringList texts;
    // Theme buttons are told from the page's other buttons by their "idx" property. It is tested
    // with isValid() because an unset property would read as 0, which is also the index of the
    // first theme.
    for (QPushButton *button : p_page->findChildren<QPushButton *>())
        if (button->property("idx").isValid())
            texts << button->text();
    return texts;
}

// The "View All" button of the p_id-th section row (from 1).
tidal::PushBtn_withID *bugsViewAll(QWidget *p_page, int p_id)
{
    const auto buttons = p_page->findChildren<tidal::PushBtn_withID *>();
    // Id 1 is entry 0 of the buttons found, so this counts on findChildren listing them in section
    // order. value() gives null for an id past the end instead of asserting.
    return buttons.value(p_id - 1);
}

// The digit in each code is also the theme's index, so the button with "idx" 3 has to hand on "t3"
// and "Three".
const QJsonObject BUGS_THEMES = FakeBugs::listReply({QJsonObject{{"theme_code", "t0"}, {"theme_nm", "Zero"}},
                                                     QJsonObject{{"theme_code", "t1"}, {"theme_nm", "One"}},
                                                     QJsonObject{{"theme_code", "t2"}, {"theme_nm", "Two"}},
                                                     QJsonObject{{"theme_code", "t3"}, {"theme_nm", "Three"}}});

} // namespace

// Each test routes its answers before it activates a page, because activation is what sends the
// requests. waitFor() tells that a request has reached the fake; the QTRY checks after it tell
// that the page has taken in the reply.
class TestBugsHome : public QObject {
    Q_OBJECT
private slots:
    // The fake is fetched after start() for each test, and the login is in place before a page is
    // built, so a page made directly asks for its sections on activation.
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.bugs();
        BugsFixture::logIn();
    }
    // QtTest runs this after a failed check too, so a test that returned early still stops its
    // fixture.
    void cleanup() { fixture.stop(); }

    // Both replies are held back for 200 ms, so the second activation meets requests still under
    // way and must not add its own. The request counts are read after both sections are filled,
    // when an extra request would have shown up.
    void homeAsksEachSectionOnce()
    {
        FakeBugsLists::route(*fake, "genre/track/total/all", Lists::Track, 10, "New", 200);
        FakeBugsLists::route(*fake, "chart/track/realtime", Lists::Track, 5, "Chart", 200);
        bugs::BugsHome page;
        page.setActivePage();
        page.setActivePage();
        QVERIFY(fake->waitFor("chart/track/realtime"));
        QListWidget *chart = bugsListOf(&page);
        // Measured while the rows are still to come and again after the five are in: the list has
        // its full height from the start, so its arrival does not shift the page.
        QCOMPARE(chart->height(), 350);
        QTRY_COMPARE(chart->count(), 5);
        // Compares the indices themselves, not just their number, so one tile made twice and
        // another left out would fail although there are ten.
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(&page, 1), tidalIndexRange(10));
        QCOMPARE(fake->requests("genre/track/total/all").size(), 1);
        QCOMPARE(fake->requests("chart/track/realtime").size(), 1);
        const FakeHttpServer::Request newMusic = fake->last("genre/track/total/all");
        QCOMPARE(newMusic.query.queryItemValue("size"), QString("10"));
        QCOMPARE(newMusic.query.queryItemValue("page"), QString("1"));
        QVERIFY(newMusic.query.hasQueryItem("device_id"));
        QCOMPARE(FakeBugsLists::lastQuery(*fake, "chart/track/realtime", "size"), QString("5"));
        QVERIFY(fake->last("chart/track/realtime").query.hasQueryItem("device_id"));
        QCOMPARE(chart->height(), 350);
        auto *delegate = qobject_cast<bugs::BugsTrackDelegate *>(chart->itemDelegate());
        QVERIFY(delegate && delegate->isNumbered());
        // Section 2 is the chart, the same number bugsViewAll() takes for the chart's "View All"
        // button.
        QCOMPARE(delegate->getSection(), 2);

        // Shown again once answered: both asked anew, from empty.
        page.setActivePage();
        // Checked without a wait: activation itself has to empty the list. Rows kept until the
        // reply came would be added to, giving 10 instead of 5.
        QCOMPARE(chart->count(), 0);
        QVERIFY(fake->waitFor("genre/track/total/all", 2));
        QVERIFY(fake->waitFor("chart/track/realtime", 2));
        QTRY_COMPARE(chart->count(), 5);
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(&page, 1), tidalIndexRange(10));
    }

    // The two outcomes look different: an empty list puts up a NoData_Widget of height 60, while
    // status 500 hides the chart's list.
    void homeEmptyAndFailedAnswers()
    {
        fake->route("genre/track/total/all", FakeBugs::Reply::json(FakeBugs::listReply({})));
        fake->route("chart/track/realtime", FakeBugs::Reply::withStatus(500));
        bugs::BugsHome page;
        page.show();
        page.setActivePage();
        QTRY_COMPARE(page.findChildren<NoData_Widget *>().size(), 1);
        QCOMPARE(page.findChild<NoData_Widget *>()->height(), 60);
        QTRY_VERIFY(bugsListOf(&page)->isHidden());
        // A failed section is asked for again next time.
        page.setActivePage();
        // The count takes in the failed request, so 2 means that the second activation sent one
        // more.
        QVERIFY(fake->waitFor("chart/track/realtime", 2));
    }

    // Runs the home inside the section, unlike the tests above, so that "View All" really changes
    // the page and the history. The login made by init() is dropped first, because here the device
    // has to supply it.
    void homeTilesRowsAndViewAll()
    {
        FakeBugsLists::route(*fake, "genre/track/total/all", Lists::Track, 10, "New");
        FakeBugsLists::route(*fake, "chart/track/realtime", Lists::Track, 5, "Chart");
        // The login comes only with the device's session: one load.
        global.user_forBugs.clearLoginInfo();
        FakeDeviceBugs::setSession(fixture.device(), {{"BUGS_AccessToken", "acc"}, {"BUGS_RefreshToken", "ref"}});
        BugsSectionProbe section;
        section.show();
        auto *page = qobject_cast<bugs::BugsHome *>(section.currentPage());
        QVERIFY(page);
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(page, 1).size(), 10);
        QTRY_COMPARE(bugsListOf(page)->count(), 5);
        // Read once the rows are in: opening the home without a login and then taking the device's
        // session together cost a single chart request.
        QCOMPARE(fake->requests("chart/track/realtime").size(), 1);

        // The third tile plays the ten with the third first.
        emit tidalTileAt<bugs::ItemTrackSqure_bugs>(page, 1, 2)->signal_clicked(tidal::AbstractItem::AllBox);
        QVERIFY(fixture.device().waitFor("bugs_set_queue"));
        const QJsonArray queued = fixture.device().last("bugs_set_queue").json().value("tracks").toArray();
        QCOMPARE(queued.size(), 10);
        // Tile index 2 is the third tile, and the fake's tracks are numbered from 1, hence
        // track_id 3. The queue still holds ten tracks, so the start changes and nothing is cut
        // off.
        QCOMPARE(queued.first().toObject().value("track_id").toInt(), 3);

        // A like on the second chart row shows at once.
        QListWidget *chart = bugsListOf(page);
        QVERIFY(chart->item(1));
        // The value is read first and its opposite expected later, so the test does not depend on
        // which like state the fake gives track 2.
        const bool before = chart->item(1)->data(Qt::UserRole).toJsonObject().value("likes_yn").toBool();
        // One route answers with true and the other with false, so a reply is there whichever way
        // the click turns the like.
        fake->route("track/2/like", FakeBugs::Reply::json(FakeBugs::resultReply({{"likes_yn", true}})));
        fake->route("track/like", FakeBugs::Reply::json(FakeBugs::resultReply({{"likes_yn", false}})));
        emit qobject_cast<bugs::BugsTrackDelegate *>(chart->itemDelegate())
            ->clicked(1, tidal::AbstractTidalTrackDelegate::FavBtn);
        // No wait stands between the click and this check, so the row has to change before the
        // server's answer can be taken in.
        QCOMPARE(chart->item(1)->data(Qt::UserRole).toJsonObject().value("likes_yn").toBool(), !before);

        bugsViewAll(page, 2)->click();
        QCOMPARE(section.currentClass(), QString("bugs::BugsMusicChart"));
        // "pageCode" occurs twice because the home's whole message is kept as the data of the
        // history entry, which names the page itself as well.
        QCOMPARE(section.getHistoryData().last(),
                 (QJsonObject{{"pageCode", "BUGS___HOME_MUSIC_CHART"},
                              {"data", QJsonObject{{"pageCode", "BUGS___HOME_MUSIC_CHART"}}}}));
    }

    // Every stop of the home, with its tiles and chart rows, is one a person
    // sees marked (the chart's list was a stop that showed nothing); in
    // both languages, at 1024 x 768 (and at a pixel ratio of 2 as its own
    // suite entry).
    void homeWalkShowsEveryStop_data()
    {
        QTest::addColumn<bool>("flagKorean");
        QTest::newRow("English") << false;
        QTest::newRow("Korean") << true;
    }
    void homeWalkShowsEveryStop()
    {
        QFETCH(bool, flagKorean);
        // Has to come before the section is built, so that the page's texts are made in the row's
        // language. The check after it keeps the Korean row from passing as a second English run
        // when the translation is not installed.
        KoreanUi korean(flagKorean);
        QCOMPARE(korean.isInstalled(), flagKorean);
        // The section is 1024 x 768 and needs a screen it fits on; the 800 x 600 set again further
        // down would be too small.
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080));
        UiUtil::applyApplicationStyle(qApp);
        FakeBugsLists::route(*fake, "genre/track/total/all", Lists::Track, 10, "New");
        FakeBugsLists::route(*fake, "chart/track/realtime", Lists::Track, 5, "Chart");
        BugsSectionProbe section;
        section.resize(1024, 768);
        section.show();
        section.activateWindow();
        // Tab moves the focus within the active window, so the walk cannot start before the
        // section is active.
        QVERIFY(QTest::qWaitForWindowActive(&section));
        auto *page = qobject_cast<bugs::BugsHome *>(section.currentPage());
        QVERIFY(page);
        // Tiles and rows are stops of the walk, so both sections must be filled first; otherwise
        // the walk would pass without having met them.
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(page, 1).size(), 10);
        QTRY_COMPARE(bugsListOf(page)->count(), 5);
        // The result is kept and compared last. A failing QCOMPARE returns at once, which would
        // leave the application style and the screen size changed for the tests that follow.
        const int blind = TabWalk::warnBlindStops(&section);
        TestKit::clearApplicationStyle();
        TestScreen::setPrimaryGeometry(QRect(0, 0, 800, 600));
        QCOMPARE(blind, 0);
    }

    void homeReplyAfterLogoutChangesNothing()
    {
        FakeBugsLists::route(*fake, "genre/track/total/all", Lists::Track, 10, "New", 300);
        FakeBugsLists::route(*fake, "chart/track/realtime", Lists::Track, 5, "Chart", 300);
        bugs::BugsHome page;
        page.setActivePage();
        QVERIFY(fake->waitFor("chart/track/realtime"));
        page.slot_clickBtnLogout();
        // Twice the 300 ms delay, so both replies have had time to arrive. That nothing happens
        // gives no signal to wait for, hence a fixed wait.
        QTest::qWait(600);
        QVERIFY(page.findChildren<bugs::ItemTrackSqure_bugs *>().isEmpty());
        // Logged in again, the new body asks anew rather than waiting.
        BugsFixture::logIn();
        page.setActivePage();
        // The request sent before the logout counts as the first, so 2 means one new request.
        QVERIFY(fake->waitFor("chart/track/realtime", 2));
        QTRY_COMPARE(bugsListOf(&page)->count(), 5);
    }

    // Follows the explore page through two activations and then its buttons. The messages are
    // caught with a spy, since no section is there to open the pages.
    void exploreRowsAndThemes()
    {
        FakeBugsLists::route(*fake, "musicpd/album", Lists::PdAlbum, 10, "PD");
        fake->route("theme", FakeBugs::Reply::json(BUGS_THEMES));
        bugs::BugsExplore page;
        page.setActivePage();
        QVERIFY(fake->waitFor("theme"));
        // Read as soon as the theme request has arrived, which relies on both album rows being
        // asked for before the themes.
        const QList<FakeHttpServer::Request> rows = fake->requests("musicpd/album");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).query.queryItemValue("sort"), QString("RECENT"));
        QCOMPARE(rows.at(1).query.queryItemValue("sort"), QString("POPULAR"));
        for (const FakeHttpServer::Request &row : rows) {
            QCOMPARE(row.query.queryItemValue("size"), QString("10"));
            // The keys must be absent, not just empty; queryItemValue() would give an empty string
            // in both cases.
            QVERIFY(!row.query.hasQueryItem("page"));
            QVERIFY(!row.query.hasQueryItem("tag_ids"));
        }
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemPD_Album_bugs>(&page, 1), tidalIndexRange(10));
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemPD_Album_bugs>(&page, 2), tidalIndexRange(10));
        QTRY_COMPARE(bugsThemeTexts(&page), (QStringList{"Zero", "One", "Two", "Three"}));

        // Again: both rows asked anew, the buttons rebuilt from the list held.
        page.setActivePage();
        QVERIFY(fake->waitFor("musicpd/album", 4));
        // No wait is needed because the buttons come from the list already held. Four and not
        // eight shows that the earlier buttons were removed.
        QCOMPARE(bugsThemeTexts(&page).size(), 4);
        QCOMPARE(fake->requests("theme").size(), 1);
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemPD_Album_bugs>(&page, 2), tidalIndexRange(10));

        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        for (QPushButton *button : page.findChildren<QPushButton *>())
            if (button->property("idx").toInt() == 3 && button->property("idx").isValid())
                button->click();
        // One signal also means that a single button carries "idx" 3, with none left over from the
        // first activation.
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.last().first().toJsonObject(),
                 (QJsonObject{{"pageCode", "BUGS___EXPLORE___CHOOSE_THEME"}, {"opt_code", "t3"}, {"opt_name", "Three"}}));
        // Section 2 opens the recent list and section 1 the popular one, while the requests above
        // went out recent first. The order of the requests is therefore not the order of the rows.
        bugsViewAll(&page, 2)->click();
        QCOMPARE(moved.last().first().toJsonObject(),
                 (QJsonObject{{"pageCode", "BUGS___PD_ALBUM_ALL_VIEW"},
                              {"sortOpt", "Recent"},
                              {"tag_ids", ""},
                              {"mainTitle", "Latest Music PD Album"}}));
        bugsViewAll(&page, 1)->click();
        QCOMPARE(moved.last().first().toJsonObject().value("sortOpt").toString(), QString("Popular"));
        // "View All" of the themes has no theme of its own to name, so it opens the chooser on the
        // first one held, "t0".
        bugsViewAll(&page, 3)->click();
        QCOMPARE(moved.last().first().toJsonObject().value("opt_code").toString(), QString("t0"));
    }

    // A failed theme request must leave nothing behind that counts as an answer: the next
    // activation asks again and fills the buttons.
    void exploreThemesAskedAgainAfterAFailure()
    {
        FakeBugsLists::route(*fake, "musicpd/album", Lists::PdAlbum, 0, "PD");
        fake->route("theme", FakeBugs::Reply::withStatus(500));
        bugs::BugsExplore page;
        page.show();
        page.setActivePage();
        // The clients are made by now and answer later: the themes' failure
        // must be taken in before the next activation may ask again.
        int failures = 0;
        // Every client found is connected, since the page does not tell which one asks for the
        // themes. Connecting after the activation is early enough, as replies are taken in by the
        // event loop, which first runs in the wait below.
        for (bugs::ProcBugsAPI *proc : page.findChildren<bugs::ProcBugsAPI *>())
            connect(proc, &bugs::ProcBugsAPI::failedReq_list_theme, this, [&failures] { ++failures; });
        QVERIFY(fake->waitFor("theme"));
        // Both album rows are answered with an empty list, and each puts up its own NoData_Widget.
        QTRY_COMPARE(page.findChildren<NoData_Widget *>().size(), 2);
        QTRY_COMPARE(failures, 1);
        QVERIFY(bugsThemeTexts(&page).isEmpty());
        fake->route("theme", FakeBugs::Reply::json(BUGS_THEMES));
        page.setActivePage();
        QVERIFY(fake->waitFor("theme", 2));
        QTRY_COMPARE(bugsThemeTexts(&page).size(), 4);
        // With no list held "View All" of the themes does nothing.
        bugs::DataCommon_Bugs::instance()->list_theme.clear();
        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        bugsViewAll(&page, 3)->click();
        // The click is handled before click() returns, so a signal would already have been counted
        // here.
        QCOMPARE(moved.size(), 0);
    }

private:
    BugsFixture fixture;
    // Points at the fixture's fake and is not owned here; init() sets it again for each test.
    FakeBugs *fake = nullptr;
};

LIRK_TEST(TestBugsHome)
#include "tst_bugshome.moc"
