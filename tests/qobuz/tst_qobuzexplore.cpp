// The Qobuz explore, genre list and genre pages against the fake Qobuz:
// the four featured sections asked for once in order, short sections shown
// as they came, empty ones asked again a bounded number of times, the
// genre messages and the "View All" targets of each section.
#include "fakeqobuzcatalogue.h"
#include "moremenuspy.h"
#include "qobuzfixture.h"
#include "sectionprobe.h"
#include "testregistry.h"

#include "qobuz/itemalbum_qobuz.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuzexplore.h"
#include "qobuz/qobuzgenreschoose.h"
#include "qobuz/qobuzgenresmain.h"
#include "qobuz/qobuzmain.h"
#include "qobuz/sectionretries.h"
#include "widget/nodata_widget.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using FQE = FakeQobuzCatalogue::Kind;

namespace {

// The indices 0 to p_count - 1 in order, compared with the tile indices a page shows; 0 gives an
// empty list, so a section without tiles can be checked the same way.
QList<int> exploreRange(int p_count)
{
    QList<int> out;
    for (int i = 0; i < p_count; ++i)
        out << i;
    return out;
}

// The four counts say how many albums the fake has for each featured type. On the page the first
// three fill tile sections 1 (classic), 2 (recent releases) and 3 (press awards), while the last
// fills the list widget, so swapping two arguments moves a shortage to another section.
void routeExplore(FakeQobuz &p_fake, int p_classic, int p_trending, int p_awards, int p_top, int p_delayMs = 0)
{
    FakeQobuzCatalogue::routeFeatured(p_fake, "/album/getFeatured", FQE::Album, "albums",
                                      {{"universal-classic", p_classic},
                                       {"recent-releases", p_trending},
                                       {"press-awards", p_awards},
                                       {"most-streamed", p_top}},
                                      p_delayMs);
}

// The "type" of each featured request in the order the fake received them, which need not be the
// order sent. Callers therefore sort the result or count one type in it.
QStringList exploreTypesAsked(FakeQobuz &p_fake)
{
    QStringList out;
    for (const FakeHttpServer::Request &r : p_fake.requests("/album/getFeatured"))
        out << r.query.queryItemValue("type");
    return out;
}

// Compares the whole text, case included, and gives the first match among the page's descendants,
// or null when there is none.
QPushButton *buttonWithText(QWidget *p_page, const QString &p_text)
{
    for (QPushButton *btn : p_page->findChildren<QPushButton *>())
        if (btn->text() == p_text)
            return btn;
    return nullptr;
}

// Genre buttons are told from the page's other buttons by their dynamic property "idx". A button
// on which it was not set returns an invalid QVariant and adds 0.
int genreButtons(QWidget *p_page)
{
    int count = 0;
    for (QPushButton *btn : p_page->findChildren<QPushButton *>())
        count += btn->property("idx").isValid() ? 1 : 0;
    return count;
}

} // namespace

// The fixture is started and stopped around each test, but the genre list is read through static
// calls on ProcCommon and so is not tied to a fixture. Tests that need certain genres load them
// first.
class TestQobuzExplore : public QObject {
    Q_OBJECT
private slots:
    // Qt runs this before each test function and again for each data row, so request counts start
    // with a newly started fixture.
    void init()
    {
        QVERIFY(fixture.startLoggedIn());
    }
    void cleanup()
    {
        fixture.stop();
    }

    void exploreAsksForTheFourSectionsOnce()
    {
        // Nine classic albums are one fewer than the ten asked for: enough to be a short section
        // without being an empty one.
        routeExplore(fixture.qobuz(), 9, 10, 10, 5);
        qobuz::QobuzExplore page;
        page.setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured", 4));
        // Sent in this order; they may arrive in another.
        QStringList types = exploreTypesAsked(fixture.qobuz());
        // Sorting takes the arrival order out of the comparison, which then checks that each type
        // was asked for exactly once.
        types.sort();
        QCOMPARE(types, QStringList({"most-streamed", "press-awards", "recent-releases", "universal-classic"}));
        const QList<FakeHttpServer::Request> asked = fixture.qobuz().requests("/album/getFeatured");
        for (int i = 0; i < asked.size(); ++i) {
            QCOMPARE(asked.at(i).query.queryItemValue("genre_id"), QString("0"));
            QCOMPARE(asked.at(i).query.queryItemValue("offset"), QString("0"));
            const bool top = asked.at(i).query.queryItemValue("type") == "most-streamed";
            // The most-streamed section is a list of five rows, so it asks for 5 where the tile
            // sections ask for 10.
            QCOMPARE(asked.at(i).query.queryItemValue("limit"), QString(top ? "5" : "10"));
            // One slash between the base and the path.
            QVERIFY(!asked.at(i).path.contains("//"));
        }
        // A short section is shown as it came and not asked again.
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1), exploreRange(9));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3), exploreRange(10));
        auto *rows = page.findChild<QListWidget *>();
        // The rows come with the reply, so their count is polled; the height below is read once
        // and relies on the rows being in.
        QTRY_COMPARE(rows->count(), 5);
        QCOMPARE(rows->height(), 350);

        // Activating a loaded page must not load it again. The wait outlasts one retry pause by
        // 300 ms, so a repeat scheduled for the nine-album section would show up as a fifth
        // request.
        page.setActivePage();
        QTest::qWait(qobuz::SectionRetries::pauseMs + 300);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 4);
    }

    void anEmptySectionIsAskedAgainTwice()
    {
        routeExplore(fixture.qobuz(), 0, 10, 10, 5);
        qobuz::QobuzExplore page;
        page.setActivePage();
        // Six requests are the four first ones plus two repeats of the empty section. The timeout
        // covers the two pauses between them and leaves 3 seconds for the replies.
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured", 6, 2 * qobuz::SectionRetries::pauseMs + 3000));
        QTRY_VERIFY(page.findChild<NoData_Widget *>());
        // One more pause goes by before counting, so that a third repeat would be caught. The
        // expected 3 is the first request plus two repeats.
        QTest::qWait(qobuz::SectionRetries::pauseMs + 300);
        QCOMPARE(exploreTypesAsked(fixture.qobuz()).count("universal-classic"), 3);
        // The repeats concern the empty section alone; one that came filled is still at a single
        // request.
        QCOMPARE(exploreTypesAsked(fixture.qobuz()).count("press-awards"), 1);
    }

    void genreButtonsComeOnceTheListIsThere()
    {
        // The page is first activated after an empty genre answer, to show that it copes with
        // having no genres and adds the buttons on a later activation.
        fixture.qobuz().setGenres(0);
        {
            qobuz::ProcCommon proc(nullptr);
            proc.request_getListGenres();
            QVERIFY(fixture.qobuz().waitFor("/genre/list"));
            // waitFor sees the request reach the fake, not the reply reach proc. The pause gives
            // the reply time to be handled before proc goes out of scope.
            QTest::qWait(100);
        }
        routeExplore(fixture.qobuz(), 10, 10, 10, 5);
        qobuz::QobuzExplore page;
        page.setActivePage();
        QCOMPARE(genreButtons(&page), 0);

        fixture.qobuz().setGenres(3);
        {
            qobuz::ProcCommon proc(nullptr);
            proc.request_getListGenres();
            // The wait stays inside the block because proc has to be alive when its reply arrives.
            QTRY_COMPARE(qobuz::ProcCommon::getCount_listGenre(), 3);
        }
        // Activated twice on purpose: the first call finds the new genres, the second must not add
        // them again, which would give 6 buttons instead of 3. The featured albums also stay at
        // four requests over three activations.
        page.setActivePage();
        page.setActivePage();
        QCOMPARE(genreButtons(&page), 3);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 4);

        // Genre 2 has no page of its own: its message has no "pageCode".
        QSignalSpy moved(&page, &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        // getGenreInfo takes a zero-based index while the fake's ids start at 1, so index 1 is the
        // genre with id 2 expected in the message.
        QPushButton *second = buttonWithText(&page, qobuz::ProcCommon::getGenreInfo(1).name);
        QVERIFY(second);
        second->click();
        // Read without waiting, so the page has to emit the signal during click() itself.
        const QJsonObject sent = moved.first().first().toJsonObject();
        QCOMPARE(sent.value("genre_id"), QJsonValue(2));
        QVERIFY(!sent.contains("pageCode"));
        QVERIFY(sent.contains("name") && sent.contains("path"));

        // The genre list shows the same genres and sends the same message.
        qobuz::QobuzGenresChoose choose;
        QSignalSpy chosen(&choose, &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        QList<QPushButton *> rows;
        // findChildren returns siblings in the order they were added, so rows.at(1) is the second
        // genre, the same one as clicked on the Explore page. The whole message is then compared,
        // not just its id.
        for (QPushButton *btn : choose.findChildren<QPushButton *>())
            if (btn->property("idx").isValid())
                rows << btn;
        QCOMPARE(rows.size(), 3);
        rows.at(1)->click();
        QCOMPARE(chosen.first().first().toJsonObject(), sent);
    }

    // In the section a genre chip opens that genre's page (the general one
    // for a genre without a page of its own), which asks for the genre's
    // featured albums; back returns to Explore and its tab.
    void aGenreChipOpensItsGenrePage_data()
    {
        // Genre 3 has a page code of its own and genre 2 has none, which covers both ways of
        // choosing the code that ends up in the history.
        QTest::addColumn<int>("genreId");
        QTest::addColumn<QString>("pageCode");
        QTest::newRow("with a page of its own") << 3 << "Q_EXPLORE_GENRES_BLUES";
        QTest::newRow("without") << 2 << "Q_EXPLORE_GENRES_MAIN";
    }
    void aGenreChipOpensItsGenrePage()
    {
        QFETCH(int, genreId);
        QFETCH(QString, pageCode);
        routeExplore(fixture.qobuz(), 10, 10, 10, 5);
        fixture.qobuz().setGenres(3);
        {
            qobuz::ProcCommon proc(nullptr);
            proc.request_getListGenres();
            // Explore makes its chips from the genre list, so the list has to be filled before the
            // section opens that page.
            QTRY_VERIFY(qobuz::ProcCommon::getCount_listGenre() > 0);
        }
        QString name;
        // The test data names a genre by id, but a chip can be found just by its text, so the id
        // is turned into the name here.
        for (int i = 0; i < qobuz::ProcCommon::getCount_listGenre(); ++i)
            if (qobuz::ProcCommon::getGenreInfo(i).id == genreId)
                name = qobuz::ProcCommon::getGenreInfo(i).name;
        QVERIFY(!name.isEmpty());

        SectionProbe<qobuz::QobuzMain> section;
        // The section gets a size and is shown because the chip is pressed below with a real mouse
        // event, not with click().
        section.resize(1200, 900);
        section.show();
        section.open("Q_EXPLORE");
        // The home and Explore pages both ask for featured albums. Their requests must have
        // settled before they are counted, or late ones would be taken for the genre page's.
        QVERIFY(fixture.qobuz().server().waitQuiet());
        const int before = fixture.qobuz().requests("/album/getFeatured").size();
        QPushButton *chip = buttonWithText(section.currentPage(), name);
        QVERIFY(chip);
        QTest::mouseClick(chip, Qt::LeftButton);
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzGenresMain"));
        // The message for genre 2 carries no "pageCode", so the general code expected here is
        // added on the way into the history.
        QCOMPARE(section.getHistoryPageCodes().last(), pageCode);
        // isVisibleTo asks whether the bar would show if the section did, so the answer does not
        // depend on the window system having shown the window yet.
        QVERIFY(!section.bar()->isVisibleTo(&section));
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured", before + 4));
        QVERIFY(fixture.qobuz().server().waitQuiet());
        // (The home page, shown first, may still ask again for a short list.)
        QStringList asked;
        // mid(before) drops what was asked before the click, and the genre filter drops a late
        // repeat from the home page, which asks with genre_id 0.
        for (const FakeHttpServer::Request &r : fixture.qobuz().requests("/album/getFeatured").mid(before))
            if (r.query.queryItemValue("genre_id") == QString::number(genreId))
                asked << r.query.queryItemValue("type");
        asked.sort();
        QCOMPARE(asked, (QStringList{"most-streamed", "press-awards", "recent-releases", "universal-classic"}));

        // Going back must restore three things together: the Explore page, the bar hidden by the
        // genre page, and the tab selected in it.
        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzExplore"));
        QVERIFY(section.bar()->isVisibleTo(&section));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("Q_EXPLORE"));
    }

    // An empty pageCode in a row means that the key must be missing from the message, not that it
    // is present with an empty value.
    void genreMessages_data()
    {
        QTest::addColumn<int>("genreId");
        QTest::addColumn<QString>("pageCode");
        QTest::newRow("pop") << 112 << "Q_EXPLORE_GENRES_POP";
        QTest::newRow("jazz") << 80 << "Q_EXPLORE_GENRES_JAZZ";
        QTest::newRow("none") << 2 << "";
    }
    void genreMessages()
    {
        QFETCH(int, genreId);
        QFETCH(QString, pageCode);
        // The message is built by a static call, so no page or request is needed. The third field
        // of the genre, its slug, travels under the key "path".
        const QJsonObject message = qobuz::QobuzGenresMain::genreMessage({genreId, "Name", "slug"});
        // Compared as a JSON number: an id sent as the string "112" would fail here.
        QCOMPARE(message.value("genre_id"), QJsonValue(genreId));
        QCOMPARE(message.value("name").toString(), QString("Name"));
        QCOMPARE(message.value("path").toString(), QString("slug"));
        QCOMPARE(message.contains("pageCode"), !pageCode.isEmpty());
        if (!pageCode.isEmpty())
            QCOMPARE(message.value("pageCode").toString(), pageCode);
    }

    // The page is not activated here: NEW and TOP have to exist from its construction and work
    // without any loaded albums.
    void exploreEntriesReachTheNewAndTopPages()
    {
        routeExplore(fixture.qobuz(), 10, 10, 10, 5);
        qobuz::QobuzExplore page;
        QSignalSpy moved(&page, &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        buttonWithText(&page, "NEW")->click();
        buttonWithText(&page, "TOP")->click();
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.at(0).first().toJsonObject().value("pageCode").toString(), QString("Q_EXPLORE_NEW_MAIN"));
        QCOMPARE(moved.at(1).first().toJsonObject().value("pageCode").toString(), QString("Q_EXPLORE_TOP_MAIN"));
    }

    void genrePagesShowStillTrendingOnlyWhereItIs_data()
    {
        QTest::addColumn<int>("genreId");
        QTest::addColumn<bool>("stillTrending");
        QTest::newRow("classic") << 10 << true;
        QTest::newRow("jazz") << 80 << true;
        QTest::newRow("pop") << 112 << false;
    }
    void genrePagesShowStillTrendingOnlyWhereItIs()
    {
        QFETCH(int, genreId);
        QFETCH(bool, stillTrending);
        // All four types have albums even for pop, so a missing section there is the page's own
        // choice and not a lack of data. The page still sends four requests.
        routeExplore(fixture.qobuz(), 10, 10, 10, 5);
        qobuz::QobuzGenresMain page;
        page.setJsonObject_forData(QJsonObject{{"genre_id", genreId}, {"name", "Genre"}});
        page.setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured", 4));
        for (const FakeHttpServer::Request &r : fixture.qobuz().requests("/album/getFeatured"))
            QCOMPARE(r.query.queryItemValue("genre_id"), QString::number(genreId));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3), exploreRange(10));
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 5);
        // For pop the expected list is empty, which would also hold before the reply came. The
        // pause gives wrongly shown tiles time to appear before the single check of section 2.
        QTest::qWait(100);
        QCOMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 2), stillTrending ? exploreRange(10) : QList<int>());

        // The same genre again loads nothing.
        page.setJsonObject_forData(QJsonObject{{"genre_id", genreId}, {"name", "Genre"}});
        // Setting equal data and activating again must keep what is loaded, so the count stays at
        // the four requests of the first load.
        page.setActivePage();
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 4);
    }

    // Unlike Explore, a genre page does not repeat the request for an empty section: after a full
    // retry pause there are still four requests, and section 1 has no tiles.
    void aGenrePageLeavesAnEmptySectionEmpty()
    {
        routeExplore(fixture.qobuz(), 0, 10, 10, 5);
        qobuz::QobuzGenresMain page;
        page.setJsonObject_forData(QJsonObject{{"genre_id", 64}});
        page.setActivePage();
        // Waiting for a filled section first shows that the page is taking in replies, so an empty
        // section 1 afterwards means something.
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3), exploreRange(10));
        QTest::qWait(qobuz::SectionRetries::pauseMs + 300);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 4);
        QVERIFY(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 1).isEmpty());
    }

    // The button ids are not the tile section numbers: classic is tile section 1 but button 2, and
    // press awards section 3 but button 4. Button 1 belongs to the genres on Explore, checked at
    // the end of the test.
    void viewAllCarriesTheSectionAndGenre_data()
    {
        QTest::addColumn<int>("btnId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("pageCode");
        QTest::newRow("classic") << 2 << "Classic" << "universal-classic" << "Q_CLASSIC_ALL_LIST_VIEW";
        QTest::newRow("awards") << 4 << "Press awards" << "press-awards" << "Q_PRESS_AWARDS_ALL_LIST_VIEW";
        QTest::newRow("top") << 5 << "Top release" << "most-streamed" << "Q_TOP_RELEASE_ALL_LIST_VIEW";
    }
    void viewAllCarriesTheSectionAndGenre()
    {
        QFETCH(int, btnId);
        QFETCH(QString, title);
        QFETCH(QString, type);
        QFETCH(QString, pageCode);
        routeExplore(fixture.qobuz(), 10, 10, 10, 5);
        qobuz::QobuzGenresMain page;
        page.setJsonObject_forData(QJsonObject{{"genre_id", 64}});
        page.setActivePage();
        QSignalSpy moved(&page, &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        // The slot is called directly with the id a "View All" button would pass, and the message
        // is expected before it returns.
        page.slot_clickBtn_subTitle_side(btnId);
        const QJsonObject sent = moved.first().first().toJsonObject();
        QCOMPARE(sent.value("pathTitle").toString(), title);
        QCOMPARE(sent.value("type").toString(), type);
        QCOMPARE(sent.value("genre_id"), QJsonValue(64));
        QCOMPARE(sent.value("pageCode").toString(), pageCode);
        // This sub path starts with a slash, while the home page's messages have
        // "album/getFeatured" without one. Code that joins it to the base has to cope with both.
        QCOMPARE(sent.value("api_subPath").toString(), QString("/album/getFeatured"));

        qobuz::QobuzExplore explore;
        QSignalSpy fromExplore(&explore, &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        explore.slot_clickBtn_subTitle_side(btnId);
        // Explore has no genre of its own and sends 0, the same value it uses in its featured
        // requests.
        QCOMPARE(fromExplore.first().first().toJsonObject().value("genre_id"), QJsonValue(0));
        explore.slot_clickBtn_subTitle_side(1);
        QCOMPARE(fromExplore.last().first().toJsonObject().value("pageCode").toString(),
                 QString("Q_EXPLORE_GENRES_ALL"));
    }

    // The "more" menu of the third press-awards tile acts on that album.
    void tilesAndRowsActOnTheirOwnSection()
    {
        routeExplore(fixture.qobuz(), 10, 10, 10, 5);
        qobuz::QobuzExplore page;
        page.setActivePage();
        // Tile positions count from 0, so (3, 2) is the third tile of section 3. The lookup gives
        // null until the reply has filled the section, hence the polling.
        QTRY_VERIFY(tidalTileAt<qobuz::ItemAlbum_qobuz>(&page, 3, 2));
        // The spy has to exist before the tile's signal is emitted, as its fields are read right
        // after.
        MoreMenuSpy menu;
        emit tidalTileAt<qobuz::ItemAlbum_qobuz>(&page, 3, 2)->signal_clicked(tidal::AbstractItem::MoreBtn);
        QCOMPARE(menu.mode, OptMoreTypes::Qobuz_Album);
        QCOMPARE(menu.index, 2);
        QCOMPARE(menu.section, 3);

        QSignalSpy moved(&page, &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        // The slot below refers to a row by index, so the five rows have to be loaded first.
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 5);
        // Row 4 counts from 0 and albumId from 1, so the fifth row must open albumId(5).
        page.slot_clickedItemAlbum_inList(4, tidal::AbstractTidalTrackDelegate::AllBox);
        QCOMPARE(moved.first().first().toJsonObject().value("pageCode").toString(), QString("Q_ALBUM_DETAIL"));
        QCOMPARE(moved.first().first().toJsonObject().value("id").toString(), FakeQobuzCatalogue::albumId(5));
    }

private:
    QobuzFixture fixture;
};

LIRK_TEST(TestQobuzExplore)
#include "tst_qobuzexplore.moc"
