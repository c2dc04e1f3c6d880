// The LirkTube section as far as its pages stand: the home page first,
// "View All" and playlist tiles opening their pages, and the search.
#include "testregistry.h"

#include "core/linker.h"
#include "fakenewpipe.h"
#include "lirktube/lirktube_playlist.h"
#include "lirktube/lirktube_search.h"
#include "lirktube/lirktube_viewall.h"
#include "lirktube/lirktubehome.h"
#include "lirktube/lirktubehomesection.h"
#include "lirktube/lirktubemain.h"
#include "lirktubefixture.h"
#include "toastprobe.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

class TubeSection : public LirkTubeMain
{
public:
    using LirkTubeMain::goToBackPage;
    TopMenuBar *bar() const { return topMenuBar; }
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    QStringList history() const { return list_pageCode; }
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
    LirkTubeFixture::Services *services = nullptr;

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        FakeCloudMember::logOut();
    }
    void cleanup()
    {
        delete services;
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
        QVERIFY(services->cloud.waitFor(FakeCloud::LegacyMod, "/menu/get", 2));

        section.goToBackPage();
        QCOMPARE(section.currentPage(), home);
        QCOMPARE(section.tabs().size(), 4);
    }

    void aPlaylistTileOpensThePlaylistPage()
    {
        TubeSection section;
        emit Linker::getInstance()->signal_clickedMovePage(
            QJsonObject{{"pageCode", "playListInfo"}, {"playList_info", QJsonObject{{"no", 5}, {"title", "Trip"}}}});
        QVERIFY(qobject_cast<LirkTube_PlayList *>(section.currentPage()));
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
        emit Linker::getInstance()->signal_search("a");
        QCOMPARE(ToastProbe::texts(&section), QStringList{"Please enter at least two letters for the search word."});
        QCOMPARE(section.currentPage(), home);
        emit Linker::getInstance()->signal_search("ab");
        QVERIFY(qobject_cast<LirkTube_Search *>(section.currentPage()));
        QCOMPARE(section.bar()->getMenuName(), QString("'ab' Search result"));
        QVERIFY(newpipe.server().waitFor("/search"));
    }
};

LIRK_TEST(TestLirkTubeMain)

#include "tst_lirktubemain.moc"
