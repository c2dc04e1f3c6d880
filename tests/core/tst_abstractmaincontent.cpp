/*
 * Drives a section that switches pages through its history: opening pages, stepping back and
 * forward, recording sub-tab changes and showing the full-screen page. The test subclass overrides
 * movePageOnly, so each switch is logged and shown on a page kept in a map by code, while
 * clickedSubTab feeds a page's tab changes back into the history. Tests send page messages or
 * click the navigation bar, then compare the log, the history codes and the current index. Some
 * messages come through the Linker singleton, which a live section listens to. A smaller test
 * class at the end checks the JSON a page keeps and reports.
 */
#include "core/abstractmaincontent.h"
#include "core/abstractpage.h"
#include "core/linker.h"
#include "home/searchremotebar.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"
#include "home/topnavibar.h"
#include "playback/playfullscreenrelation.h"
#include "testregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// A sub-tab page that reports its tab changes like the real ones do.
class TabPage : public AbstractPage
{
public:
    using AbstractPage::AbstractPage;
    QString step() const { return contentStep; }
    void switchTab(const QString &p_step)
    {
        // Must be set before the emit, because getDataJson puts contentStep into the message that
        // listeners receive.
        contentStep = p_step;
        emit clickedSubTab(getDataJson());
    }
};

// A section router: records every page switch and keeps one page per code.
class TestSection : public AbstractMainContent
{
public:
    explicit TestSection(QWidget *parent = nullptr)
        : AbstractMainContent(parent)
    {
        mainMenuCode = 1;
    }

    // One call of movePageOnly, with its message kept whole so that tests can compare the data as
    // well as the code.
    struct Move {
        QString code;
        QJsonObject data;
    };
    // Grows on back and forward as well as on new pages, but not when a sub-tab step is merely
    // recorded. An unchanged size therefore proves that no switch took place.
    QList<Move> moves;
    // Pages are kept for the life of the section, so a second visit to a code finds the same page.
    // Use value() to look one up in a test: unlike operator[], it adds no entry for a code that
    // was not opened.
    QMap<QString, TabPage *> pages;
    int connectedCalls = 0;

    using AbstractMainContent::goToBackPage;
    using AbstractMainContent::goToMoveNewOrderPage_subStep;
    using AbstractMainContent::goToNextPage;
    using AbstractMainContent::showBackground;

    TopNaviBar *naviBar() const { return topNaviBar; }
    TopMenuBar *menuBar() const { return topMenuBar; }
    QStackedWidget *stack() const { return stackedWidget_content; }
    PlayFullScreenRelation *fullScreen() const { return playFullScreenRelation; }
    QLabel *background() const { return lb_bg; }
    QWidget *topArea() const { return widget_lirkTubeBG; }

    QStringList codes() const { return getHistoryPageCodes(); }
    bool backEnabled() const { return topNaviBar->isEnabledBtnBack(); }
    bool nextEnabled() const { return topNaviBar->isEnabledBtnNext(); }

protected:
    void slot_linker_connectedDevice() override { connectedCalls++; }

    // Back, forward and newly opened pages all arrive here. The base runs first and deals with the
    // full-screen page itself, so that code returns early and gets no TabPage.
    void movePageOnly(QString pageCode, QJsonObject data) override
    {
        AbstractMainContent::movePageOnly(pageCode, data);
        moves.append({pageCode, data});
        if (pageCode == "playfullscreen")
            return;
        // The full-screen page leaves the menu bar hidden, so an ordinary page has to bring it
        // back.
        menuBar()->show();
        // A reference into the map: a new code starts as a null pointer, and the page created next
        // is stored through it. The signal is connected only on creation, since a second
        // connection would record each tab change twice.
        TabPage *&page = pages[pageCode];
        if (createPageOnFirstUse(page))
            connect(page, &AbstractPage::clickedSubTab, this, &TestSection::goToMoveNewOrderPage_subStep);
        // Hands over the message on every visit, not just the first; this is what puts a reused
        // page back on the tab that belongs to the history entry.
        page->setDataABSPage(data);
        stackedWidget_content->setCurrentWidget(page);
    }
};

// Builds a message such as {"pageCode": "A", "data": {"name": "A"}}. The name inside data makes
// messages for different codes differ in their content too. There is no contentStep, so the page
// opens without a chosen tab.
QJsonObject page(const QString &p_code)
{
    return QJsonObject{{"pageCode", p_code}, {"data", QJsonObject{{"name", p_code}}}};
}

void open(TestSection &p_section, const QStringList &p_codes)
{
    for (const QString &code : p_codes)
        p_section.goToMoveNewOrderPage(page(code));
}

// Sends a real press and release to the button, so the wiring from button to section is tested
// too. The section need not be shown for this.
void click(QPushButton *p_button)
{
    QTest::mouseClick(p_button, Qt::LeftButton);
}

// Lists the signatures a class declares itself, in meta-object order. Starting at methodOffset
// leaves out those inherited from its base classes.
QStringList methodNames(const QMetaObject &p_meta, QMetaMethod::MethodType p_type)
{
    QStringList names;
    for (int i = p_meta.methodOffset(); i < p_meta.methodCount(); ++i) {
        const QMetaMethod method = p_meta.method(i);
        if (method.methodType() == p_type)
            names << QString::fromLatin1(method.methodSignature());
    }
    return names;
}

} // namespace

class TestMainContentHistory : public QObject {
    Q_OBJECT
private slots:
    // Three pages put the index at 2, and two steps back bring it to 0. Opening D from there drops
    // B and C, so the history becomes A, D with the index at 1 and nothing left to go forward to.
    void backTwiceThenNewPageCutsForward()
    {
        TestSection section;
        open(section, {"A", "B", "C"});
        QVERIFY(section.backEnabled());
        click(section.naviBar()->getBtnBack());
        click(section.naviBar()->getBtnBack());
        QCOMPARE(section.moves.last().code, QString("A"));
        // Going back replays the message that first opened the page, including its data.
        QCOMPARE(section.moves.last().data, page("A"));
        QCOMPARE(section.getCurrentIndex(), 0);
        QVERIFY(!section.backEnabled());
        QVERIFY(section.nextEnabled());

        // Back at the first entry is not offered.
        const int movesBefore = section.moves.size();
        click(section.naviBar()->getBtnBack());
        // Called directly as well, past the button, so the section itself has to stop at the first
        // entry.
        section.goToBackPage();
        QCOMPARE(section.moves.size(), movesBefore);

        open(section, {"D"});
        QCOMPARE(section.codes(), (QStringList{"A", "D"}));
        QCOMPARE(section.getHistoryData().last(), page("D"));
        QCOMPARE(section.getCurrentIndex(), 1);
        QVERIFY(section.backEnabled());
        QVERIFY(!section.nextEnabled());
        QCOMPARE(section.stack()->currentWidget(), section.pages.value("D"));
    }

    // From index 0 the steps lead to B at 1 and C at 2. There both the button and a direct
    // goToNextPage leave the log and the index unchanged.
    void forwardWalksToTheEnd()
    {
        TestSection section;
        open(section, {"A", "B", "C"});
        section.goToBackPage();
        section.goToBackPage();
        click(section.naviBar()->getBtnNext());
        QCOMPARE(section.moves.last().code, QString("B"));
        QVERIFY(section.backEnabled());
        QVERIFY(section.nextEnabled());
        click(section.naviBar()->getBtnNext());
        QCOMPARE(section.moves.last().code, QString("C"));
        QVERIFY(!section.nextEnabled());
        const int movesBefore = section.moves.size();
        click(section.naviBar()->getBtnNext());
        section.goToNextPage();
        QCOMPARE(section.moves.size(), movesBefore);
        QCOMPARE(section.getCurrentIndex(), 2);
    }

    // The codes music_search and playfullscreen may stand in the history only once: opening one
    // again removes the earlier entry and appends a new one at the end. Other codes repeat freely.
    void pagesKeptOnce_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("history");
        QTest::newRow("search") << QStringList{"A", "music_search", "B", "music_search"}
                                << QStringList{"A", "B", "music_search"};
        // Step by step: playfullscreen; playfullscreen, A; A, playfullscreen; A, playfullscreen,
        // B.
        QTest::newRow("full screen") << QStringList{"playfullscreen", "A", "playfullscreen", "B"}
                                     << QStringList{"A", "playfullscreen", "B"};
        QTest::newRow("again and again") << QStringList{"music_search", "music_search"}
                                         << QStringList{"music_search"};
        QTest::newRow("other pages repeat") << QStringList{"A", "A"} << QStringList{"A", "A"};
    }
    void pagesKeptOnce()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, history);
        TestSection section;
        open(section, opened);
        QCOMPARE(section.codes(), history);
        QCOMPARE(section.getHistoryData().size(), history.size());
        // Removing an earlier entry shortens the list, so the index must follow the new size.
        // After music_search twice it is 0, and back stays disabled.
        QCOMPARE(section.getCurrentIndex(), history.size() - 1);
        QCOMPARE(section.backEnabled(), history.size() > 1);
        QVERIFY(!section.nextEnabled());
    }

    void firstPageAndMissingCode()
    {
        TestSection section;
        QVERIFY(!section.backEnabled());
        QVERIFY(!section.nextEnabled());
        // An empty history has the index -1, so the first page lands on 0 and still offers no way
        // back.
        QCOMPARE(section.getCurrentIndex(), -1);
        section.goToMoveNewOrderPage(page("home"));
        QVERIFY(!section.backEnabled());

        // A message without a pageCode is not dropped: it gets its own history entry and is passed
        // on unchanged.
        const QJsonObject noCode{{"data", 5}};
        section.goToMoveNewOrderPage(noCode);
        QCOMPARE(section.codes(), (QStringList{"home", ""}));
        QCOMPARE(section.moves.last().code, QString());
        QCOMPARE(section.moves.last().data, noCode);
    }

    // A tab change made on the page is already visible there, so it adds a history entry without a
    // call to movePageOnly. The log stays at one move while the history holds album twice.
    void subTabStepsAreRecordedNotShown()
    {
        TestSection section;
        open(section, {"album"});
        TabPage *album = section.pages.value("album");
        QVERIFY(album);
        album->switchTab("artist");
        QCOMPARE(section.moves.size(), 1);
        QCOMPARE(section.codes(), (QStringList{"album", "album"}));
        QVERIFY(section.backEnabled());

        // The first album entry has no contentStep, so replaying it clears the tab; going forward
        // replays the recorded message and restores artist.
        section.goToBackPage();
        QCOMPARE(album->step(), QString());
        section.goToNextPage();
        QCOMPARE(album->step(), QString("artist"));
        QCOMPARE(section.moves.last().data,
                 (QJsonObject{{"pageCode", "album"}, {"contentStep", "artist"}}));
        // The page was built once and is reused on every visit (beside the
        // full-screen page and the empty frame).
        QCOMPARE(section.stack()->count(), 3);
    }

    void movesArriveFromHubAndMenuBar()
    {
        TestSection section;
        open(section, {"home"});
        // The signal comes from a shared singleton and reaches any section still connected. Each
        // test keeps its section as a local, whose destruction ends its connections.
        emit Linker::getInstance()->signal_clickedMovePage(page("album"));
        QCOMPARE(section.codes(), (QStringList{"home", "album"}));

        section.menuBar()->setDataTopMenuBar(QJsonObject{{"name", "Music"}},
                                             QJsonArray{QJsonObject{{"code", "home"}, {"name", "Home"}},
                                                        QJsonObject{{"code", "sort"}, {"name", "Sort"}}});
        section.menuBar()->setSelectedSubMenu("home");
        const QList<TopMenuSubItem *> tabs = section.menuBar()->getSubItems();
        QCOMPARE(tabs.size(), 2);
        click(tabs.at(1)->getButton());
        QCOMPARE(section.codes(), (QStringList{"home", "album", "sort"}));
        // A click on a menu tab yields a message with the pageCode alone, without any data.
        QCOMPARE(section.moves.last().data, (QJsonObject{{"pageCode", "sort"}}));

        emit Linker::getInstance()->signal_connected();
        QCOMPARE(section.connectedCalls, 1);
    }

    // A section that has opened no page shows its empty frame.
    void noPageYetShowsTheEmptyFrame()
    {
        TestSection section;
        section.resize(1200, 800);
        section.show();
        // isVisible is false for the children of a window that has not been shown, so the
        // visibility checks would prove nothing without this.
        QVERIFY(QTest::qWaitForWindowExposed(&section));
        QCOMPARE(section.stack()->currentWidget()->objectName(), QString("widget_emptyFrame"));
        QVERIFY(!section.fullScreen()->isVisible());
        // The label may exist in the hidden full-screen view; only a visible one with this text
        // fails.
        for (QLabel *label : section.findChildren<QLabel *>())
            QVERIFY2(!label->isVisible() || label->text() != "Associated content", "full-screen view shown");
    }

    void fullScreenPage()
    {
        TestSection section;
        section.resize(1200, 800);
        section.show();
        // Gives the later goToBackPage an ordinary page to return to.
        open(section, {"home"});
        // Fills the menu bar with a tab, so that the empty list checked below shows that the
        // full-screen page cleared it.
        section.menuBar()->setDataTopMenuBar(QJsonObject{{"name", "Music"}},
                                             QJsonArray{QJsonObject{{"code", "home"}, {"name", "Home"}}});
        // Both spies start after home was opened, so they count only what the full-screen page
        // causes.
        QSignalSpy playData(&section, &AbstractMainContent::signal_getCurrPlayData);
        QSignalSpy subMenu(&section, &AbstractMainContent::changedSubMenu);

        open(section, {"playfullscreen"});
        QCOMPARE(playData.count(), 1);
        QCOMPARE(subMenu.count(), 1);
        QCOMPARE(subMenu.at(0).at(0).toString(), QString("playfullscreen"));
        QVERIFY(!section.menuBar()->isVisible());
        QVERIFY(section.menuBar()->getSubItems().isEmpty());
        QCOMPARE(section.menuBar()->getSelectedSubMenuCode(), QString("playfullscreen"));
        QCOMPARE(section.stack()->currentWidget(), section.fullScreen());
        QCOMPARE(section.stack()->widget(0), section.fullScreen());

        // The blurred background shows only behind the full-screen page.
        section.showBackground();
        QVERIFY(section.background()->isVisible());
        QVERIFY(section.topArea()->styleSheet().contains("transparent"));
        section.goToBackPage();
        QVERIFY(!section.background()->isVisible());
        QVERIFY(section.topArea()->styleSheet().contains("#171717"));
        // On an ordinary page the same call leaves the background hidden, so the current page
        // decides, not the call.
        section.showBackground();
        QVERIFY(!section.background()->isVisible());
        // Neither leaving the page nor showBackground asks for the play data again.
        QCOMPARE(playData.count(), 1);
    }

    // Covers both directions: a click on the bar's button comes out as the section's
    // showRemoteWidget, and setRemoteBtnSelected passes the state down to the bar.
    void remoteButtonRelay()
    {
        TestSection section;
        QSignalSpy remote(&section, &AbstractMainContent::showRemoteWidget);
        click(section.naviBar()->searchRemoteBar->getRemoteBtn());
        QCOMPARE(remote.count(), 1);
        section.setRemoteBtnSelected(true);
        QVERIFY(section.naviBar()->searchRemoteBar->isSelectedRemote());
        section.setRemoteBtnSelected(false);
        QVERIFY(!section.naviBar()->searchRemoteBar->isSelectedRemote());
    }

    // Pins the names, parameter types and order of the declared signals and slots, so adding,
    // renaming or moving one means updating these lists. Signatures are normalised: a const
    // QString & parameter reads as QString.
    void metaObjectOrder()
    {
        const QMetaObject &meta = AbstractMainContent::staticMetaObject;
        QCOMPARE(methodNames(meta, QMetaMethod::Signal),
                 (QStringList{"changedSubMenu(QString)", "signal_getCurrPlayData()", "showRemoteWidget(bool)",
                              "signal_changeMyInfo()", "signal_mustChangeMainMenuAndMovePage(int,QJsonObject)"}));
        QCOMPARE(methodNames(meta, QMetaMethod::Slot),
                 (QStringList{"goToMoveNewOrderPage(QJsonObject)", "goToBackPage()", "goToNextPage()",
                              "goToMoveNewOrderPage_subStep(QJsonObject)", "slot_linker_connectedDevice()",
                              "slot_clickedHoverItem(QString,QJsonObject)", "slot_responseHttp(int,QJsonObject)",
                              "slot_playlistClickedMusic(int)", "slot_newPlaylistNameEditedMusic(QString)",
                              "slot_playlistClickedLirktube(int)", "slot_newPlaylistNameEditedLirktube(QString)",
                              "slot_showBG(QPixmap)", "slot_mustChangeMainMenuAndMovePage(int,QJsonObject)"}));
    }
};

class TestAbstractPage : public QObject {
    Q_OBJECT
private slots:
    void navigationMessage()
    {
        TabPage page;
        QCOMPARE(page.getDataJson(), (QJsonObject{{"pageCode", ""}, {"contentStep", ""}}));
        // The page reports only its code and step; the data key it was given is left out of
        // getDataJson.
        page.setDataABSPage({{"pageCode", "albumInfo"}, {"contentStep", "credit"}, {"data", 1}});
        QCOMPARE(page.getDataJson(), (QJsonObject{{"pageCode", "albumInfo"}, {"contentStep", "credit"}}));
        // A message without a contentStep clears the former step instead of keeping credit, which
        // the history relies on when it goes back.
        page.setDataABSPage({{"pageCode", "albumInfo"}});
        QCOMPARE(page.step(), QString());
        QSignalSpy tab(&page, &AbstractPage::clickedSubTab);
        page.switchTab("track");
        QCOMPARE(tab.count(), 1);
        QCOMPARE(tab.at(0).at(0).toJsonObject(),
                 (QJsonObject{{"pageCode", "albumInfo"}, {"contentStep", "track"}}));
    }
};

// Both classes carry Q_OBJECT inside a .cpp file, so the .moc file has to be included after them
// for their meta-objects to be built.
LIRK_TEST(TestMainContentHistory)
LIRK_TEST(TestAbstractPage)
#include "tst_abstractmaincontent.moc"
