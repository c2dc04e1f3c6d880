// The LirkTube section's router: the home page first, the tabs, "View All"
// and playlist tiles opening their pages, the search, the channel page
// reached from a subscription and its banner behind the top bars.
#include "testregistry.h"

#include "core/linker.h"
#include "fakenewpipe.h"
#include "lirktube/lirktube_channel.h"
#include "lirktube/lirktube_collection.h"
#include "lirktube/lirktube_playlist.h"
#include "lirktube/lirktube_subscription.h"
#include "lirktube/lirktube_search.h"
#include "lirktube/lirktube_viewall.h"
#include "lirktube/lirktubeexplore.h"
#include "lirktube/lirktubehome.h"
#include "lirktube/lirktubehomesection.h"
#include "lirktube/lirktubemain.h"
#include "lirktubefixture.h"
#include "toastprobe.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Drives a LirkTubeMain the way the program does, through Linker signals, button clicks and page
// orders, and reads back which page its stack shows, the history of page codes and the state of
// the top bar. TubeSection only opens up inherited members for that. Page changes are checked
// straight after the action, while anything that depends on a server's reply is waited for. The
// fake services are created before each section and outlive it, because every section is a local
// of its test.
class TubeSection : public LirkTubeMain
{
public:
    using LirkTubeMain::goToBackPage;
    TopMenuBar *bar() const { return topMenuBar; }
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    QStringList history() const { return list_pageCode; }
    QWidget *topArea() const { return widget_lirkTubeBG; }
    QLabel *banner() const { return lb_banner; }
    // Gives the codes in the bar's order. The list is empty on a page that shows no tabs, such as
    // a "View All" page.
    QStringList tabs() const
    {
        QStringList codes;
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            codes << item->getSubMenuCode();
        return codes;
    }
};

} // namespace

class TestLirkTubeMain : public QObject
{
    Q_OBJECT
private:
    // Owned by the fixture: init() creates it anew for each test and cleanup() deletes it, so
    // request counts start from nothing every time.
    LirkTubeFixture::Services *services = nullptr;

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        // The member login is static and not part of the services, so a login from an earlier test
        // would carry over. Tests that need a member log in themselves.
        FakeCloudMember::logOut();
        FakeCloudTube::installSubscriptions(services->cloud);
    }
    void cleanup()
    {
        delete services;
        // Objects released with deleteLater() normally go only when an event loop runs. Flushing
        // them here keeps them from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void homeFirstThenItsViewAllAndBack()
    {
        TubeSection section;
        auto *home = qobject_cast<LirkTubeHome *>(section.currentPage());
        QVERIFY(home);
        QCOMPARE(section.history(), QStringList{"home"});
        QCOMPARE(section.bar()->getMenuName(), QString("LirkTube"));
        QCOMPARE(section.tabs(), (QStringList{"home", "explore", "sub", "myCollection"}));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("home"));

        home->section(LirkTubeHome::Recommended)->viewAllButton()->click();
        QVERIFY(qobject_cast<LirkTube_ViewAll *>(section.currentPage()));
        QCOMPARE(section.history(), (QStringList{"home", "viewAll_home_playList"}));
        QCOMPARE(section.bar()->getMenuName(), QString("Lirk Cafe Recommended Music"));
        QVERIFY(section.tabs().isEmpty());
        // The home page made the first menu request, so the second one shows that the "View All"
        // page loads its own list.
        QVERIFY(services->cloud.waitFor(FakeCloud::LegacyMod, "/menu/get", 2));

        section.goToBackPage();
        // The same pointer is expected: going back shows the existing home page again instead of
        // building a new one.
        QCOMPARE(section.currentPage(), home);
        QCOMPARE(section.tabs().size(), 4);
    }

    void aPlaylistTileOpensThePlaylistPage()
    {
        TubeSection section;
        emit Linker::getInstance()->signal_clickedMovePage(
            QJsonObject{{"pageCode", "playListInfo"}, {"playList_info", QJsonObject{{"no", 5}, {"title", "Trip"}}}});
        QVERIFY(qobject_cast<LirkTube_PlayList *>(section.currentPage()));
        // The title comes from the signal's own data, so the bar is right before the cloud has
        // answered.
        QCOMPARE(section.bar()->getMenuName(), QString("Trip"));
        QVERIFY(services->cloud.waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch"));
        QCOMPARE(services->form(FakeCloud::LegacyMod, "/playlist/track/fetch", "playlistno"), QString("5"));
    }

    void searchNeedsTwoLetters()
    {
        FakeNewpipe newpipe;
        QVERIFY(newpipe.start());
        TubeSection section;
        QWidget *home = section.currentPage();
        // One letter is refused with a toast and the page stays. Two letters, sent next, are the
        // shortest word that is accepted.
        emit Linker::getInstance()->signal_search("a");
        QCOMPARE(ToastProbe::texts(&section), QStringList{"Please enter at least two letters for the search word."});
        QCOMPARE(section.currentPage(), home);
        emit Linker::getInstance()->signal_search("ab");
        QVERIFY(qobject_cast<LirkTube_Search *>(section.currentPage()));
        QCOMPARE(section.bar()->getMenuName(), QString("'ab' Search result"));
        QVERIFY(newpipe.server().waitFor("/search"));
    }

    void tabsAskAgainOnlyWhereTheyShouldOnEveryVisit()
    {
        LirkTubeFixture::logIn();
        TubeSection section;
        QVERIFY(services->cloud.waitFor(FakeCloud::LegacyMod, "/menu/get"));
        // Each round ends on "home", so the second round really leaves and re-enters each tab.
        // Waiting for request number 1 and then number 2 proves that the second visit asks again.
        for (int visit = 1; visit <= 2; ++visit) {
            for (const QString code : {"explore", "sub", "myCollection", "home"})
                section.goToMoveNewOrderPage(QJsonObject{{"pageCode", code}});
            QVERIFY(services->cloud.waitFor(FakeCloud::LegacyModBeta, "/user/subscribe/get", visit));
            QVERIFY(services->cloud.waitFor(FakeCloud::LegacyV3Beta, "/playlist/friend", visit));
        }
        // Leaves time for surplus requests to arrive before the exact counts: two each for the
        // subscriptions and the friends' playlists, but one for the home menu, which is not loaded
        // again on return.
        QTest::qWait(150);
        QCOMPARE(services->cloud.requests(FakeCloud::LegacyModBeta, "/user/subscribe/get").size(), 2);
        QCOMPARE(services->cloud.requests(FakeCloud::LegacyV3Beta, "/playlist/friend").size(), 2);
        QCOMPARE(services->cloud.requests(FakeCloud::LegacyMod, "/menu/get").size(), 1);
        QVERIFY(qobject_cast<LirkTubeHome *>(section.currentPage()));

        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "explore"}});
        QVERIFY(qobject_cast<LirkTubeExplore *>(section.currentPage()));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("explore"));
        QCOMPARE(section.tabs().size(), 4);
    }

    void aSubscriptionOpensTheChannelAndItsBanner()
    {
        LirkTubeFixture::logIn();
        FakeCloudTube::setSubscriptions(services->cloud, QJsonArray{FakeCloudTube::channel("UC_x", "Ex")});
        TubeSection section;
        section.resize(1200, 800);
        // The section must be shown, since isVisible() is true only when all parents are visible
        // too. isHidden() looks at the widget's own flag alone.
        section.show();
        const int normalHeight = section.topArea()->height();
        // A banner while another page shows changes nothing.
        QPixmap picture(400, 100);
        picture.fill(Qt::red);
        emit Linker::getInstance()->signal_changeLirkTubeBG(picture);
        QVERIFY(section.banner()->isHidden());

        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "sub"}});
        auto *subscriptions = qobject_cast<LirkTube_Subscription *>(section.currentPage());
        QVERIFY(subscriptions);
        // The rows are built from the cloud's reply, so they have to be waited for before one can
        // be clicked.
        QTRY_COMPARE(subscriptions->rows().size(), 1);
        subscriptions->rows().at(0)->click();
        auto *channel = qobject_cast<LirkTube_Channel *>(section.currentPage());
        QVERIFY(channel);
        QCOMPARE(channel->getData().value("channel_id").toString(), QString("UC_x"));
        QVERIFY(section.bar()->isHidden());
        // Opening the channel hides the bar at once, but the banner stays hidden and the top area
        // keeps its height until a picture arrives.
        QVERIFY(section.banner()->isHidden());
        QCOMPARE(section.topArea()->height(), normalHeight);

        // The same signal that was ignored on the home page takes effect now that the channel page
        // is current.
        emit Linker::getInstance()->signal_changeLirkTubeBG(picture);
        QCOMPARE(section.topArea()->height(), 200);
        QVERIFY(section.topArea()->styleSheet().contains("transparent"));
        QVERIFY(section.banner()->isVisible());
        // The picture is 400 pixels wide, so matching the area's width shows that it was scaled to
        // fit.
        QCOMPARE(section.banner()->pixmap(Qt::ReturnByValue).width(), section.topArea()->width());
        QCOMPARE(section.banner()->size(), section.topArea()->size());

        // A null picture does not take the banner away or shrink the area; only leaving the page
        // does.
        emit Linker::getInstance()->signal_changeLirkTubeBG(QPixmap());
        QVERIFY(section.banner()->isVisible());
        QCOMPARE(section.topArea()->height(), 200);

        // Going back has to undo every change the channel made: banner, background colour, height
        // and hidden bar.
        section.goToBackPage();
        QCOMPARE(section.currentPage(), subscriptions);
        QVERIFY(section.banner()->isHidden());
        QVERIFY(section.topArea()->styleSheet().contains("#171717"));
        QCOMPARE(section.topArea()->height(), normalHeight);
        QVERIFY(!section.bar()->isHidden());
    }

    void collectionWithoutMemberSendsNothing()
    {
        TubeSection section;
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "myCollection"}});
        auto *collection = qobject_cast<LirkTube_Collection *>(section.currentPage());
        QVERIFY(collection);
        QVERIFY(collection->isShowingLoginPrompt());
        // A request would leave only once events are processed, so the test lets some time pass
        // before it counts none.
        QTest::qWait(150);
        QCOMPARE(services->cloud.requests(FakeCloud::LegacyV3Beta, "/playlist/friend").size(), 0);
    }
};

LIRK_TEST(TestLirkTubeMain)

#include "tst_lirktubemain.moc"
