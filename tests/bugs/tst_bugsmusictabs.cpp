// The Bugs chart and new-music pages against the fake Bugs API and the
// fake device: the paths of each tab and genre, paging by the wheel until
// the last page, the genre overlay and what a genre change clears, replies
// of an earlier genre, and playing from a later page.
#include "bugsfixture.h"
#include "fakebugslists.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"

#include "bugs/bugsmusicchart.h"
#include "bugs/bugsmusicrecently.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/itemalbum_bugs.h"
#include "bugs/itemvideo_bugs.h"
#include "core/global.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/filterwidget.h"
#include "widget/segmenttabwidget.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using Lists = FakeBugsLists::Kind;

namespace {

// The genre lists live in one shared instance, so they are replaced and not added to; otherwise
// the codes of an earlier test would stay. Each code becomes a name such as "Genre 1234", and the
// other three columns get one entry each.
void bugsSetGenres(const QList<int> &p_allCodes)
{
    bugs::DataCommon_Bugs *common = bugs::DataCommon_Bugs::instance();
    common->list_genre_all.clear();
    for (int code : p_allCodes)
        common->list_genre_all.append({code, QString("Genre %1").arg(code)});
    common->list_genre_kpop = {{2001, "K"}};
    common->list_genre_pop = {{2002, "P"}};
    common->list_genre_etc = {{2003, "E"}};
}

// Both pages are handed out by their common base, so one test body can run its rows against
// either.
std::unique_ptr<bugs::AbstractBugsMusicTabs> bugsTabsPage(bool p_chart)
{
    if (p_chart)
        return std::make_unique<bugs::BugsMusicChart>();
    return std::make_unique<bugs::BugsMusicRecently>();
}

} // namespace

class TestBugsMusicTabs : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test has its own fake server, so the request counts below start at zero.
        QVERIFY(fixture.start());
        fake = &fixture.bugs();
        BugsFixture::logIn();
    }
    void cleanup() { fixture.stop(); }

    void pathsOfTabsAndGenres_data()
    {
        // The code 20151 stands for all genres and changes the path itself: the chart asks
        // "realtime" for its tracks instead of "day", and new music asks "total/all". New music
        // also has a word for 20153, "for", while a plain genre such as 1234 goes into the path as
        // a number without "total".
        QTest::addColumn<bool>("chart");
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("path");
        QTest::newRow("chart tracks, all") << true << 20151 << 0 << "chart/track/realtime/20151";
        QTest::newRow("chart tracks, genre") << true << 1234 << 0 << "chart/track/day/1234";
        QTest::newRow("chart albums, korean") << true << 20152 << 1 << "chart/album/day/20152";
        QTest::newRow("new tracks, all") << false << 20151 << 0 << "genre/track/total/all";
        QTest::newRow("new videos, foreign") << false << 20153 << 2 << "genre/mv/total/for";
        QTest::newRow("new videos, genre") << false << 1234 << 2 << "genre/mv/1234";
    }
    void pathsOfTabsAndGenres()
    {
        QFETCH(bool, chart);
        QFETCH(int, genre);
        QFETCH(int, tab);
        QFETCH(QString, path);
        bugsSetGenres({20151, genre, 7});
        // The reply has to suit the tab, so the kind of item follows its index: tracks, albums,
        // then videos.
        FakeBugsLists::route(*fake, path, tab == 0 ? Lists::Track : tab == 1 ? Lists::Album : Lists::Video, 3, "x");
        auto page = bugsTabsPage(chart);
        page->setActivePage();
        // In the rows for all genres this chooses the genre already in force and changes nothing;
        // the request then comes from the first show. In the others it sets the genre before the
        // tab is chosen.
        emit page->findChild<bugs::BugsChooseFilterOpt *>()->signal_clicked_filterOpt(genre, "G");
        QCOMPARE(page->selectedGenreCode().toInt(), genre);
        emit page->findChild<SegmentTabWidget *>()->signal_clicked(tab);
        QVERIFY(fake->waitFor(path));
        QCOMPARE(FakeBugsLists::lastQuery(*fake, path, "size"), QString("30"));
        QCOMPARE(FakeBugsLists::lastQuery(*fake, path, "page"), QString("1"));
    }

    // All genres are a choice of the "All" column, named as the first chip
    // is, even where the service's list does not hold it: the popup marks
    // the genre in force, and all genres come back after another genre.
    void filterGoesBackToAllGenres_data()
    {
        // The two pages name the choice of all genres differently, so the expected name is part of
        // the data.
        QTest::addColumn<bool>("chart");
        QTest::addColumn<QString>("allName");
        QTest::addColumn<QString>("allPath");
        QTest::addColumn<QString>("rockPath");
        QTest::newRow("chart") << true << "all Genre" << "chart/track/realtime/20151" << "chart/track/day/3";
        QTest::newRow("new music") << false << QString::fromUtf8("전체 장르") << "genre/track/total/all"
                                   << "genre/track/3";
    }
    void filterGoesBackToAllGenres()
    {
        QFETCH(bool, chart);
        QFETCH(QString, allName);
        QFETCH(QString, allPath);
        QFETCH(QString, rockPath);
        bugs::DataCommon_Bugs *common = bugs::DataCommon_Bugs::instance();
        // None of the four lists holds 20151, so the choice of all genres has to be supplied by
        // the page. Ballad has the first place in the list, where it could be mistaken for that
        // choice.
        common->list_genre_all = {{1, "Ballad"}};
        common->list_genre_kpop = {{2, "K-Pop"}};
        common->list_genre_pop = {{3, "Rock"}};
        common->list_genre_etc = {{4, "Jazz"}};
        FakeBugsLists::route(*fake, allPath, Lists::Track, 3, "A");
        FakeBugsLists::route(*fake, rockPath, Lists::Track, 2, "R");
        auto page = bugsTabsPage(chart);
        page->resize(1200, 800);
        page->show();
        page->setActivePage();
        QVERIFY(fake->waitFor(allPath));
        auto *filter = page->findChild<FilterWidget *>();
        auto *overlay = page->findChild<bugs::BugsChooseFilterOpt *>();
        // Opens the overlay and returns the names of the buttons drawn as chosen. Deletions still
        // pending are carried out first, so buttons of an earlier opening are not found among the
        // new ones. A list is returned so that two marked buttons, or none, fail the comparison.
        const auto open = [&] {
            emit filter->signal_clickedFilter();
            TestKit::flushDeletes();
            QStringList marked;
            for (QPushButton *button : overlay->findChildren<QPushButton *>())
                if (button->styleSheet().startsWith(".QPushButton{ background:#BE905F;"))
                    marked << button->text();
            return marked;
        };
        // Clicks the first button of that name and leaves the loop at once, as the click may
        // change the buttons being walked through. The result is false when no button has the
        // name.
        const auto choose = [&](const QString &p_name) {
            for (QPushButton *button : overlay->findChildren<QPushButton *>())
                if (button->text() == p_name)
                    return button->click(), true;
            return false;
        };

        QCOMPARE(open(), QStringList{allName});
        QVERIFY(choose("Rock"));
        QVERIFY(fake->waitFor(rockPath));
        QVERIFY(bugsPageShows(page.get(), "Rock"));
        QCOMPARE(open(), QStringList{"Rock"});
        QVERIFY(choose(allName));
        // The first request came from the first show, so a second one proves that going back to
        // all genres loads them again.
        QVERIFY(fake->waitFor(allPath, 2));
        QCOMPARE(page->selectedGenreCode().toInt(), 20151);
        QVERIFY(bugsPageShows(page.get(), allName));
        QCOMPARE(open(), QStringList{allName});
        // Ballad is a genre of its own, no longer taken for all of them.
        QVERIFY(choose("Ballad"));
        // Ballad has code 1, which must go into the path as a genre of its own and not lead to the
        // path of all genres.
        QVERIFY(fake->waitFor(chart ? "chart/track/day/1" : "genre/track/1"));
    }

    void noGenreListFallsBackToAll()
    {
        auto page = bugsTabsPage(true);
        page->setActivePage();
        // No genre has been chosen, so the page starts with the code for all genres and asks the
        // realtime chart.
        QCOMPARE(page->selectedGenreCode().toInt(), 20151);
        QVERIFY(fake->waitFor("chart/track/realtime/20151"));
        QVERIFY(TestKit::pageTitleOf(page.get()) == "Bugs Chart");
    }

    void wheelPagesUntilTheLast()
    {
        bugsSetGenres({20151});
        // The 45 tracks make a full page of 30 and a last one of 15.
        FakeBugsLists::route(*fake, "chart/track/realtime/20151", Lists::Track, 45, "T");
        bugs::BugsMusicChart page;
        page.resize(1200, 800);
        page.show();
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        QTRY_COMPARE(list->count(), 30);
        // The list is as tall as its rows, 30 * 70 = 2100 pixels, so it is the page around it that
        // scrolls and asks for more.
        QCOMPARE(list->height(), 30 * 70);
        TestKit::wheel(&page, -120);
        TestKit::wheel(&page, -120); // still loading: not asked twice
        QTRY_COMPARE(list->count(), 45);
        QCOMPARE(fake->requests("chart/track/realtime/20151").size(), 2);
        QCOMPARE(FakeBugsLists::lastQuery(*fake, "chart/track/realtime/20151", "page"), QString("2"));
        TestKit::wheel(&page, -120);
        // Time for a third request to show up, if the page did not know that all 45 are in.
        QTest::qWait(200);
        QCOMPARE(fake->requests("chart/track/realtime/20151").size(), 2);
        // The rows are numbered on across the pages.
        QCOMPARE(list->item(44)->data(Qt::UserRole).toJsonObject().value("track_id").toInt(), 45);
    }

    void videoOfTheSecondPagePlaysFromIt()
    {
        bugsSetGenres({20151});
        FakeBugsLists::route(*fake, "chart/track/realtime/20151", Lists::Track, 3, "T");
        FakeBugsLists::route(*fake, "chart/mv/day/20151", Lists::Video, 45, "V");
        bugs::BugsMusicChart page;
        page.show();
        page.setActivePage();
        emit page.findChild<SegmentTabWidget *>()->signal_clicked(2);
        // The second page is asked once the first is in, as a turn of the wheel during loading is
        // ignored.
        QTRY_COMPARE(page.findChildren<bugs::ItemVideo_bugs *>().size(), 30);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.findChildren<bugs::ItemVideo_bugs *>().size(), 45);
        // Section 3 is the tab with index 2, and tile 34 lies on the second page, whose tiles run
        // from 30 to 44.
        emit tidalTileAt<bugs::ItemVideo_bugs>(&page, 3, 34)->signal_clicked(tidal::AbstractItem::AllBox);
        QVERIFY(fixture.device().waitFor("bugs_set_queue.video"));
        const QJsonArray mvs = fixture.device().last("bugs_set_queue.video").json().value("mvs").toArray();
        QCOMPARE(mvs.size(), 45);
        // The queue starts with video 35 and runs to 45, eleven videos at indices 0 to 10. Video 1
        // follows at index 11, so the first page is played after the second.
        QCOMPARE(mvs.at(0).toObject().value("mv_id").toInt(), 35);
        QCOMPARE(mvs.at(11).toObject().value("mv_id").toInt(), 1);
        // Back on the track tab its rows are kept, nothing asked again.
        emit page.findChild<SegmentTabWidget *>()->signal_clicked(0);
        QCOMPARE(page.currentTab(), 0);
        QCOMPARE(fake->requests("chart/track/realtime/20151").size(), 1);
    }

    void genreOverlayAndChange()
    {
        bugsSetGenres({20151, 1234});
        // Five items, against the four albums of the new genre, so a late reply that was let in
        // would change the tiles.
        FakeBugs::Reply slow = FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(5)));
        slow.delayMs = 400;
        fake->route("genre/album/total/all", slow);
        FakeBugsLists::route(*fake, "genre/track/total/all", Lists::Track, 3, "T");
        FakeBugsLists::route(*fake, "genre/album/1234", Lists::Album, 4, "A");
        bugs::BugsMusicRecently page;
        page.resize(1200, 800);
        page.show();
        page.setActivePage();
        auto *overlay = page.findChild<bugs::BugsChooseFilterOpt *>();
        auto *filter = page.findChild<FilterWidget *>();
        emit filter->signal_clickedFilter();
        QVERIFY(overlay->isVisible());
        QStringList titles;
        // The headings of the four columns are looked for among all labels, since the overlay may
        // hold others as well.
        for (QLabel *label : overlay->findChildren<QLabel *>())
            titles << label->text();
        for (const QString &title : {"All", "K-POP", "POP", "Others"})
            QVERIFY2(titles.contains(title), qPrintable(titles.join(",")));
        emit filter->signal_clickedFilter();
        QVERIFY(!overlay->isVisible());

        // The album tab's first page is slow; the genre changes meanwhile.
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 3);
        emit page.findChild<SegmentTabWidget *>()->signal_clicked(1);
        QVERIFY(fake->waitFor("genre/album/total/all"));
        emit overlay->signal_clicked_filterOpt(20151, "Genre 20151"); // the one selected: nothing
        // The track list was filled beforehand so that there is something to lose: choosing the
        // same genre again keeps its three rows.
        QCOMPARE(page.findChild<QListWidget *>()->count(), 3);
        emit overlay->signal_clicked_filterOpt(1234, "Genre 1234");
        QCOMPARE(page.selectedGenreCode().toInt(), 1234);
        // A real change empties the track tab at once, although the album tab is the one in view.
        QCOMPARE(page.findChild<QListWidget *>()->count(), 0);
        QVERIFY(fake->waitFor("genre/album/1234"));
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemAlbum_bugs>(&page, 2), tidalIndexRange(4));
        // Outlasts the 400 ms of the slow reply, which then finds another genre in force.
        QTest::qWait(500); // the old genre's reply has come meanwhile
        QCOMPARE(tidalTileIndicesIn<bugs::ItemAlbum_bugs>(&page, 2), tidalIndexRange(4));
        // Only the current tab was asked.
        QVERIFY(fake->requests("genre/track/1234").isEmpty());
        QVERIFY(bugsPageShows(&page, "Genre 1234"));
    }

private:
    // fake points into the fixture and is set in init(), after the start.
    BugsFixture fixture;
    FakeBugs *fake = nullptr;
};

// As the class is declared in this .cpp file, its moc file has to be included after it.
LIRK_TEST(TestBugsMusicTabs)
#include "tst_bugsmusictabs.moc"
