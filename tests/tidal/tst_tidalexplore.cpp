// The TIDAL explore tab, the genre list, genre and mood pages against the
// fake TIDAL: genre and mood buttons once their shared lists arrived, the
// entries and "View All" targets, what a genre asks for and when it asks
// again, mood pages paged by the wheel, replies of an earlier genre or
// mood dropped, and genre paths that enter a request as one segment.
#include "faketidalaccount.h"
#include "faketidalcatalogue.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"

#include "tidal/itemplaylist.h"
#include "tidal/proccommon.h"
#include "tidal/tidalexplore.h"
#include "tidal/tidalgenresmain.h"
#include "tidal/tidalmoodsmain.h"
#include "widget/nodata_widget.h"
#include "widget/pushbtn_withid.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

using FT = FakeTidal;

namespace {

// Lists the matching buttons in the order Qt finds them and keeps duplicates, so a button that was
// added twice shows up twice.
QStringList exploreButtonTexts(QWidget *p_page, const QStringList &p_among)
{
    QStringList texts;
    for (QPushButton *button : p_page->findChildren<QPushButton *>())
        if (p_among.contains(button->text()))
            texts << button->text();
    return texts;
}

// A button with that text, or holding a label with it (entry and genre rows).
QPushButton *exploreButton(QWidget *p_page, const QString &p_text)
{
    // Texts have to match exactly, and the first hit wins. The result is null when nothing
    // matches, so a caller that clicks it directly relies on the button being there.
    for (QPushButton *button : p_page->findChildren<QPushButton *>()) {
        if (button->text() == p_text)
            return button;
        for (QLabel *label : button->findChildren<QLabel *>())
            if (label->text() == p_text)
                return button;
    }
    return nullptr;
}

// The paths asked for under "genres/" as sent, with their limit, sorted.
QStringList genrePathsAsked(FakeTidal &p_tidal)
{
    QStringList paths;
    // The closing slash limits the search to requests below a genre.
    const QString prefix = FakeTidal::path(FT::Api2, "genres/");
    // The raw path keeps its percent-encoding, so a genre "a/b" is seen as "a%2Fb/playlists?10". A
    // decoded path would hide whether the slash was escaped.
    for (const FakeHttpServer::Request &req : p_tidal.server().requests())
        if (req.rawPath.startsWith(prefix))
            paths << req.rawPath.mid(prefix.size()) + "?" + req.query.queryItemValue("limit");
    // Sorting makes the result independent of the order of arrival, so comparisons check which
    // lists were requested and not in which order.
    paths.sort();
    return paths;
}

void routeGenreLists(FakeTidal &p_tidal, const QString &p_path, int p_delayMs = 0)
{
    // Forty entries are more than a genre page asks for, so the number of tiles shows that the
    // limit was respected.
    routeTidalPagedList(p_tidal, "genres/" + p_path + "/playlists", 40, [](int i) { return tidalPlaylistJson(i + 1); },
                        p_delayMs);
    routeTidalPagedList(p_tidal, "genres/" + p_path + "/tracks", 40, [](int i) { return FakeTidal::track(i + 1); },
                        p_delayMs);
    routeTidalPagedList(p_tidal, "genres/" + p_path + "/albums", 40, [](int i) { return tidalAlbumJson(i + 1); },
                        p_delayMs);
}

} // namespace

// The functions depend on their order: the first one fills the static genre and mood lists, and
// later ones click "Pop", "Rock" and "Relax". Run alone, those would find no such button.
class TestTidalExplore : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup() { fixture.stop(); }

    // First: the genre and mood lists are shared by the whole run.
    void genreButtonsComeOnceTheListIsIn()
    {
        // Guards the starting point. If something in the same process had loaded the genres
        // before, the check for a page without buttons would mean nothing.
        QCOMPARE(tidal::ProcCommon::getCount_listGenre(), 0);
        routeTidalPagedList(*fake, "featured/recommended/tracks", 40, [](int i) { return FakeTidal::track(i + 1); });
        routeTidalPagedList(*fake, "featured/recommended/albums", 40, [](int i) { return tidalAlbumJson(i + 1); });
        tidal::TidalExplore page;
        page.setActivePage();
        // The page is opened while the shared lists are empty, so it has to cope with that and add
        // the buttons on a later visit.
        QCOMPARE(exploreButtonTexts(&page, {"Pop", "Rock", "Relax"}), QStringList());

        routeTidalGenres(*fake, {{"Pop", "pop"}, {"Rock", "rock"}, {"Slashed", "a/b"}, {"Dots", ".."}});
        routeTidalMoods(*fake, {{"Relax", "relax"}, {"Party", "party"}});
        // This object just sends the two requests. The results go to static lists, which is why
        // the page can use them and why they outlast this test.
        tidal::ProcCommon proc(nullptr);
        proc.request_getListGenres();
        proc.request_getListMoods();
        QTRY_COMPARE(tidal::ProcCommon::getCount_listGenre(), 4);
        QTRY_COMPARE(tidal::ProcCommon::getCount_listMood(), 2);

        page.setActivePage();
        // The second call checks that buttons are not added again: the comparison below expects
        // four texts and would get eight.
        page.setActivePage();
        QStringList shown = exploreButtonTexts(&page, {"Pop", "Rock", "Relax", "Party"});
        shown.sort();
        QCOMPARE(shown, (QStringList{"Party", "Pop", "Relax", "Rock"}));
        // The suggested lists were asked for once.
        QTest::qWait(100);
        // The page was activated three times by now, so a count of one shows that later visits
        // reuse the suggested lists.
        QCOMPARE(fake->requests(FT::Api2, "featured/recommended/tracks").size(), 1);
        QCOMPARE(fake->last(FT::Api2, "featured/recommended/tracks").query.queryItemValue("limit"), QString("5"));
        QCOMPARE(fake->requests(FT::Api2, "featured/recommended/albums").size(), 1);
    }

    // The first column is the text of a button, or "#" and a number for a "View All" button, since
    // those are picked by position.
    void entriesAndViewAllLeadOn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("NEW") << "NEW" << QJsonObject{{"pageCode", "T_EXPLORE_NEW_MAIN"}};
        QTest::newRow("TOP") << "TOP" << QJsonObject{{"pageCode", "T_EXPLORE_TOP_MAIN"}};
        QTest::newRow("Rising") << "TIDAL Rising" << QJsonObject{{"pageCode", "T_EXPLORE_RISING_MAIN"}};
        // Genre and mood targets carry the name and path from the shared lists, which the opened
        // page needs for its title and its requests.
        QTest::newRow("genre") << "Pop"
                               << QJsonObject{{"pageCode", "T_EXPLORE_GENRES_MAIN"}, {"name", "Pop"}, {"path", "pop"}};
        QTest::newRow("mood") << "Relax"
                              << QJsonObject{{"pageCode", "T_EXPLORE_MOODS_MAIN"}, {"name", "Relax"}, {"path", "relax"}};
        QTest::newRow("genre list") << "View as List" << QJsonObject{{"pageCode", "T_EXPLORE_GENRES_ALL"}};
        QTest::newRow("tracks") << "#1"
                                << QJsonObject{{"pageCode", "T_TRACK_ALL_LIST_VIEW"},
                                               {"pathTitle", "Suggested"},
                                               {"api_subPath", "featured/recommended/tracks"}};
        QTest::newRow("albums") << "#2"
                                << QJsonObject{{"pageCode", "T_ALBUM_ALL_LIST_VIEW"},
                                               {"pathTitle", "Suggested Album for You"},
                                               {"api_subPath", "featured/recommended/albums"}};
    }
    void entriesAndViewAllLeadOn()
    {
        QFETCH(QString, button);
        QFETCH(QJsonObject, expected);
        tidal::TidalExplore page;
        page.setActivePage();
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        const auto sideButtons = page.findChildren<tidal::PushBtn_withID *>();
        // "#1" becomes index 1, the second side button. The cast gives both branches one pointer
        // type, as the lookup returns a QPushButton.
        QAbstractButton *target = button.startsWith('#') ? sideButtons.at(button.mid(1).toInt())
                                                         : static_cast<QAbstractButton *>(exploreButton(&page, button));
        // Stops the test with a clear failure when the text was not found, for example because the
        // shared lists are empty.
        QVERIFY(target);
        target->click();
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toJsonObject(), expected);
    }

    // Through the router: a genre asks for its three lists in order; the
    // same genre from the genre list asks nothing; another asks again.
    void aGenreLoadsOnlyWhenItChanges()
    {
        routeGenreLists(*fake, "pop");
        routeGenreLists(*fake, "rock");
        TidalSectionProbe section;
        // The probe keeps its pages between the steps, which this test needs: a page built anew
        // for each visit would have no earlier genre to compare with.
        section.open("T_EXPLORE");
        exploreButton(section.currentPage(), "Pop")->click();
        // The page change happens within the click, so the class and title can be checked at once.
        QCOMPARE(section.currentClass(), QString("tidal::TidalGenresMain"));
        QCOMPARE(TestKit::pageTitleOf(section.currentPage()), QString("Pop"));
        QVERIFY(fake->waitFor(FT::Api2, "genres/pop/albums"));
        QTRY_COMPARE(genrePathsAsked(*fake).size(), 3);
        // This is the alphabetical order of the helper. Playlists and albums are requested ten at
        // a time, tracks five.
        QCOMPARE(genrePathsAsked(*fake),
                 (QStringList{"pop/albums?10", "pop/playlists?10", "pop/tracks?5"}));
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(section.currentPage(), 1), tidalIndexRange(10));

        // Takes the other way to the same genre, so the page is reached again with equal data from
        // a different caller.
        section.open("T_EXPLORE_GENRES_ALL");
        exploreButton(section.currentPage(), "Pop")->click();
        QCOMPARE(section.currentClass(), QString("tidal::TidalGenresMain"));
        QTest::qWait(150);
        // Still the three requests of the first visit: the same path counts as already loaded.
        QCOMPARE(genrePathsAsked(*fake).size(), 3);

        section.open("T_EXPLORE_GENRES_ALL");
        exploreButton(section.currentPage(), "Rock")->click();
        QCOMPARE(TestKit::pageTitleOf(section.currentPage()), QString("Rock"));
        QVERIFY(fake->waitFor(FT::Api2, "genres/rock/albums"));
        QTRY_COMPARE(genrePathsAsked(*fake).size(), 6);
        // "pop" sorts before "rock", so skipping three entries leaves exactly the requests of the
        // second genre.
        QCOMPARE(genrePathsAsked(*fake).mid(3), (QStringList{"rock/albums?10", "rock/playlists?10", "rock/tracks?5"}));
    }

    // An empty second column means that no request may be sent for that row.
    void aGenreWithoutNameOrUsablePath_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("title");
        // The slash has to be escaped. Sent as it is, "a/b" would become two path segments and
        // address something else.
        QTest::newRow("slash") << QJsonObject{{"name", "Slashed"}, {"path", "a/b"}} << "a%2Fb/playlists?10"
                               << "Slashed";
        QTest::newRow("no name") << QJsonObject{{"path", "jazz"}} << "jazz/playlists?10" << "Noname genre";
        // Percent-encoding leaves dots unchanged, so ".." would still be read as a step up in the
        // path. The page sends nothing for it but does show the name.
        QTest::newRow("dot-dot") << QJsonObject{{"name", "Dots"}, {"path", ".."}} << "" << "Dots";
        // With an empty path the given name is not taken over either, and the title stays a single
        // space.
        QTest::newRow("empty") << QJsonObject{{"name", "None"}, {"path", ""}} << "" << " ";
    }
    void aGenreWithoutNameOrUsablePath()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QString, asked);
        QFETCH(QString, title);
        tidal::TidalGenresMain page;
        page.setJsonObject_forData(data);
        page.setActivePage();
        QCOMPARE(TestKit::pageTitleOf(&page), title);
        // Some rows expect no request at all, so there is nothing to wait for but a fixed time.
        QTest::qWait(200);
        const QStringList paths = genrePathsAsked(*fake);
        if (asked.isEmpty()) {
            QVERIFY(paths.isEmpty());
            // The unusable path ".." leaves two empty-list notices in place of content. The row
            // with an empty path is left out of this check.
            if (!data.value("path").toString().isEmpty())
                QCOMPARE(page.findChildren<NoData_Widget *>().size(), 2);
            return;
        }
        // Just the playlists request is looked for. The paths that were sent are printed when it
        // is missing.
        QVERIFY2(paths.contains(asked), qPrintable(paths.join(' ')));
    }

    void aLateReplyOfAnEarlierGenreAddsNothing()
    {
        routeGenreLists(*fake, "slow", 400);
        routeGenreLists(*fake, "fast");
        tidal::TidalGenresMain page;
        page.setJsonObject_forData({{"name", "Slow"}, {"path", "slow"}});
        page.setActivePage();
        // The slow genre's requests must be out before the switch, so that their replies arrive
        // while the fast genre is shown.
        QVERIFY(fake->waitFor(FT::Api2, "genres/slow/albums"));
        page.setJsonObject_forData({{"name", "Fast"}, {"path", "fast"}});
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1), tidalIndexRange(10));
        // Outlasts the 400 ms delay. Playlists of the slow genre would add ten more tiles and
        // repeat the indices 0 to 9.
        QTest::qWait(600);
        QCOMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1), tidalIndexRange(10));
    }

    void moodPagesFollowTheWheel()
    {
        // 65 playlists make pages of 30, 30 and 5. The delay of 200 ms keeps a page outstanding
        // long enough for a second wheel step to meet it.
        routeTidalPagedList(*fake, "moods/relax/playlists", 65, [](int i) { return tidalPlaylistJson(i + 1); }, 200);
        tidal::TidalMoodsMain page;
        page.setJsonObject_forData({{"name", "Relax"}, {"path", "relax"}});
        page.setActivePage();
        QCOMPARE(TestKit::pageTitleOf(&page), QString("Relax"));
        TestKit::wheel(&page, -120); // a page is out: nothing more
        QVERIFY(fake->waitFor(FT::Api2, "moods/relax/playlists"));
        QCOMPARE(fake->last(FT::Api2, "moods/relax/playlists").query.queryItemValue("limit"), QString("30"));
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1).size(), 30);
        // Each round turns the wheel twice: the first step requests the next page, and the second
        // falls into the wait and must not request it again.
        for (int offset : {30, 60}) {
            TestKit::wheel(&page, -120);
            TestKit::wheel(&page, -120);
            QTRY_COMPARE(tidalRequestsAt(*fake, "moods/relax/playlists", offset), 1);
            // The total grows to 60 after offset 30. After offset 60 the sum would be 90, so it is
            // capped at the 65 that exist.
            QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1).size(), qMin(65, offset + 30));
        }
        TestKit::wheel(&page, -120);
        QTest::qWait(300);
        // The requests are those at offsets 0, 30 and 60. With 65 of 65 loaded, another wheel step
        // finds nothing left to ask for.
        QCOMPARE(fake->requests(FT::Api2, "moods/relax/playlists").size(), 3);
        QCOMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1), tidalIndexRange(65));
    }

    void moodRepliesOfAnEarlierMoodAreDropped()
    {
        // The slow mood has more entries than the fast one, so an accepted late reply would be
        // plain to see among the five tiles.
        routeTidalPagedList(*fake, "moods/slow/playlists", 40, [](int i) { return tidalPlaylistJson(i + 1); }, 400);
        routeTidalPagedList(*fake, "moods/fast/playlists", 5, [](int i) { return tidalPlaylistJson(i + 1); });
        tidal::TidalMoodsMain page;
        page.setJsonObject_forData({{"name", "A"}, {"path", "slow"}});
        page.setActivePage();
        // Without this wait the switch could come before the first request, and the test would
        // pass without a late reply.
        QVERIFY(fake->waitFor(FT::Api2, "moods/slow/playlists"));
        page.setJsonObject_forData({{"name", "B"}, {"path", "fast"}});
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1), tidalIndexRange(5));
        QTest::qWait(600);
        QCOMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1), tidalIndexRange(5));
    }

    void aMoodWhoseFirstPageFailedLoadsAgain()
    {
        routeTidalListReply(*fake, "moods/relax/playlists", FT::Reply::withStatus(500));
        tidal::TidalMoodsMain page;
        page.setJsonObject_forData({{"name", "Relax"}, {"path", "relax"}});
        page.setActivePage();
        // The notice shows that the failure has been handled. Activating the page earlier could
        // meet a request that is still running.
        QTRY_COMPARE(page.findChildren<NoData_Widget *>().size(), 1);
        routeTidalPagedList(*fake, "moods/relax/playlists", 12, [](int i) { return tidalPlaylistJson(i + 1); });
        // Nothing about the mood changes here, so the second request proves that a failed first
        // page does not count as loaded.
        page.setJsonObject_forData({{"name", "Relax"}, {"path", "relax"}});
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<tidal::ItemPlaylist>(&page, 1), tidalIndexRange(12));
        // One failed request and one repeated request.
        QCOMPARE(fake->requests(FT::Api2, "moods/relax/playlists").size(), 2);
    }

private:
    TidalFixture fixture;
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalExplore)
#include "tst_tidalexplore.moc"
