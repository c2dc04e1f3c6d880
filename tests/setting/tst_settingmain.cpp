// The settings section's router and left menu: which page each code shows,
// what a visit asks the device, the highlight and the history.
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "fakedevice.h"
#include "home/homemain.h"
#include "home/remotewidget.h"
#include "lirktube/lirktube_playlist.h"
#include "music/musice_playlist.h"
#include "music/musicfolder.h"
#include "music/musicfolder_usb.h"
#include "setting/leftmenubar.h"
#include "setting/settinginputoutput.h"
#include "setting/settingmain.h"
#include "setting/settingmypage.h"
#include "widget/topmenubar.h"
#include "widget/uiutil.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// Every text of the device record emptied: no device is connected.
static const QJsonObject NO_DEVICE_ROUTER{{"deviceIP", ""}, {"deviceID", ""}, {"deviceName", ""}, {"deviceType", ""},
                                   {"deviceVersion", ""}, {"deviceLirkToken", ""}};

namespace {

// The part of an entry's style sheet that marks it as highlighted. It must match the menu's own
// text exactly: after a colour change there, selectedEntries() finds nothing, and the checks that
// expect no highlight would still pass.
const QString SELECTED_STYLE = QStringLiteral("QPushButton { color:#FFFFFF;background-color:#B18658;");

// Takes every push button below the menu as an entry, so a button added for another purpose would
// change the list of twelve.
QList<QPushButton *> menuEntries(LeftMenuBar *p_menu)
{
    return p_menu->findChildren<QPushButton *>();
}

// Returns a list and not a single entry, so that a test also notices two highlighted entries or
// none.
QStringList selectedEntries(LeftMenuBar *p_menu)
{
    QStringList texts;
    for (QPushButton *entry : menuEntries(p_menu))
        if (entry->styleSheet().contains(SELECTED_STYLE))
            texts << entry->text();
    return texts;
}

// Returns null if no entry has exactly this text. Callers use the result directly, so a renamed
// entry has to be renamed in the tests as well.
QPushButton *entryOf(LeftMenuBar *p_menu, const QString &p_text)
{
    for (QPushButton *entry : menuEntries(p_menu))
        if (entry->text() == p_text)
            return entry;
    return nullptr;
}

// Counts only direct children of the stack, leaving out widgets nested inside a page. A page
// released with deleteLater() is still counted until the pending deletions have run.
template <class T>
int pagesOfClass(SettingMain &p_section)
{
    return p_section.findChild<QStackedWidget *>()->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly).size();
}

} // namespace

// Each test builds its own section, menu or home page. They share the global device record and
// port, which init() and cleanup() reset around each test. A test that needs a model calls
// connectDevice() before building its widgets, and the others run with no device connected.
class TestSettingMain : public QObject {
    Q_OBJECT
private:
    // Owned by the fixture: init() creates it and cleanup() deletes it, after the test's local
    // widgets have gone.
    FakeDevice *device = nullptr;

    // The model is written into the fake's state before deviceData() is read, so that the global
    // record is taken after the change. The port directs the app's requests to this fake.
    void connectDevice(const QString &p_type)
    {
        device->state()["deviceType"] = p_type;
        global.device.setData(device->deviceData());
        global.port = device->portText();
    }

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        // The fake is running, but the app does not know of it until a test calls connectDevice().
        global.device.setData(NO_DEVICE_ROUTER);
    }
    void cleanup()
    {
        delete device;
        // The global record outlives the test, so it must not go on describing a device that has
        // been deleted.
        global.device.setData(NO_DEVICE_ROUTER);
        TestKit::flushDeletes();
    }

    // Checks the state right after construction, before any navigation: the history already holds
    // the first page, and the entries are compared in order as well as by text.
    void opensOnMyPageWithTwelveEntries()
    {
        SettingMain section;
        QCOMPARE(section.getHistoryPageCodes(), QStringList{"myPage"});
        QVERIFY(qobject_cast<SettingMyPage *>(section.currentPage()));
        QCOMPARE(section.findChild<TopMenuBar *>()->getMenuName(), QString("Setting"));
        QCOMPARE(section.findChild<TopMenuBar *>()->getMainMenuCode(), 13);
        QStringList texts;
        for (QPushButton *entry : menuEntries(section.leftMenu()))
            texts << entry->text();
        QCOMPARE(texts, (QStringList{"My page", "Manage your friends", "Media Library", "Display",
                                     "Country Channel Option", "Video Option", "HDMI Option", "Timer Option",
                                     "Language Option", "VU Option", "I/O Settings", "App Info"}));
        QCOMPARE(selectedEntries(section.leftMenu()), QStringList{"My page"});
    }

    // In the smallest window (1024 wide, less the narrow main menu) every
    // page fits beside the settings menu: nothing is cut at the right.
    void pagesFitTheSmallestWindow_data()
    {
        QTest::addColumn<QString>("pageCode");
        QTest::newRow("my page") << "myPage";
        QTest::newRow("friends") << "friend";
        QTest::newRow("display") << "display";
        QTest::newRow("I/O") << "inputOutput";
    }
    // Measures the page in the section's coordinates after a real layout, which is why the section
    // is sized and shown first.
    void pagesFitTheSmallestWindow()
    {
        QFETCH(QString, pageCode);
        connectDevice("DV468");
        // 944 pixels are left for the settings menu and the page together.
        const int room = 1024 - 80;
        SettingMain section;
        section.resize(room, 668);
        section.show();
        QVERIFY(QTest::qWaitForWindowExposed(&section));
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", pageCode}});
        // Gives the new page's layout time to settle before it is measured.
        QTest::qWait(50);
        QWidget *page = section.currentPage();
        QVERIFY(page);
        const QRect at(page->mapTo(&section, QPoint(0, 0)), page->size());
        // QRect::right() is the last pixel inside, so 943 is the largest value allowed. A page
        // starting at 260, beside the menu, may thus be 684 wide.
        QVERIFY2(at.right() < room, qPrintable(QString("right edge at %1 of %2").arg(at.right()).arg(room)));
    }

    // The menu shows the app's scroll bar only where its entries do not fit,
    // and keeps its width: the bar narrows the entries instead of covering
    // their right edge.
    void menuScrollsOnlyWhereItDoesNotFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scrolls");
        // Both rows take 100 pixels off the window's height, leaving 668 and 900. The height
        // decides whether the twelve entries fit.
        QTest::newRow("1024 x 768") << QSize(1024 - 80, 668) << true;
        QTest::newRow("1600 x 1000") << QSize(1600 - 260, 900) << false;
    }
    void menuScrollsOnlyWhereItDoesNotFit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, scrolls);
        SettingMain section;
        section.resize(size);
        section.show();
        QVERIFY(QTest::qWaitForWindowExposed(&section));
        auto *area = qobject_cast<QScrollArea *>(section.menuArea());
        QVERIFY(area);
        // The bar's visibility follows the layout, which may settle only after the window is
        // exposed, so the check is retried.
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), scrolls);
        QCOMPARE(area->verticalScrollBar()->styleSheet(), UiUtil::scrollBarStyle());
        // The same in both rows: the menu does not widen to make room for the bar.
        QCOMPARE(area->width(), 260);

        QPushButton *last = entryOf(section.leftMenu(), "App Info");
        // Scrolls to the end so that the last entry can be checked. Where everything fits, this
        // moves nothing.
        area->ensureWidgetVisible(last, 0, 0);
        const QRect shown = area->viewport()->rect();
        for (QPushButton *entry : menuEntries(section.leftMenu())) {
            // The viewport leaves out the scroll bar, so an entry lying under the bar would end
            // beyond the viewport's right edge.
            const QRect at(entry->mapTo(area->viewport(), QPoint(0, 0)), entry->size());
            // Only the sides are checked, because after scrolling the first entries may lie above
            // the visible part.
            QVERIFY2(at.left() >= 0 && at.right() <= shown.right(),
                     qPrintable(QString("%1 ends at %2 of %3").arg(entry->text()).arg(at.right()).arg(shown.right())));
        }
        // The last entry must be reachable in full, its height included.
        QVERIFY(shown.contains(QRect(last->mapTo(area->viewport(), QPoint(0, 0)), last->size())));
    }

    // Uses a menu without a router, so every signal counted comes from the menu itself. Clicking
    // the highlighted entry is silent, and setSelectedMenu() moves the highlight without emitting.
    void menuClickMovesOnceAndFollowsTheRouter()
    {
        LeftMenuBar menu;
        QSignalSpy changed(&menu, &LeftMenuBar::changedSubMenu);
        // A new menu starts with "My page" highlighted, so this click asks for no move.
        entryOf(&menu, "My page")->click();
        QCOMPARE(changed.size(), 0);
        menu.setSelectedMenu("hdmiOption");
        entryOf(&menu, "VU Option")->click();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toJsonObject(), (QJsonObject{{"pageCode", "vuOption"}}));
        QCOMPARE(selectedEntries(&menu), QStringList{"VU Option"});
        entryOf(&menu, "VU Option")->click();
        QCOMPARE(changed.size(), 1);
        // A code without an entry clears the highlight, and the menu must also forget its last
        // entry. Otherwise the click below would be taken for a repeat and ignored.
        menu.setSelectedMenu("playListInfo");
        QVERIFY(selectedEntries(&menu).isEmpty());
        // From a code no entry carries, the same entry moves again.
        entryOf(&menu, "VU Option")->click();
        QCOMPARE(changed.size(), 2);
    }

    void everyVisitAsksTheDeviceAgain()
    {
        connectDevice("DV468");
        SettingMain section;
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "display"}});
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "myPage"}});
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "display"}});
        // Two requests for two visits: going back to a page must ask again and not rely on what
        // the first visit read.
        QVERIFY(device->waitFor("display_value_get", 2));
        QCOMPARE(selectedEntries(section.leftMenu()), QStringList{"Display"});
    }

    // A model without I/O settings gets a toast while page and highlight stay as they are. The
    // requested code still enters the history.
    void ioSettingsOnAnotherModelToastsAndStays()
    {
        connectDevice("DV794");
        SettingMain section;
        section.show();
        QWidget *before = section.currentPage();
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "inputOutput"}});
        QCOMPARE(ToastProbe::texts(&section),
                 QStringList{"Currently, only LIRK468 and DE237 are in service for setting function."});
        QCOMPARE(section.currentPage(), before);
        QCOMPARE(selectedEntries(section.leftMenu()), QStringList{"My page"});
        QCOMPARE(section.getHistoryPageCodes(), (QStringList{"myPage", "inputOutput"}));
        // Longer than the common two seconds.
        QTest::qWait(2600);
        QCOMPARE(ToastProbe::texts(&section).size(), 1);
    }

    // Each new visit replaces the I/O page of the visit before, so three visits must leave one
    // page in the stack and not three.
    void ioSettingsIsBuiltAnewOnEachVisit()
    {
        connectDevice("DV468");
        SettingMain section;
        // Pointers that follow their page: a page built anew may take the
        // address of one already gone.
        QList<QPointer<SettingInputOutput>> pages;
        for (int visit = 0; visit < 3; visit++) {
            section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "inputOutput"}});
            section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "display"}});
            // Taken after moving on to the display page: leaving does not remove the I/O page,
            // only the next visit does.
            pages << section.inputOutputPage();
        }
        // Replaced pages may still be waiting for deletion, and would be counted below if this did
        // not run first.
        TestKit::flushDeletes();
        QCOMPARE(pagesOfClass<SettingInputOutput>(section), 1);
        QVERIFY(!pages.at(0) && !pages.at(1));
        QCOMPARE(pages.at(2).data(), section.inputOutputPage());
        // Called by name, so renaming the slot would show only when the test runs. The step back
        // leads from the display page to the I/O page.
        QMetaObject::invokeMethod(&section, "goToBackPage");
        QCOMPARE(section.currentPage(), section.inputOutputPage());
    }

    // The menu shows the page that is shown: the I/O page where the model
    // has one, else the page that stays.
    void ioSettingsHighlightsThePageShown_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("entry");
        QTest::newRow("DV468") << "DV468" << "I/O Settings";
        QTest::newRow("DV237") << "DV237" << "I/O Settings";
        QTest::newRow("DV689") << "DV689" << "Display";
        QTest::newRow("DV794") << "DV794" << "Display";
    }
    // The I/O page can be asked for by a menu click or by a direct call to the section, and both
    // must leave the highlight on the page really shown. With DV794 the click must end with
    // "Display" highlighted, although another entry was pressed.
    void ioSettingsHighlightsThePageShown()
    {
        QFETCH(QString, model);
        QFETCH(QString, entry);
        connectDevice(model);
        SettingMain section;
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "display"}});
        QWidget *display = section.currentPage();
        for (int press = 0; press < 2; press++) {
            if (press == 0)
                entryOf(section.leftMenu(), "I/O Settings")->click();
            else
                section.changedPageSetting_InputOutput();
            // Both sides are booleans, so one line covers both outcomes: the I/O page must be
            // current for the models that have it and must not be for the others.
            QCOMPARE(section.currentPage() == section.inputOutputPage(), entry == "I/O Settings");
            QCOMPARE(section.currentPage() == display, entry == "Display");
            QCOMPARE(selectedEntries(section.leftMenu()), QStringList{entry});
        }
    }

    void remoteIoButtonOpensSettingsWithIoHighlighted()
    {
        connectDevice("DV468");
        HomeMain home;
        home.resize(1600, 1000);
        home.changedLeftMainMenu(QString(QChar(1)));
        // Emits the remote's signal in place of a button press, so the test covers the path from
        // the home page to the settings section.
        emit home.findChild<RemoteWidget *>()->clickedRemoteEXTE();
        auto *section = home.findChild<SettingMain *>();
        QVERIFY(section);
        QCOMPARE(section->currentPage(), section->inputOutputPage());
        QCOMPARE(selectedEntries(section->leftMenu()), QStringList{"I/O Settings"});
    }

    // A detail page takes the menu's place and belongs to no entry. Going back must restore the
    // menu and the highlight of the page it was opened from.
    void detailPageHidesTheMenuUntilBack()
    {
        SettingMain section;
        // isVisible() is false for any child of a window that is not shown, so without this the
        // check for the hidden menu would prove nothing.
        section.show();
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "appInfo"}});
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "albumInfo"}, {"data", QJsonObject()}});
        QVERIFY(!section.menuArea()->isVisible());
        QVERIFY(selectedEntries(section.leftMenu()).isEmpty());
        QMetaObject::invokeMethod(&section, "goToBackPage");
        QVERIFY(section.menuArea()->isVisible());
        QCOMPARE(selectedEntries(section.leftMenu()), QStringList{"App Info"});
    }

    // Kinds 23 and 24 lead to the LirkTube page. Any other kind here, or a message without one,
    // leads to the music page.
    void playlistKindChoosesThePage_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<bool>("lirktube");
        const QJsonObject info{{"title", "Tube list"}, {"no", 7}};
        QTest::newRow("lirktube") << QJsonObject{{"pageCode", "playListInfo"}, {"op_type", 23}, {"playList_info", info}}
                                  << true;
        QTest::newRow("lirktube view-all") << QJsonObject{{"pageCode", "playListInfo"}, {"op_type", 24}, {"playList_info", info}}
                                           << true;
        QTest::newRow("music, no kind") << QJsonObject{{"pageCode", "playListInfo"}, {"playlistno", 3}} << false;
        QTest::newRow("music") << QJsonObject{{"pageCode", "playListInfo"}, {"op_type", 2}} << false;
    }
    // The two pages also differ in layout: the LirkTube list hides the settings menu and the music
    // list keeps it.
    void playlistKindChoosesThePage()
    {
        QFETCH(QJsonObject, message);
        QFETCH(bool, lirktube);
        SettingMain section;
        section.show();
        auto *bar = section.findChild<TopMenuBar *>();
        section.goToMoveNewOrderPage(message);
        QWidget *page = section.currentPage();
        if (lirktube) {
            QVERIFY(qobject_cast<LirkTube_PlayList *>(page));
            QVERIFY(!section.menuArea()->isVisible());
            // The remaining checks concern the music page alone.
            return;
        }
        auto *playlist = qobject_cast<Musice_playlist *>(page);
        QVERIFY(playlist);
        QVERIFY(section.menuArea()->isVisible());
        // The page learns its name later than the router opens it, so the title in the top bar has
        // to follow this signal.
        emit playlist->signal_changedMenuName("Road trip");
        QCOMPARE(bar->getMenuName(), QString("Road trip"));
    }

    // The folder page lies outside the container that holds the menu and the other pages, so
    // opening it hides that container as a whole.
    void folderPageReplacesMenuAndPages()
    {
        SettingMain section;
        section.show();
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "mediaLib_sub"}});
        auto *folder = qobject_cast<MusicFolder *>(section.folderPage());
        QVERIFY(folder && folder->isVisible());
        // QCOMPARE needs both sides to have the same type, hence the cast.
        QCOMPARE(folder->currentPage(), static_cast<QWidget *>(folder->rootsPage()));
        QVERIFY(!section.container()->isVisible());
        QVERIFY(selectedEntries(section.leftMenu()).isEmpty());
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "languageOption"}});
        // The folder page is hidden and not destroyed at once, so the pointer taken above can
        // still be read here.
        QVERIFY(!folder->isVisible());
        QVERIFY(section.container()->isVisible() && section.menuArea()->isVisible());
    }
};

LIRK_TEST(TestSettingMain)

#include "tst_settingmain.moc"
