// The LirkTube explore page and its category list against the fake cloud:
// the menu asked once, keyword sections as category buttons, playlist
// rows whose "View All" opens their own videos, the category list asked
// again only for another section, and replies of an earlier one dropped.
#include "testregistry.h"

#include "fakecloudtubeexplore.h"
#include "lirktube/categoryselector.h"
#include "lirktube/lirktube_viewall.h"
#include "lirktube/lirktube_viewalldetail.h"
#include "lirktube/lirktubeexplore.h"
#include "lirktube/lirktubemain.h"
#include "lirktube/lirktubemenusection.h"
#include "lirktubefixture.h"
#include "widget/framelirktube.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace FakeCloudTubeExplore;

namespace {

// The texts the buttons show: "&&" draws one "&", a lone one is a
// shortcut mark and not drawn.
QStringList textsOf(const QList<QPushButton *> &p_buttons)
{
    // The pattern takes "&" together with the character after it, so "R&&B" becomes "R&B" while an
    // unescaped "R&B" becomes "RB". Expecting "R&B" in a test therefore proves that the name was
    // escaped for the button. The replacement works on a copy, as replace() changes its string.
    QStringList texts;
    for (const QPushButton *button : p_buttons)
        texts << QString(button->text()).replace(QRegularExpression("&(.)"), "\\1");
    return texts;
}

// The videos a row or grid shows, by their play URLs.
QStringList playurlsOf(const QList<QWidget *> &p_tiles)
{
    // Every tile passed in has to be a FrameLirkTube, because its data is read straight from the
    // cast. The order of the tiles is kept.
    QStringList urls;
    for (QWidget *tile : p_tiles)
        urls << qobject_cast<FrameLirkTube *>(tile)->getData().value("playurl").toString();
    return urls;
}

// The counterpart for expected videos: it reads the same key in the same order, so both lists can
// be compared directly, order and duplicates included.
QStringList playurlsOf(const QJsonArray &p_tracks)
{
    QStringList urls;
    for (const QJsonValue &track : p_tracks)
        urls << track.toObject().value("playurl").toString();
    return urls;
}

// Derives from LirkTubeMain to reach its content stack, which lets a test ask which page is in
// front after a click.
class ExploreSection : public LirkTubeMain
{
public:
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
};

} // namespace

// Follows a menu from the cloud to the explore page, from there to the category list and the pages
// that "View All" opens. Most tests share sampleMenu(), whose entries have three different
// numberings: place in the menu, place among the shown sections, and place among the playlist
// rows. The signals mix these, so the expected numbers depend on the order of that menu. Requests
// are counted on the cloud of the running test, whichever widget sent them.
class TestLirkTubeExplore : public QObject
{
    Q_OBJECT
private:
    LirkTubeFixture::Services *services = nullptr;
    FakeCloud &cloud() { return services->cloud; }
    // Counts the menu requests of all widgets in the test together, so a test with both a page and
    // a category list has to add up both.
    int menuRequests() { return cloud().requests(FakeCloud::LegacyModBeta, "/menu/get").size(); }

    // Genre (3 categories), a row of three videos over two playlists and a
    // playlist without tracks, an empty keyword entry, an unknown type, a
    // row without videos, Mood (2 categories).
    QJsonArray sampleMenu()
    {
        // Menu places 0 to 5 become sections 0 to 4: Genre 0, Hits 1, Empty 2, "Nothing yet" 3 and
        // Mood 4, as the banner at place 3 gets none. The spellings "kEyWoRd" and "LirkPlaylist"
        // must still be recognised as keyword and playlist entries. Moving or adding an entry
        // shifts the indexes the tests expect.
        return QJsonArray{keywordEntry("Genre", QJsonArray{category(1, "Pop"), category(2, "R&B"), category(3, "Jazz")}),
                          playlistEntry("Hits", QJsonArray{menuPlaylist(11, FakeCloudTube::videos(2, 1)),
                                                           QJsonObject{{"no", 12}},
                                                           menuPlaylist(13, FakeCloudTube::videos(1, 3))}),
                          keywordEntry("Empty", QJsonArray(), "kEyWoRd"),
                          QJsonObject{{"type", "banner"}, {"nm", "Ignored"}},
                          playlistEntry("Nothing yet", QJsonArray{menuPlaylist(14, QJsonArray())}, "LirkPlaylist"),
                          keywordEntry("Mood", QJsonArray{category(7, "Calm"), QJsonObject{{"nm", "No id"}}}, "keyword")};
    }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        // These tests run as a guest. None of them logs in, which is why cleanup() has no logout.
        FakeCloudMember::logOut();
    }
    void cleanup()
    {
        delete services;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void showsEachEntryByItsTypeAndAsksOnce()
    {
        setExploreMenu(cloud(), sampleMenu());
        LirkTubeExplore page;
        page.show();
        // Five sections from six entries: the unknown type is dropped, while the keyword entry
        // without categories and the row without videos keep their places.
        QTRY_COMPARE(page.sectionCount(), 5);
        QCOMPARE(FakeCloudTubeMember::formValue(cloud().last(FakeCloud::LegacyModBeta, "/menu/get"), "name"),
                 QString("lirktube_explore"));
        QCOMPARE(textsOf(page.categoryButtons(0)), (QStringList{"Pop", "R&B", "Jazz"}));
        // A section without categories still has its own "View All" button, and it must lie inside
        // that very section.
        QVERIFY(page.sectionAt(2)->isAncestorOf(page.viewAllButton(2)));
        QVERIFY(page.categoryButtons(2).isEmpty());
        QCOMPARE(textsOf(page.categoryButtons(4)), (QStringList{"Calm", "No id"}));

        auto *hits = qobject_cast<LirkTubeMenuSection *>(page.sectionAt(1));
        QVERIFY(hits);
        QCOMPARE(hits->title(), QString("Hits"));
        QVERIFY(hits->isShowingTiles());
        // The row joins the videos of its playlists in order: 1 and 2 from playlist 11, none from
        // 12, which has no "tracks" key, and 3 from 13. That equals three videos starting at 1.
        QCOMPARE(playurlsOf(hits->tiles()), playurlsOf(FakeCloudTube::videos(3, 1)));
        auto *nothing = qobject_cast<LirkTubeMenuSection *>(page.sectionAt(3));
        QVERIFY(!nothing->isShowingTiles());
        QCOMPARE(nothing->message(), QString("No songs appearing in playlists"));

        // Once the menu is in, showing the page again must not ask for it. The pause below gives a
        // repeated request time to reach the cloud before the count is taken.
        for (int i = 0; i < 3; ++i) {
            page.hide();
            page.show();
        }
        QTest::qWait(150);
        QCOMPARE(menuRequests(), 1);
    }

    // The cloud names the sections: markup in a name is shown as its characters.
    void sectionNamesAreShownAsTyped()
    {
        const QString keyword = "<b>Genre</b> & <i>more</i>";
        const QString playlist = "<u>Hits</u> & <a href=\"x\">more</a>";
        setExploreMenu(cloud(), QJsonArray{keywordEntry(keyword, QJsonArray{category(1, "Pop")}),
                                           playlistEntry(playlist, QJsonArray{menuPlaylist(11, FakeCloudTube::videos(1, 1))})});
        // QLabel guesses the format of its text unless told otherwise, and these names would be
        // taken for rich text.
        LirkTubeExplore page;
        page.show();
        QTRY_COMPARE(page.sectionCount(), 2);
        for (const QString &name : {keyword, playlist}) {
            int shown = 0;
            for (const QLabel *label : page.findChildren<QLabel *>()) {
                // text() returns the string as it was set, even where the label draws it as
                // markup. Finding the name therefore proves nothing about its look, and the format
                // is checked as well.
                if (label->text() != name)
                    continue;
                ++shown;
                QCOMPARE(label->textFormat(), Qt::PlainText);
            }
            // Exactly one label per name: 0 means the name was changed or left out, 2 that it is
            // shown twice.
            QVERIFY2(shown == 1, qPrintable(name));
        }
    }

    void buttonsSendWhatTheyStandFor()
    {
        setExploreMenu(cloud(), sampleMenu());
        LirkTubeExplore page;
        QSignalSpy spy(&page, &LirkTubeExplore::signal_clickedViewAll);
        // The page is not shown in this test and gets its sections all the same.
        QTRY_COMPARE(page.sectionCount(), 5);
        page.categoryButtons(0).at(1)->click();
        // This is "No id", the category that came without an id; its signal is expected to carry 0
        // as "menu_id".
        page.categoryButtons(4).at(1)->click();
        page.viewAllButton(4)->click();
        page.viewAllButton(3)->click();
        QCOMPARE(spy.size(), 4);
        // "nm" and "title" carry the plain "R&B", not the text escaped for the button, and "type"
        // is the name of the section the category belongs to.
        QCOMPARE(spy.at(0).at(0).toJsonObject(), (QJsonObject{{"viewAllMode", "viewAll_category_detials"},
                                                              {"menu_id", 2},
                                                              {"nm", "R&B"},
                                                              {"title", "R&B"},
                                                              {"type", "Genre"}}));
        QCOMPARE(spy.at(1).at(0).toJsonObject().value("menu_id"), QJsonValue(0));
        // "index" is the place in the menu, 5, not the section number 4 used for the click. The
        // two differ because the banner before Mood has no section.
        QCOMPARE(spy.at(2).at(0).toJsonObject(), (QJsonObject{{"viewAllMode", "viewAll_explore_category"},
                                                              {"index", 5},
                                                              {"type", "Mood"},
                                                              {"title", "Mood"}}));
        // For a playlist row "index" counts playlist rows alone: Hits is 0 and "Nothing yet" is 1,
        // although it is section 3 and menu place 4.
        QCOMPARE(spy.at(3).at(0).toJsonObject(), (QJsonObject{{"viewAllMode", "viewAll_explore_playList"},
                                                              {"index", 1},
                                                              {"type", "explore"},
                                                              {"title", "Nothing yet"}}));
    }

    void eachRowsViewAllOpensThatRow()
    {
        // Keyword and playlist entries alternate, so a row's place in the
        // menu tells nothing of its place among the rows.
        QList<QJsonArray> rows;
        QJsonArray menu;
        for (int row = 0; row < 3; ++row) {
            // Rows of two, three and four videos starting at 10, 20 and 30, so no video is in two
            // rows and no two rows have the same length.
            rows << FakeCloudTube::videos(2 + row, 10 * (row + 1));
            menu.append(keywordEntry(QStringLiteral("Keys %1").arg(row), categories(2, "Key")));
            menu.append(playlistEntry(QStringLiteral("Row %1").arg(row), QJsonArray{menuPlaylist(row, rows.last())}));
        }
        setExploreMenu(cloud(), menu);
        LirkTubeExplore page;
        QSignalSpy spy(&page, &LirkTubeExplore::signal_clickedViewAll);
        QTRY_COMPARE(page.sectionCount(), 6);
        // One view is used for all three rows, so each setData() must also replace the tiles of
        // the row before.
        LirkTube_ViewAll viewAll;
        for (int row = 0; row < 3; ++row) {
            // The menu runs keyword, playlist, keyword, playlist, so row 0, 1 and 2 are the
            // sections 1, 3 and 5.
            page.viewAllButton(2 * row + 1)->click();
            viewAll.setData(spy.takeLast().at(0).toJsonObject());
            // As the lengths differ, the tiles left from the previous row cannot satisfy this
            // wait.
            QTRY_COMPARE(viewAll.tileCount(), rows.at(row).size());
            QCOMPARE(playurlsOf(viewAll.tiles()), playurlsOf(rows.at(row)));
        }
    }

    void aFailedMenuIsAskedAgainWhenShownNext()
    {
        setExploreMenu(cloud(), sampleMenu());
        FakeCloudTube::setRefusal(cloud(), "/menu/get", FakeCloudTube::Failure);
        LirkTubeExplore page;
        page.show();
        // The refusal may be lifted only after the first request is in; lifted earlier, that
        // request could succeed and there would be no failure to recover from.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get"));
        FakeCloudTube::setRefusal(cloud(), "/menu/get", FakeCloudTube::Answer);
        QCOMPARE(page.sectionCount(), 0);
        // Shown again once the failure is in, it asks again.
        QTRY_VERIFY((page.hide(), page.show(), menuRequests() == 2));
        // The wait above hides and shows the page repeatedly. Shows that come before the failure
        // is taken in, or while the second request is open, must not add requests, or the count
        // would pass 2.
        QTRY_COMPARE(page.sectionCount(), 5);
        // After the successful retry the page is back to asking no more, so the count stays at 2.
        page.hide();
        page.show();
        QTest::qWait(150);
        QCOMPARE(menuRequests(), 2);
    }

    void categoryListAsksOnlyForAnotherSection()
    {
        setExploreMenu(cloud(), sampleMenu());
        CategorySelector selector;
        QSignalSpy spy(&selector, &CategorySelector::signal_clickedViewAll);
        selector.setData(QJsonObject{{"index", 0}, {"type", "Genre"}});
        QTRY_COMPARE(textsOf(selector.categoryButtons()), (QStringList{"Pop", "R&B", "Jazz"}));
        QCOMPARE(selector.categoryButtons().at(0)->size(), QSize(522, 70));
        selector.setData(QJsonObject{{"index", 0}, {"type", "Genre"}});
        // Without "index" the section still counts as the one already shown at index 0: no request
        // leaves and the buttons stay.
        selector.setData(QJsonObject{{"type", "Genre"}});
        QTest::qWait(150);
        QCOMPARE(menuRequests(), 1);
        QCOMPARE(selector.categoryButtons().size(), 3);

        // The index is the place in the menu, as the explore page sends it.
        selector.setData(QJsonObject{{"index", 5}, {"type", "Mood"}});
        // Checked without waiting: the old buttons go as soon as another section is set, not when
        // its reply arrives.
        QCOMPARE(selector.categoryButtons().size(), 0);
        QTRY_COMPARE(textsOf(selector.categoryButtons()), (QStringList{"Calm", "No id"}));
        QCOMPARE(menuRequests(), 2);

        // A category clicked here asks just what the explore page asks.
        LirkTubeExplore page;
        // The explore page fetches the menu for itself, which makes the third request of this
        // test.
        QSignalSpy pageSpy(&page, &LirkTubeExplore::signal_clickedViewAll);
        QTRY_COMPARE(page.sectionCount(), 5);
        selector.categoryButtons().at(0)->click();
        page.categoryButtons(4).at(0)->click();
        // The object is the same from either place, so whatever opens a category need not know
        // where it was clicked.
        QCOMPARE(spy.at(0).at(0).toJsonObject(), pageSpy.at(0).at(0).toJsonObject());
        QCOMPARE(spy.at(0).at(0).toJsonObject().value("type"), QJsonValue("Mood"));

        // A place that is no keyword entry shows no button.
        selector.setData(QJsonObject{{"index", 1}, {"type", "Hits"}});
        // The fourth request, after Genre, Mood and the explore page. The buttons were already
        // cleared by setData(), so the check has to come after the reply had time to land.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get", 4));
        QTest::qWait(150);
        QCOMPARE(selector.categoryButtons().size(), 0);
    }

    void categoryListDropsAnEarlierSectionsReply()
    {
        setExploreMenu(cloud(), sampleMenu());
        CategorySelector selector;
        FakeCloudTube::setDelay(cloud(), "/menu/get", 400);
        selector.setData(QJsonObject{{"index", 0}, {"type", "Genre"}});
        // Makes sure that the delayed request is the one for Genre. Both requests get the same
        // menu, and the difference lies in the section picked from it.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get"));
        FakeCloudTube::setDelay(cloud(), "/menu/get", 0);
        selector.setData(QJsonObject{{"index", 5}, {"type", "Mood"}});
        QTRY_COMPARE(textsOf(selector.categoryButtons()), (QStringList{"Calm", "No id"}));
        // Outlasts the 400 ms delay. If the late reply were drawn for the section it was asked
        // for, the list would turn back to "Pop", "R&B", "Jazz".
        QTest::qWait(600);
        QCOMPARE(textsOf(selector.categoryButtons()), (QStringList{"Calm", "No id"}));
    }

    void categoryListAsksAgainAfterAFailure()
    {
        setExploreMenu(cloud(), sampleMenu());
        FakeCloudTube::setRefusal(cloud(), "/menu/get", FakeCloudTube::Failure);
        CategorySelector selector;
        const QJsonObject genre{{"index", 0}, {"type", "Genre"}};
        selector.setData(genre);
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get"));
        FakeCloudTube::setRefusal(cloud(), "/menu/get", FakeCloudTube::Answer);
        // Setting the same section again normally sends nothing. After a failure it must, but the
        // moment the failure is taken in cannot be seen from here, so the call is repeated until
        // the second request is out. Calls made while a request is open must not add one.
        QTRY_VERIFY((selector.setData(genre), menuRequests() == 2));
        QTRY_COMPARE(selector.categoryButtons().size(), 3);
    }

    void theRouterOpensCategoriesAndTheirPlaylists()
    {
        setExploreMenu(cloud(), sampleMenu());
        // Stored for section "Mood" and category "Calm", the pair the click on the first category
        // button sends as "type" and "nm".
        setCategoryGroups(cloud(), "Mood", "Calm",
                          QJsonArray{FakeCloudTube::menuEntry("Calm one", QJsonArray{menuPlaylist(3, FakeCloudTube::videos(2))})});
        ExploreSection section;
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "explore"}});
        // The cast gives null for a page of another class, so the check after it tells whether the
        // router opened the right kind of page.
        auto *page = qobject_cast<LirkTubeExplore *>(section.currentPage());
        QVERIFY(page);
        QTRY_COMPARE(page->sectionCount(), 5);
        // Section 4 is Mood. Its signal carries menu place 5, which the category list uses to pick
        // Mood from the menu it fetches.
        page->viewAllButton(4)->click();
        // The page changes within the click itself, so the stack is read at once; waiting is
        // needed just for what the new page loads from the cloud.
        auto *selector = qobject_cast<CategorySelector *>(section.currentPage());
        QVERIFY(selector);
        QTRY_COMPARE(selector->categoryButtons().size(), 2);
        selector->categoryButtons().at(0)->click();
        auto *detail = qobject_cast<LirkTube_ViewAllDetail *>(section.currentPage());
        QVERIFY(detail);
        QTRY_COMPARE(detail->sections().size(), 1);
        QCOMPARE(detail->sections().at(0)->title(), QString("Calm one"));
    }
};

LIRK_TEST(TestLirkTubeExplore)

#include "tst_lirktubeexplore.moc"
