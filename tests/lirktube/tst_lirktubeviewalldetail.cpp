// The playlists of one explore category against the fake cloud: the
// request, three groups at a time by the wheel, the groups' "View All",
// the same category kept, another one starting over and a late reply of
// an earlier category dropped.
#include "testregistry.h"

#include "core/appsettings.h"
#include "fakecloudtubeexplore.h"
#include "lirktube/lirktube_viewalldetail.h"
#include "lirktube/lirktubemenusection.h"
#include "lirktubefixture.h"
#include "testkit.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

using FakeCloudTube::menuEntry;
using FakeCloudTubeExplore::menuPlaylist;

namespace {

// Drives the category page with the object built here: setData sends one menu request for a
// category, the reply brings all its groups, and wheel turns then reveal them three at a time
// without asking again. The page recognises a category by its type, name and menu id together, so
// the tests vary one of these to switch category and repeat all of them to stay. Requests are
// counted to tell a kept category from a reloaded one, and section titles are compared to tell
// whose groups are on show.
QJsonObject categoryOf(const QString &p_type, const QString &p_nm, int p_menuId = 1)
{
    return QJsonObject{{"viewAllMode", "viewAll_category_detials"}, {"menu_id", p_menuId}, {"nm", p_nm},
                       {"title", p_nm},                              {"type", p_type}};
}

// p_count groups "<p_prefix> <n>" of two videos each.
QJsonArray groups(int p_count, const QString &p_prefix)
{
    QJsonArray all;
    // Playlist and video numbers differ from group to group: group 1 has playlist 101 and videos
    // from 10, group 2 has playlist 102 and videos from 20.
    for (int n = 1; n <= p_count; ++n)
        all.append(menuEntry(QStringLiteral("%1 %2").arg(p_prefix).arg(n),
                             QJsonArray{menuPlaylist(100 + n, FakeCloudTube::videos(2, 10 * n))}));
    return all;
}

// Keeps the order of the sections on the page, so one comparison checks which groups show and in
// what order.
QStringList titlesOf(const LirkTube_ViewAllDetail &p_page)
{
    QStringList titles;
    for (const LirkTubeMenuSection *section : p_page.sections())
        titles << section->title();
    return titles;
}

} // namespace

class TestLirkTubeViewAllDetail : public QObject
{
    Q_OBJECT
private:
    // Made anew by init and deleted by cleanup, so the request count starts at 0 in each test.
    LirkTubeFixture::Services *services = nullptr;
    FakeCloud &cloud() { return services->cloud; }
    // Counts the menu requests of all categories together; a test that changes category has to add
    // them up.
    int detailRequests() { return cloud().requests(FakeCloud::LegacyModBeta, "/menu/get").size(); }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        FakeCloudMember::logOut();
    }
    void cleanup()
    {
        // QSettings are kept outside the process, so a language stored by one test would still be
        // there for the next test or run.
        QSettings(AppSettings::organizationName, AppSettings::applicationName).remove(AppSettings::key_lang);
        delete services;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void asksForTheCategoryInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("lang");
        QTest::newRow("nothing stored") << QString() << "kr";
        QTest::newRow("stored") << "en" << "en";
    }
    void asksForTheCategoryInTheChosenLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, lang);
        // Stored before the page is made, so the setting is in place whenever the page reads it.
        // The temporary object is gone at the end of the line, and others of the same names see
        // the value.
        if (!stored.isEmpty())
            QSettings(AppSettings::organizationName, AppSettings::applicationName).setValue(AppSettings::key_lang, stored);
        LirkTube_ViewAllDetail page;
        // In a form an unescaped & starts a new field and a + is read as a space. The submenu can
        // only come back whole if the page encodes both.
        page.setData(categoryOf("Genre & More", "R&B + Soul"));
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get"));
        QCOMPARE(services->form(FakeCloud::LegacyModBeta, "/menu/get", "name"), QString("lirktube_home"));
        QCOMPARE(services->form(FakeCloud::LegacyModBeta, "/menu/get", "lang"), lang);
        QCOMPARE(services->form(FakeCloud::LegacyModBeta, "/menu/get", "submenu"), QString("Genre & More/R&B + Soul"));
    }

    // The first number is the sections after loading, each further one the sections after one more
    // wheel turn. The last turn finds nothing left and keeps the count.
    void showsThreeGroupsPerWheelTurn_data()
    {
        QTest::addColumn<int>("withoutUrls");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("seven groups") << -1 << QList<int>{3, 6, 7, 7};
        // The group without playlists still uses up its place in the batch of three: the first
        // batch shows 2, then 3 more make 5, and the last one makes 6.
        QTest::newRow("the second without playlists") << 1 << QList<int>{2, 5, 6, 6};
    }
    void showsThreeGroupsPerWheelTurn()
    {
        QFETCH(int, withoutUrls);
        QFETCH(QList<int>, shown);
        QJsonArray entries = groups(7, "Group");
        QStringList expected;
        // The titles are taken before the entry is replaced below. Index 1 is "Group 2", which
        // must not appear.
        for (int i = 0; i < entries.size(); ++i)
            if (i != withoutUrls)
                expected << entries.at(i).toObject().value("nm").toString();
        if (withoutUrls >= 0)
            entries[withoutUrls] = QJsonObject{{"nm", "No playlists"}};
        FakeCloudTubeExplore::setCategoryGroups(cloud(), "Genre", "Pop", entries);
        LirkTube_ViewAllDetail page;
        page.resize(1200, 800);
        page.setData(categoryOf("Genre", "Pop"));
        QTRY_COMPARE(page.sections().size(), shown.at(0));
        // Turning up shows nothing more.
        TestKit::wheel(&page, 120);
        QCOMPARE(page.sections().size(), shown.at(0));
        for (int turn = 1; turn < shown.size(); ++turn) {
            TestKit::wheel(&page, -120);
            // Checked without waiting: the groups are already held by the page, and the turn
            // itself must add them.
            QCOMPARE(page.sections().size(), shown.at(turn));
        }
        QCOMPARE(titlesOf(page), expected);
        QCOMPARE(page.sections().at(0)->tileCount(), 2);
        QCOMPARE(detailRequests(), 1);
    }

    void groupsViewAllAndTheirEmptyRows()
    {
        // The first group mixes a numbered playlist with a video, an unnumbered one with a video,
        // and a number 9 without tracks. Its two tiles come from the first two, while its "View
        // All" carries the 9, the last number found.
        FakeCloudTubeExplore::setCategoryGroups(
            cloud(), "Genre", "Pop",
            QJsonArray{menuEntry("Several", QJsonArray{menuPlaylist(5, FakeCloudTube::videos(1)),
                                                       QJsonObject{{"tracks", FakeCloudTube::videos(1, 2)}},
                                                       QJsonObject{{"no", "9"}}}),
                       menuEntry("Unnumbered", QJsonArray{QJsonObject{{"tracks", FakeCloudTube::videos(1, 3)}}}),
                       menuEntry("Silent", QJsonArray{menuPlaylist(6, QJsonArray())})});
        LirkTube_ViewAllDetail page;
        QSignalSpy spy(&page, &LirkTube_ViewAllDetail::signal_clickedViewAll);
        page.setData(categoryOf("Genre", "Pop"));
        QTRY_COMPARE(page.sections().size(), 3);
        QCOMPARE(page.sections().at(0)->tileCount(), 2);
        // A playlist without videos still makes a section, which shows a message in place of
        // tiles. That differs from a group with no playlists at all, which gets no section.
        QVERIFY(!page.sections().at(2)->isShowingTiles());
        QCOMPARE(page.sections().at(2)->message(), QString("No songs appearing in Playlists"));
        page.sections().at(0)->viewAllButton()->click();
        page.sections().at(1)->viewAllButton()->click();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toJsonObject(), (QJsonObject{{"viewAllMode", "viewAll_lirktube_playList"},
                                                              {"index", 9},
                                                              {"type", "common"},
                                                              {"title", "Several"}}));
        // With no number in any of its playlists the index falls back to 0.
        QCOMPARE(spy.at(1).at(0).toJsonObject().value("index"), QJsonValue(0));
    }

    void theSameCategoryStaysAnotherStartsOver()
    {
        FakeCloudTubeExplore::setCategoryGroups(cloud(), "Genre", "Pop", groups(7, "Pop"));
        FakeCloudTubeExplore::setCategoryGroups(cloud(), "Mood", "Pop", groups(2, "Calm"));
        LirkTube_ViewAllDetail page;
        page.setData(categoryOf("Genre", "Pop"));
        QTRY_COMPARE(page.sections().size(), 3);
        page.setData(categoryOf("Genre", "Pop"));
        // Nothing announces that a request was not sent, so time passes before the count is
        // checked.
        QTest::qWait(150);
        QCOMPARE(detailRequests(), 1);
        QCOMPARE(page.sections().size(), 3);

        // Same name in another section: another category. Its groups
        // alone show, and the first one's unshown groups are gone.
        page.setData(categoryOf("Mood", "Pop"));
        // Checked before any reply can be handled: the old sections go at once, inside setData.
        QVERIFY(page.sections().isEmpty());
        QTRY_COMPARE(titlesOf(page), (QStringList{"Calm 1", "Calm 2"}));
        // Four groups of the first category had not been shown yet. If they were still queued,
        // this turn would bring up "Pop 4".
        TestKit::wheel(&page, -120);
        QCOMPARE(titlesOf(page), (QStringList{"Calm 1", "Calm 2"}));

        // Another menu id is another category too.
        page.setData(categoryOf("Mood", "Pop", 2));
        // The third request follows those for Genre and for Mood with menu id 1; only the id has
        // changed since.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get", 3));
        QTRY_COMPARE(page.sections().size(), 2);
    }

    void aLateReplyForAnEarlierCategoryAddsNothing()
    {
        FakeCloudTubeExplore::setCategoryGroups(cloud(), "Genre", "Slow", groups(7, "Slow"));
        FakeCloudTubeExplore::setCategoryGroups(cloud(), "Genre", "Fast", groups(4, "Fast"));
        LirkTube_ViewAllDetail page;
        FakeCloudTube::setDelay(cloud(), "/menu/get", 400);
        page.setData(categoryOf("Genre", "Slow"));
        // The first request must be in the cloud's hands before the delay is lifted, so that its
        // reply is the late one.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get"));
        FakeCloudTube::setDelay(cloud(), "/menu/get", 0);
        page.setData(categoryOf("Genre", "Fast", 2));
        QTRY_COMPARE(titlesOf(page), (QStringList{"Fast 1", "Fast 2", "Fast 3"}));
        QTest::qWait(600);
        // Late groups could be queued without showing, so the check needs turns. The first reveals
        // "Fast 4", and the second would reveal "Slow" groups if any had been added.
        TestKit::wheel(&page, -120);
        TestKit::wheel(&page, -120);
        QCOMPARE(titlesOf(page), (QStringList{"Fast 1", "Fast 2", "Fast 3", "Fast 4"}));
    }

    void aFailedCategoryIsAskedAgain()
    {
        FakeCloudTubeExplore::setCategoryGroups(cloud(), "Genre", "Pop", groups(2, "Pop"));
        FakeCloudTube::setRefusal(cloud(), "/menu/get", FakeCloudTube::Failure);
        LirkTube_ViewAllDetail page;
        page.setData(categoryOf("Genre", "Pop"));
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/menu/get"));
        FakeCloudTube::setRefusal(cloud(), "/menu/get", FakeCloudTube::Answer);
        // The request reaches the cloud before the failure reaches the page, and until then
        // setData with the same category is ignored. It is therefore repeated until a second
        // request goes out. Further repeats send nothing, since that category is then being
        // loaded, so the count stays at 2.
        QTRY_VERIFY((page.setData(categoryOf("Genre", "Pop")), detailRequests() == 2));
        QTRY_COMPARE(page.sections().size(), 2);
    }
};

LIRK_TEST(TestLirkTubeViewAllDetail)

#include "tst_lirktubeviewalldetail.moc"
