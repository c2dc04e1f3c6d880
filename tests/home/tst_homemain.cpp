/*
 * Drives real HomeMain windows against fake device, media database and cloud servers, then checks
 * what the window shows, what the servers received and what was stored on disk. Each test starts a
 * Fixture before it builds a HomeMain, because the fixture points the process-wide `global` at the
 * fakes, and the window is deleted before the fixture. Much of the state outlives a single test:
 * `global`, lirk.db, the Device and User tables, the QSettings and the credential store, so tests
 * set what they depend on and put back what could mislead the next one. Answers arrive through the
 * event loop, so the checks wait with QTRY macros or waitFor(), and a check that nothing happened
 * first lets time or further polls go by.
 */
#include "testregistry.h"
#include "testkit.h"

#include "core/abstractmaincontent.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/netutil.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicemediadb.h"
#include "fakedevicemember.h"
#include "fakedeviceplaystate.h"
#include "core/appsettings.h"
#include "core/devicetable.h"
#include "home/homemain.h"
#include "home/mediadbrefresh.h"
#include "home/remotewidget.h"
#include "home/searchremotebar.h"
#include "home/sectionbottom.h"
#include "widget/remotebtnitem.h"
#include "widget/uiutil.h"
#include "home/sectionleft.h"
#include "home/volumncontrol.h"
#include "lirktube/lirktubemain.h"
#include "mediadbgenerator.h"
#include "sqliteprobe.h"
#include "music/musicmain.h"
#include "playback/queueplaylist.h"
#include "tidal/tidalmain.h"
#include "widget/dialogconfirm.h"
#include "widget/downloadprogress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Builds a string of one character whose code is p_number, the form changedLeftMainMenu() is given
// here: menuCode(9) is the single character U+0009, not the text "9".
QString menuCode(int p_number)
{
    return QString(QChar(p_number));
}

// The text must match a label exactly, and the visibility asked for is that of the label's
// top-level window, not of the label itself. A test that uses this must therefore have shown home
// first, or the answer is false whatever the labels say.
bool showsText(QWidget *p_widget, const QString &p_text)
{
    for (QLabel *label : p_widget->findChildren<QLabel *>())
        if (label->text() == p_text && label->window()->isVisible())
            return true;
    return false;
}

// Unlike showsText() this ignores visibility, so it can read a panel that is closed or a home that
// was not shown, as in the connection tests.
bool showsTextIn(QWidget *p_widget, const QString &p_text)
{
    for (QLabel *label : p_widget->findChildren<QLabel *>())
        if (label->text() == p_text)
            return true;
    return false;
}

// Returns the raw pw column of the first User row, so once the password has moved into the
// credential store this gives the marker left in its place, not the password. With no row, or a
// query that yields none, the result is an empty string.
QString storedMemberPassword()
{
    QVariantList rows;
    SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) { return p_sqlite.exec("SELECT pw FROM User", rows); });
    return rows.isEmpty() ? QString() : rows.first().toMap().value("pw").toString();
}

// The fake device with its member and media database ports, the fake cloud,
// and `global` pointed at them.
struct Fixture {
    FakeDevice device;
    FakeDeviceMediaDb mediaDb;
    FakeCloud cloud;

    // Starts the servers, then installs the member answers, then fills `global`. The first server
    // that fails to start ends it with false and leaves `global` as it was, so callers check the
    // result before they build a HomeMain.
    bool start()
    {
        if (!device.start() || !mediaDb.start() || !cloud.start())
            return false;
        FakeDeviceMember::install(device);
        FakeCloudMember::install(cloud);
        // One port is used for whatever device address is chosen. Tests that add a second host
        // therefore start it on another loopback address with the same port as this device.
        global.port = device.portText();
        // A known address: no "no device" dialog at construction.
        global.device.setData(QJsonObject{{"deviceIP", device.ip()}});
        return true;
    }
};

} // namespace

// Sections, page messages and floating panels.
class TestHomeMainLayout : public QObject {
    Q_OBJECT
private:
    // Both are made afresh in init() and deleted in cleanup(), so no test inherits the window or
    // the servers of the one before.
    Fixture *fx = nullptr;
    HomeMain *home = nullptr;

    // Counts direct children of home alone, so a widget of the same type nested deeper in a page
    // or a panel does not add to the number.
    template <class T>
    int countOf() const
    {
        return home->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly).size();
    }
    // The section shown is a direct child of home, and the tests expect exactly one. A replaced
    // section is deleted through a posted event, so after a switch the tests wait for that
    // deletion, or flush it, before they count.
    QList<AbstractMainContent *> sections() const
    {
        return home->findChildren<AbstractMainContent *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The key of the search bar or the play bar that opens the floating
    // panel p_name, and that panel.
    QPushButton *openerOf(const QString &p_name, QWidget **p_panel) const
    {
        // The remote's key is handed out by the search bar itself; the keys of the other two
        // panels have to be looked up in the play bar. The panel goes out through p_panel, the key
        // is the return value.
        if (p_name == "remote") {
            *p_panel = home->findChild<RemoteWidget *>();
            return home->findChild<SearchRemoteBar *>()->getRemoteBtn();
        }
        // A name other than "remote" and "queue" is taken for the volume panel. The play bar's
        // keys are told apart by their dynamic property "type": "list" opens the queue, "sound"
        // the volume.
        const QString type = p_name == "queue" ? "list" : "sound";
        if (p_name == "queue")
            *p_panel = home->findChild<QueuePlayList *>();
        else
            *p_panel = home->findChild<VolumnControl *>();
        // The first key with the wanted type wins. If none has it the result is null although
        // p_panel has already been set, so a caller has to check the key as well as the panel.
        for (QPushButton *button : home->findChild<SectionBottom *>()->findChildren<QPushButton *>())
            if (button->property("type").toString() == type)
                return button;
        return nullptr;
    }
    // Counts the clicks of every button outside p_panel.
    void countClicksBehind(QWidget *p_panel, int *p_count)
    {
        // Only buttons that exist at this moment are connected, so call this after the panel is
        // open and the page is built. The counter is written through the pointer on each later
        // click, whether it came from the mouse, a key or click(), so the variable must still be
        // alive then.
        for (QAbstractButton *button : home->findChildren<QAbstractButton *>())
            if (!p_panel->isAncestorOf(button))
                connect(button, &QAbstractButton::clicked, this, [p_count] { ++*p_count; });
    }
    // Key events and hasFocus() depend on home being the active window, and activation is granted
    // asynchronously by the window system, hence the wait. False means it did not become active in
    // time.
    bool activate()
    {
        home->activateWindow();
        return QTest::qWaitForWindowActive(home);
    }

private slots:
    void init()
    {
        fx = new Fixture;
        QVERIFY(fx->start());
        // Built without a parent, so cleanup() has to delete it. It comes after fx->start()
        // because construction already looks at the device address in `global`.
        home = new HomeMain();
        home->resize(1600, 1000);
        home->show();
    }
    void cleanup()
    {
        // The window goes before the servers it talks to. The flush at the end carries out pending
        // deleteLater() calls now, so that no widget of this test is still alive when the next one
        // starts.
        delete home;
        delete fx;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Goes from the first section to that of code 9 with the remote open, so that the switch has a
    // panel to close, then asks for code 9 again, which must change nothing.
    void switchingReplacesTheSectionAndClosesPanels()
    {
        QCOMPARE(sections().size(), 1);
        QVERIFY(qobject_cast<MusicMain *>(sections().first()));
        // A QPointer turns null when its object is destroyed. That is how the test can see that
        // the old section still exists just after the switch and is gone later.
        QPointer<AbstractMainContent> music = sections().first();

        home->showRemote(true);
        auto *remote = home->findChild<RemoteWidget *>();
        QVERIFY(remote->isVisible());

        home->changedLeftMainMenu(menuCode(9));
        QCOMPARE(countOf<tidal::TidalMain>(), 1);
        QVERIFY(!remote->isVisible());
        QVERIFY(!home->findChild<QueuePlayList *>()->isVisible());
        QVERIFY(!home->findChild<VolumnControl *>()->isVisible());

        // The old section no longer talks to the shell and goes with the next pass.
        QVERIFY(music);
        // Were the old section still connected to the shell, this signal would open the remote
        // again. The check only means something while the section is alive, which is why the line
        // before makes sure of it.
        emit music->showRemoteWidget(true);
        QVERIFY(!remote->isVisible());
        QTRY_VERIFY(!music);
        QCOMPARE(sections().size(), 1);

        // The section already shown: nothing new is created.
        QPointer<AbstractMainContent> tidal = sections().first();
        home->changedLeftMainMenu(menuCode(9));
        // Carries out deferred deletions without returning to the event loop. Had the second call
        // replaced the section, the old one would be gone by now and the comparison with `tidal`
        // would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(sections().size(), 1);
        QCOMPARE(sections().first(), tidal.data());
    }

    void pageMessageSwitchesSectionAndOpensPage()
    {
        auto *left = home->findChild<SectionLeft *>();
        // A single message does two things: mainMenuCode 6 selects the section, and pageCode names
        // the page to open in it. The page has to arrive in the section just created, so the check
        // reads the history of the new LirkTubeMain.
        emit left->signal_goPagePlayListDetail(QJsonObject{{"mainMenuCode", 6}, {"pageCode", "playlistDetail"}});
        QCOMPARE(countOf<LirkTubeMain>(), 1);
        auto *tube = home->findChild<LirkTubeMain *>();
        QVERIFY(tube->getHistoryPageCodes().contains("playlistDetail"));
    }

    // Tries two routes that must both leave the section in place: a message with no mainMenuCode,
    // and the slot called directly with code 3. Their pages have to end up in the history of the
    // same MusicMain object.
    void pageMessageWithoutSectionKeepsCurrent()
    {
        QPointer<AbstractMainContent> music = sections().first();
        auto *left = home->findChild<SectionLeft *>();
        emit left->signal_goPagePlayListDetail(QJsonObject{{"pageCode", "playlistDetail"}});
        home->slot_changedMainMenuAndMovePage(3, QJsonObject{{"pageCode", "other"}});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(music);
        QCOMPARE(sections().size(), 1);
        QVERIFY(music->getHistoryPageCodes().contains("playlistDetail"));
        QVERIFY(music->getHistoryPageCodes().contains("other"));
    }

    void panelGeometry()
    {
        home->resize(1600, 1000);
        // Passes a width above the narrow limit of 1200. The expected positions below are worked
        // out from the real size of the window, not from this number.
        home->resizeForWindow(1201);
        const int w = home->width();
        const int h = home->height();
        // The panels hang on the right edge. In a window of 1600 x 1000 the remote starts at x =
        // 1600 - 953 = 647, the queue at 1050 and the volume at 1510; the volume runs from y =
        // 1000 - 666 = 334 to 334 + 556 = 890, which leaves 110 below it.
        QCOMPARE(home->findChild<RemoteWidget *>()->geometry(), QRect(w - 953, 70, 953, 767));
        QCOMPARE(home->findChild<QueuePlayList *>()->x(), w - 550);
        QCOMPARE(home->findChild<VolumnControl *>()->geometry(), QRect(w - 90, h - 666, 90, 556));

        // Opened from the bar, the panel shows the queue of the left menu's source.
        global.currMainMenuCode = 5;
        home->clickedBottomQueueIcon(true);
        auto *queue = home->findChild<QueuePlayList *>();
        QVERIFY(queue->isVisible());
        QVERIFY(!queue->flagSetMenuOnShow);
        QCOMPARE(queue->getCurrMenuCode(), QString("clb_tidal"));
        // Only one of the two panels is open at a time: opening the volume has to close the queue
        // without a call that says so.
        home->slot_clickedBottomVolumn(true);
        QVERIFY(!queue->isVisible());
        QVERIFY(home->findChild<VolumnControl *>()->isVisible());
    }

    // The remote ends above the play bar however low the window, and every
    // key can be scrolled into view whole; a window with room keeps its size.
    void remoteFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("height");
        // The height is the smaller of 767 and what is left after 70 above and 100 below. Here
        // 1000 - 70 - 100 = 830 is enough, so the remote keeps 767.
        QTest::newRow("1600 x 1000") << QSize(1600, 1000) << 767;
        // 768 - 70 - 100 = 598 is less than 767, so the remote is cut to 598 and its content has
        // to scroll.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 768 - 70 - 100;
    }
    void remoteFitsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, height);
        home->resize(size);
        home->resizeForWindow(size.width());
        home->showRemote(true);
        auto *remote = home->findChild<RemoteWidget *>();
        QVERIFY(remote->isVisible());
        QCOMPARE(remote->geometry(), QRect(size.width() - 953, 70, 953, height));

        auto *area = remote->findChild<QScrollArea *>("scrollArea_remote");
        QVERIFY(area);
        // Only the low window must show a scroll bar. It appears once the layout has been worked
        // through, so the check waits for it.
        if (height < 767)
            QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QCOMPARE(area->verticalScrollBar()->styleSheet(), UiUtil::scrollBarStyle());
        // Scrolls to each key with no margin and then places the key's rectangle in viewport
        // coordinates. The whole rectangle has to lie inside, so a key cut off at the side fails
        // just as one cut off at the bottom does; the message gives the key's right and bottom
        // edge.
        for (RemoteBtnItem *key : remote->findChildren<RemoteBtnItem *>()) {
            area->ensureWidgetVisible(key, 0, 0);
            const QRect keyAt(key->mapTo(area->viewport(), QPoint(0, 0)), key->size());
            QVERIFY2(area->viewport()->rect().contains(keyAt),
                     qPrintable(QString("key %1 at %2,%3").arg(key->property("httpId").toInt()).arg(keyAt.right()).arg(keyAt.bottom())));
        }
    }

    // A dialog opened from any page of the window (the member login from
    // the music home) closes the remote panel first, as the left menu
    // does: the first click after it is the page's again. A dialog of
    // another window leaves it open.
    void dialogFromTheWindowClosesTheRemote()
    {
        auto *remote = home->findChild<RemoteWidget *>();
        auto *bar = home->findChild<SearchRemoteBar *>();
        QVERIFY(bar);
        QWidget other;
        // Its parent is another top-level window, so showing it must not count as a dialog of
        // home. It is shown while the remote is open, to prove that the remote stays.
        QDialog elsewhere(&other);
        bar->getRemoteBtn()->click();
        elsewhere.show();
        QVERIFY(remote->isVisible());

        QDialog login(sections().first());
        // exec() blocks, so what holds while the dialog is open has to be checked from inside its
        // event loop. The timer fires on the loop's first pass, and reject() then ends exec().
        // With the dialog as context the timer cannot fire after the dialog is gone.
        QTimer::singleShot(0, &login, [&] {
            QVERIFY(!remote->isVisible());
            QVERIFY(!bar->isSelectedRemote());
            login.reject();
        });
        login.exec();
        // Asked again after the dialog has closed: its end must not bring the remote back or leave
        // its key selected.
        QVERIFY(!remote->isVisible());
        QVERIFY(!bar->isSelectedRemote());
    }

    // The panel follows the focus window: a dialog of the window that was
    // already open, brought to the front again, closes it; the focus moving
    // within the window or to another window leaves it open.
    void remoteFollowsTheFocusWindow()
    {
        auto *remote = home->findChild<RemoteWidget *>();
        auto *bar = home->findChild<SearchRemoteBar *>();
        // Waits until the window system has really moved the focus, which can take a while, and
        // looks the window handle up on each try. The window must have been shown before, since it
        // has no native handle until then.
        const auto focusedOn = [](QWidget *p_window) {
            return QTest::qWaitFor([p_window] { return QGuiApplication::focusWindow() == p_window->windowHandle(); },
                                   10000);
        };
        // Opened before the remote on purpose. When the remote closes later, the cause can only be
        // the focus coming back to this dialog, not the dialog being opened.
        QDialog options(sections().first());
        options.show();
        QVERIFY(focusedOn(&options));
        home->activateWindow();
        QVERIFY(focusedOn(home));
        bar->getRemoteBtn()->click();
        QVERIFY(remote->isVisible());

        // Two fields in home, so the focus can move from one widget to another within the window.
        // Neither this nor the focus going to `other`, which has no tie to home, may close the
        // remote.
        auto *first = new QLineEdit(home);
        auto *second = new QLineEdit(home);
        first->setFocus();
        second->setFocus();
        QWidget other;
        other.show();
        QVERIFY(focusedOn(&other));
        QVERIFY(remote->isVisible());
        QVERIFY(bar->isSelectedRemote());

        // This dialog belongs to home's window, unlike `other`, so its activation is what closes
        // the remote. The wait covers the time the window system takes.
        options.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!remote->isVisible(), 10000);
        QVERIFY(!bar->isSelectedRemote());
        delete first;
        delete second;
    }

    // While a panel floating over the page is open the keyboard stays in
    // it: Tab and Backtab, sent to the window or to whatever has the focus,
    // go round the panel's own visible controls, and Space works nothing
    // under it (a page switch, a Setting menu entry, the play bar's shuffle).
    void keysStayInTheOpenPanel_data()
    {
        QTest::addColumn<QString>("panelName");
        // The least number of different controls that the key presses must reach in the panel. It
        // guards against a focus that stays inside only because it is stuck on one control.
        QTest::addColumn<int>("controls");
        QTest::newRow("remote") << "remote" << 2;
        QTest::newRow("queue") << "queue" << 2;
        QTest::newRow("volume") << "volume" << 3;
    }
    void keysStayInTheOpenPanel()
    {
        QFETCH(QString, panelName);
        QFETCH(int, controls);
        QWidget *panel = nullptr;
        // Gives the three panels one way to be opened and closed, so that the rest of the test
        // need not know which it has. The remote is opened by a click on its key and closed
        // through showRemote(false).
        std::function<void(bool)> open;
        if (panelName == "remote") {
            panel = home->findChild<RemoteWidget *>();
            open = [this](bool p_flagOpen) {
                if (p_flagOpen)
                    home->findChild<SearchRemoteBar *>()->getRemoteBtn()->click();
                else
                    home->showRemote(false);
            };
        } else if (panelName == "queue") {
            panel = home->findChild<QueuePlayList *>();
            open = [this](bool p_flagOpen) { home->clickedBottomQueueIcon(p_flagOpen); };
        } else {
            panel = home->findChild<VolumnControl *>();
            open = [this](bool p_flagOpen) { home->slot_clickedBottomVolumn(p_flagOpen); };
        }
        QVERIFY(panel);
        QVERIFY(activate());
        // Picks the first page button that Tab could reach: visible, enabled and with a focus
        // policy that includes Tab. It takes the focus first, so that the test can see the panel
        // take it away.
        QAbstractButton *pageButton = nullptr;
        for (QAbstractButton *button : sections().first()->findChildren<QAbstractButton *>())
            if (!pageButton && button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus))
                pageButton = button;
        QVERIFY(pageButton);
        pageButton->setFocus(Qt::TabFocusReason);
        QVERIFY(pageButton->hasFocus());
        open(true);
        QVERIFY(panel->isVisible());
        QVERIFY(!pageButton->hasFocus());

        int clicksBehind = 0;
        // Connected after the panel was opened, so that the click which opens the remote is not
        // counted.
        countClicksBehind(panel, &clicksBehind);
        const int page = sections().first()->getCurrentIndex();
        QSet<QWidget *> reached;
        // Mixes the cases by remainder: even presses go to the window and odd ones to the focused
        // widget, each fifth is Backtab, and each third is followed by Space. Press 2 is Tab to
        // the window and then Space, press 9 is Backtab to the focused widget, and press 14 is
        // Backtab to the window and then Space.
        for (int press = 0; press < 30; press++) {
            QWidget *target = press % 2 ? QApplication::focusWidget() : home;
            QVERIFY(target);
            QTest::keyClick(target, press % 5 == 4 ? Qt::Key_Backtab : Qt::Key_Tab);
            // Read again after the key press, because the checks and the Space below concern the
            // control just reached, not the one that received the Tab.
            QWidget *focused = QApplication::focusWidget();
            const QString name = QString("Tab %1 reached %2")
                                     .arg(press)
                                     .arg(focused ? focused->metaObject()->className() : "nothing");
            QVERIFY2(focused && panel->isAncestorOf(focused), qPrintable(name));
            // Each stop is something the user sees and works.
            QVERIFY2(TestKit::isControl(focused) && focused->isVisible() && !focused->visibleRegion().isEmpty(),
                     qPrintable(name));
            // A set, so a control reached on several rounds counts once.
            reached << focused;
            // The remote's keys that open a setting page close the panel.
            const bool opensPage = QList<int>{12, 22, 23, 25}.contains(focused->property("httpId").toInt());
            if (press % 3 == 2 && !opensPage)
                QTest::keyClick(focused, Qt::Key_Space);
        }
        // Round and round among the panel's own controls.
        QVERIFY(reached.size() >= controls);
        QCOMPARE(clicksBehind, 0);
        // Compares the page index besides the clicks, as the page could also be changed without a
        // button being clicked.
        QCOMPARE(sections().first()->getCurrentIndex(), page);
        QVERIFY(panel->isVisible());

        // Closed, it leaves the focus nowhere rather than on the next control
        // of the page.
        open(false);
        QVERIFY(!panel->isVisible());
        QVERIFY(!QApplication::focusWidget());
    }

    // Opened from the keyboard, a panel closes on Escape, and the focus is
    // back on the key that opened it, which opens it again.
    void escapeClosesThePanelAndGivesTheFocusBack_data()
    {
        QTest::addColumn<QString>("panelName");
        QTest::newRow("remote") << "remote";
        QTest::newRow("queue") << "queue";
        QTest::newRow("volume") << "volume";
    }
    // Opens the panel with Space on its key, moves into it with Tab and leaves with Escape. The
    // last Space proves that the key has the focus back and that the panel was properly closed,
    // since the same press opens it again.
    void escapeClosesThePanelAndGivesTheFocusBack()
    {
        QFETCH(QString, panelName);
        QWidget *panel = nullptr;
        QPushButton *opener = openerOf(panelName, &panel);
        QVERIFY(opener && panel);
        QVERIFY(activate());
        opener->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opener, Qt::Key_Space);
        QVERIFY(panel->isVisible());
        // Sent to the window, while the focus may still be on the key; the press has to bring the
        // focus into the panel all the same.
        QTest::keyClick(home, Qt::Key_Tab);
        QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), opener);
        QVERIFY(!home->findChild<SearchRemoteBar *>()->isSelectedRemote());
        QTest::keyClick(opener, Qt::Key_Space);
        QVERIFY(panel->isVisible());
    }

    // Space on the queue's Edit switches to edit mode, and the focus goes to
    // Complete in its place, not to the page under the panel; Space there
    // switches back. Nothing under the panel is worked.
    void queueEditKeepsTheFocusInside()
    {
        QWidget *panel = nullptr;
        QPushButton *opener = openerOf("queue", &panel);
        // The cast holds because openerOf() sets the panel to a QueuePlayList for the name
        // "queue".
        auto *queue = static_cast<QueuePlayList *>(panel);
        QVERIFY(activate());
        opener->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opener, Qt::Key_Space);
        QVERIFY(queue->isVisible());
        int clicksBehind = 0;
        countClicksBehind(queue, &clicksBehind);
        const int page = sections().first()->getCurrentIndex();

        // Moves with Tab until Edit has the focus. The returned text is empty on success and
        // otherwise says what went wrong, so it serves as the failure message.
        const QString fault = TestKit::tabWithin(queue, queue->findChild<QPushButton *>("btn_edit"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Lists where the focus must be after each Space. The first press, on Edit, leads to
        // btn_ok with edit mode on; the second, on btn_ok, leads back to btn_edit with edit mode
        // off.
        for (const QString &next : {"btn_ok", "btn_edit"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // Checked at once and without a wait, so that even a brief step of the focus out of
            // the panel fails. Which control holds it may settle a little later, so the next check
            // does wait.
            QVERIFY(queue->isAncestorOf(QApplication::focusWidget()));
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), next);
            QCOMPARE(queue->isEditMode(), next == "btn_ok");
        }
        QVERIFY(queue->isVisible());
        QCOMPARE(clicksBehind, 0);
        QCOMPARE(sections().first()->getCurrentIndex(), page);
    }

    // Tests both sides of the limit: at 1201 the menu has its long labels, at 1200 its short ones.
    // The window itself keeps its size, so it is the width passed in that decides.
    void menuFormFollowsWindowWidth()
    {
        const auto hasLabel = [this](const QString &p_text) {
            for (QLabel *label : home->findChild<SectionLeft *>()->findChildren<QLabel *>())
                if (label->text() == p_text)
                    return true;
            return false;
        };
        home->resizeForWindow(1201);
        QVERIFY(hasLabel("Friend Playlist"));
        home->resizeForWindow(1200);
        QVERIFY(hasLabel("friend"));
    }
};

// The connection, the failure dialog and the member session.
class TestHomeMainConnection : public QObject {
    Q_OBJECT
private:
    Fixture *fx = nullptr;
    HomeMain *home = nullptr;

    // Makes the device and the stored record agree, so that a connection finds nothing to download
    // and the tests here see only the connection and the member session. The size has to be set
    // before deviceData() is read, since the record saved is built from that answer.
    void serveCurrentLibrary()
    {
        // A current copy: equal sizes and a non-empty lirk.db.
        fx->device.state()["dbFileSize"] = 1234;
        TestKit::writeFile(SqliteHelper::pathLirk(), "local copy");
        DataDevice stored;
        stored.setData(fx->device.deviceData());
        QVERIFY(DeviceTable::save(stored));
        // Notes which device the local copy came from and at what size. Equal sizes alone do not
        // make a copy current, because two devices can report the same number.
        MediaDbRefresh::storeCopyOrigin(stored.getDeviceID(), 1234);
    }

private slots:
    void init()
    {
        fx = new Fixture;
        QVERIFY(fx->start());
        // `global` and the settings outlast a test. Emptying them means that no member is logged
        // in and no automatic login is switched on unless a test asks for it.
        global.user.setData(QJsonObject());
        QSettings(AppSettings::organizationName, AppSettings::applicationName).clear();
        DialogHook::reset();
        DialogHook::setTimeout(8000);
        serveCurrentLibrary();
        // Not shown here, unlike in the other classes with an init(). A test that looks for a
        // message in the window calls show() itself.
        home = new HomeMain();
    }
    void cleanup()
    {
        delete home;
        delete fx;
        QFile::remove(SqliteHelper::pathLirk());
    }

    void goodReplySavesDeviceAndAsksForMember()
    {
        // The Linker is shared by the whole program, so the spy is set up before connecting, and
        // its count covers this connection alone.
        QSignalSpy connected(Linker::getInstance(), &Linker::signal_connected);
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->device.waitFor("device_connected"));
        QCOMPARE(fx->device.last("device_connected").json(), (QJsonObject{{"connectIP", NetUtil().localIPv4()}}));
        QVERIFY(fx->device.waitFor("get_lirk_user_info"));
        QCOMPARE(connected.size(), 1);
        QVERIFY(global.flagConnected);
        // Read back from the table rather than from `global`, which shows that the answer was
        // really saved.
        DataDevice stored;
        QVERIFY(DeviceTable::load(stored));
        QCOMPARE(stored.getDeviceID(), QString("FAKE-0001"));
        QCOMPARE(stored.getDbFileSize(), qint64(1234));
        QCOMPARE(fx->mediaDb.count(), 0);
    }

    void emptyAddressSendsNothing()
    {
        home->connectDevice(QString());
        // Gives a request that should not have been sent the time to arrive; without the wait the
        // count would be zero either way.
        QTest::qWait(50);
        QCOMPARE(fx->device.requests("device_connected").size(), 0);
    }

    void silentDeviceOpensDialogOnceAndLateAnswerClosesIt()
    {
        FakeHttpServer::Reply late = FakeHttpServer::Reply::json(
            QJsonObject{{"status", QJsonObject()}, {"data", fx->device.deviceData()}});
        // Longer than the five seconds or so after which the dialog opens, so the answer comes
        // while the dialog is up: opened at about 5000 ms, closed by the answer at about 6500 ms.
        late.delayMs = 6500;
        fx->device.route("device_connected", late);
        QElapsedTimer clock;
        qint64 openedAt = -1;
        // Notes the time and leaves the dialog open, so that nothing but the late answer can close
        // it. The -1 in openedAt means that it has not opened yet.
        DialogHook::answerNext([&](QDialog *) { openedAt = clock.elapsed(); });
        clock.start();
        home->connectDevice(fx->device.ip());
        auto *dialog = home->findChild<DialogConfirm *>();
        QTRY_VERIFY_WITH_TIMEOUT(openedAt >= 0, 7000);
        QVERIFY2(openedAt >= 4900, qPrintable(QString::number(openedAt)));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 5000);
        // value(0) gives an empty entry if no dialog was seen, so the text checks fail instead of
        // reading past the end. The texts have to match the dialog letter by letter, spelling
        // included.
        const DialogHook::Seen seen = DialogHook::seen().value(0);
        QVERIFY(seen.text.contains("LIRK equipmemnt connection failure"));
        QVERIFY(seen.text.contains("Plase activate the network connection of the purchased LIRK device."));
        QVERIFY(global.flagConnected);

        // Shown once a run: a second failure opens nothing.
        fx->device.route("device_connected", FakeHttpServer::Reply::withStatus(500));
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->device.waitFor("device_connected", 2));
        // Leaves time for a second dialog to open after the failed answer, before the test states
        // that none did.
        QTest::qWait(100);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(DialogHook::seen().size(), 1);
    }

    // The device and the cloud both name alice, so the session is confirmed and the login is
    // announced once. The user name sent to the cloud is the one the device reported.
    void confirmedSessionLogsIn()
    {
        FakeDeviceMember::setMember(fx->device, "a@b.c", "alice", "key-1");
        FakeCloudMember::setMember(fx->cloud, "alice");
        QSignalSpy logined(Linker::getInstance(), &Linker::signal_logined);
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->cloud.waitFor(FakeCloud::LegacyMod, "/user/get"));
        QTRY_COMPARE(logined.size(), 1);
        QCOMPARE(fx->cloud.last(FakeCloud::LegacyMod, "/user/get").form().queryItemValue("username"),
                 QString("alice"));
        QVERIFY(global.user.isLogined());
    }

    void refusedSessionLogsOutAndLogsInAgain()
    {
        // The device says alice with key-1, but the cloud answers with another member, which
        // refuses the session. The stored e-mail and digest then allow an automatic login; that
        // yields key-2, which has to reach the device in place of key-1.
        FakeDeviceMember::setMember(fx->device, "a@b.c", "alice", "key-1");
        FakeCloudMember::setMember(fx->cloud, "someone-else");
        FakeCloudMember::setLogin(fx->cloud, "a@b.c", "digest", "alice", "key-2");
        QSettings(AppSettings::organizationName, AppSettings::applicationName)
            .setValue(AppSettings::key_autoLogin, true);
        {
            // The extra block destroys the helper, and with it its use of the connection, before
            // removeDatabase() below. Qt warns about a connection removed while still in use, and
            // queries left on it stop working.
            SqliteHelper sqlite;
            QCOMPARE(sqlite.addConnectionLocal().type(), QSqlError::NoError);
            QVERIFY(sqlite.exec("CREATE TABLE IF NOT EXISTS User (email VARCHAR(50), pw TEXT)"));
            QVERIFY(sqlite.exec("INSERT INTO User (email, pw) VALUES (?, ?)", {"a@b.c", "digest"}));
            sqlite.close();
        }
        QSqlDatabase::removeDatabase("lirk_desktop");

        // The notice is painted inside the main window, which the user sees.
        home->show();
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->cloud.waitFor(FakeCloud::LegacyMod, "/user/get"));
        QTRY_VERIFY(showsText(home, "Your account information has been changed.\nPlease log in again"));
        QVERIFY(fx->cloud.waitFor(FakeCloud::LegacyV3, "/auth/login"));
        // The stored value is sent just as it stands in the table, with the e-mail as user name.
        QCOMPARE(fx->cloud.last(FakeCloud::LegacyV3, "/auth/login").json(),
                 (QJsonObject{{"user_name", "a@b.c"}, {"password", "digest"}}));
        QVERIFY(fx->device.waitFor("set_lirk_user_info"));
        QCOMPARE(fx->device.last("set_lirk_user_info").json(),
                 (QJsonObject{{"userName", "alice"}, {"email", "a@b.c"}, {"accesskey", "key-2"}}));

        // The password kept in clear has moved into the credential store,
        // which only the test sandbox provides.
        if (!qEnvironmentVariableIsSet("LIRK_IN_DBUS"))
            return;
        QCOMPARE(storedMemberPassword(), SecretStore::markerFor("User.pw"));
        // The credential store outlives the test, so the entry is taken out for the tests that
        // follow.
        SecretStore::remove("User.pw");
    }

    // The answer names another address, or gives it a wrong type: the
    // device stays the one at the address chosen, for the polls and in the
    // stored row, under the identity its answer gives.
    void replyCannotMoveTheChosenDevice_data()
    {
        // `override` is laid over the normal answer key by key; `identity` is the deviceID
        // expected in memory and in the stored row afterwards.
        QTest::addColumn<QJsonObject>("override");
        QTest::addColumn<QString>("identity");
        QTest::newRow("other address") << QJsonObject{{"deviceIP", "127.0.0.9"}} << "FAKE-0001";
        QTest::newRow("address of wrong type") << QJsonObject{{"deviceIP", 5}} << "FAKE-0001";
        QTest::newRow("no address") << QJsonObject{{"deviceIP", QJsonValue::Null}} << "FAKE-0001";
        // Whoever answers at the chosen address is the device there.
        QTest::newRow("other identity") << QJsonObject{{"deviceID", "SOMEONE-ELSE"}} << "SOMEONE-ELSE";
    }
    void replyCannotMoveTheChosenDevice()
    {
        QFETCH(QJsonObject, override);
        QFETCH(QString, identity);
        global.device.setData(QJsonObject{{"deviceIP", fx->device.ip()}, {"deviceID", "FAKE-0001"}});
        QJsonObject data = fx->device.deviceData();
        // insert() replaces a key that is already there. A null value stays in the object as null,
        // so the "no address" row sends the key with null rather than leaving it out.
        for (auto it = override.begin(); it != override.end(); ++it)
            data.insert(it.key(), it.value());
        fx->device.route("device_connected",
                         FakeHttpServer::Reply::json(QJsonObject{{"status", QJsonObject()}, {"data", data}}));
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->device.waitFor("get_lirk_user_info"));
        QCOMPARE(global.device.getDeviceIP(), fx->device.ip());
        QCOMPARE(global.device.getDeviceID(), identity);
        DataDevice stored;
        QVERIFY(DeviceTable::load(stored));
        QCOMPARE(stored.getDeviceIP(), fx->device.ip());
        QCOMPARE(stored.getDeviceID(), identity);
        // The bar keeps polling the chosen address.
        auto *bottom = home->findChild<SectionBottom *>();
        QVERIFY(bottom);
        // Counts from the polls seen so far, so one more has to arrive after the answer was taken
        // over; an earlier poll cannot satisfy the wait.
        const int polls = fx->device.requests("get_current_state").size();
        QVERIFY(fx->device.waitFor("get_current_state", polls + 1, 3000));
    }

    // Switching from one device to another: everything sent after the
    // switch goes to the new device with its own token, and the program
    // keeps the new device's whole record, also where its answer leaves
    // parts out (nothing of the device before stays).
    void switchTakesTheNewDevicesWholeRecord_data()
    {
        QTest::addColumn<QStringList>("leftOut");
        QTest::newRow("whole answer") << QStringList();
        QTest::newRow("answer without token and version") << QStringList{"deviceLirkToken", "deviceVersion"};
    }
    void switchTakesTheNewDevicesWholeRecord()
    {
        QFETCH(QStringList, leftOut);
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->device.waitFor("get_lirk_user_info"));
        QVERIFY(fx->device.waitFor("get_current_state", 1, 5000));
        QVERIFY(fx->device.hasToken(fx->device.last("get_current_state")));

        FakeDevice kitchen;
        // Same port, other loopback address, because the program keeps a single port for its
        // devices.
        QVERIFY(kitchen.start(QHostAddress("127.0.0.5"), fx->device.port()));
        FakeDeviceMember::install(kitchen);
        // Both answer the poll: a device shown as not answering gets no press.
        installPlayState(fx->device);
        installPlayState(kitchen);
        kitchen.state()["deviceID"] = "FAKE-0002";
        kitchen.state()["deviceName"] = "Kitchen";
        kitchen.state()["deviceType"] = "DV237";
        kitchen.state()["deviceVersion"] = "2.0.0";
        kitchen.state()["deviceLirkToken"] = "fake-token-0002";
        // Taken after the state was changed, so it is the kitchen's own answer. The keys in
        // leftOut are then removed from it, and this reduced answer is what the device sends.
        QJsonObject data = kitchen.deviceData();
        for (const QString &key : leftOut)
            data.remove(key);
        kitchen.route("device_connected",
                      FakeHttpServer::Reply::json(QJsonObject{{"status", QJsonObject()}, {"data", data}}));
        // A key that was left out reads as an empty string. The expected token and version are
        // then empty, and the checks below prove that the first device's values were not kept in
        // their place.
        const QString token = data.value("deviceLirkToken").toString();
        const QString version = data.value("deviceVersion").toString();

        home->connectDevice(kitchen.ip());
        QVERIFY(kitchen.waitFor("get_lirk_user_info"));
        // Waits for a second poll, so the first has been dealt with and the kitchen counts as
        // answering when the pause key is pressed.
        QVERIFY(kitchen.waitFor("get_current_state", 2, 5000));
        for (QPushButton *btn : home->findChild<SectionBottom *>()->findChildren<QPushButton *>())
            if (btn->property("type").toString() == "pause")
                btn->click();
        QVERIFY(kitchen.waitFor("current_play_state"));
        // One more poll of the kitchen serves as the clock: if the first device were still polled
        // as well, its count would have grown by then.
        const int pollsOfTheFirst = fx->device.requests("get_current_state").size();
        QVERIFY(kitchen.waitFor("get_current_state", kitchen.requests("get_current_state").size() + 1, 5000));
        QCOMPARE(fx->device.requests("get_current_state").size(), pollsOfTheFirst);

        QVERIFY(!kitchen.requests("device_connected").isEmpty());
        // Goes through everything the kitchen received. The first device's token must not occur
        // anywhere in a body, and a lirkToken, where one is sent, must be the kitchen's.
        for (const FakeHttpServer::Request &request : kitchen.server().requests()) {
            QVERIFY2(!request.body.contains(fx->device.token().toUtf8()), qPrintable(request.path));
            if (request.json().contains("lirkToken"))
                QCOMPARE(request.json().value("lirkToken").toString(), token);
        }
        QCOMPARE(kitchen.last("get_current_state").json().value("lirkToken").toString(), token);
        QCOMPARE(kitchen.last("current_play_state").json().value("lirkToken").toString(), token);

        QCOMPARE(global.device.getDeviceID(), QString("FAKE-0002"));
        QCOMPARE(global.device.getDeviceName(), QString("Kitchen"));
        QCOMPARE(global.device.getDeviceLirkToken(), token);
        DataDevice stored;
        // The token can reach the table later than the rest of the row, so this loads again until
        // both agree, and only then compares the other columns.
        QTRY_VERIFY(DeviceTable::load(stored) && stored.getDeviceLirkToken() == token);
        QCOMPARE(stored.getDeviceID(), QString("FAKE-0002"));
        QCOMPARE(stored.getDeviceIP(), kitchen.ip());
        QCOMPARE(stored.getDeviceName(), QString("Kitchen"));
        QCOMPARE(stored.getDeviceType(), QString("DV237"));
        QCOMPARE(stored.getDeviceVersion(), version);

        // The remote panel's card shows the new device alone.
        auto *remote = home->findChild<RemoteWidget *>();
        QTRY_VERIFY(showsTextIn(remote, "Kitchen"));
        QVERIFY(showsTextIn(remote, "DV237"));
        QVERIFY(showsTextIn(remote, kitchen.ip()));
        QVERIFY(!showsTextIn(remote, "Living room"));
    }

    // A host that answers with JSON that is no device's record: the switch
    // fails, the device before stays, and the host is sent no token.
    void switchToWhatIsNoDeviceFails_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("a printer") << QJsonObject{{"status", "ok"}, {"data", QJsonObject{{"name", "printer"}}}};
        // A device that is not started serves here only as a source for a complete record. Its
        // deviceID is then a number instead of a string, so the record is right in all but that
        // one type.
        QJsonObject numbered = FakeDevice().deviceData();
        numbered["deviceID"] = 7;
        QTest::newRow("identity of wrong type") << QJsonObject{{"status", QJsonObject()}, {"data", numbered}};
    }
    void switchToWhatIsNoDeviceFails()
    {
        QFETCH(QJsonObject, answer);
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->device.waitFor("get_lirk_user_info"));
        FakeHttpServer printer;
        QVERIFY(printer.listen(QHostAddress("127.0.0.6"), fx->device.port()));
        printer.route("/device_connected", FakeHttpServer::Reply::json(answer));
        // Answers whatever else is asked with plain JSON, so that a second request would succeed
        // and be counted instead of failing unseen.
        printer.setFallback([](const FakeHttpServer::Request &) {
            return FakeHttpServer::Reply::json(QJsonObject{{"status", "ok"}});
        });

        home->connectDevice("127.0.0.6");
        QVERIFY(printer.waitFor("/device_connected"));
        const int polls = fx->device.requests("get_current_state").size();
        // Two further polls show that the first device is still in use, and they give a stray
        // request to the other host time to arrive before its requests are counted.
        QVERIFY(fx->device.waitFor("get_current_state", polls + 2, 5000));
        QCOMPARE(printer.requests().size(), 1);
        QVERIFY(!printer.last().json().contains("lirkToken"));
        QCOMPARE(global.device.getDeviceIP(), fx->device.ip());
        QCOMPARE(global.device.getDeviceID(), QString("FAKE-0001"));
        QVERIFY(fx->device.hasToken(fx->device.last("get_current_state")));
        DataDevice stored;
        QVERIFY(DeviceTable::load(stored));
        QCOMPARE(stored.getDeviceIP(), fx->device.ip());
        QCOMPARE(stored.getDeviceID(), QString("FAKE-0001"));
    }

    // Started while the device is away: the failure dialog shows; once the
    // device answers the poll, the connection runs again once, the dialog
    // goes and the remote panel shows the device.
    void unreachableAtStartConnectsOnceItAnswers()
    {
        installPlayState(fx->device);
        // Remembered before stop(), because the device has to come back on the same port for the
        // polls to find it.
        const quint16 port = fx->device.port();
        fx->device.stop();
        auto *remote = home->findChild<RemoteWidget *>();
        QVERIFY(showsTextIn(remote, "There are no devices connected."));
        QSignalSpy connected(Linker::getInstance(), &Linker::signal_connected);
        QElapsedTimer clock;
        qint64 openedAt = -1;
        qint64 backAt = -1;
        bool flagShownWhileAway = false;
        // The dialog runs its own loop: the device comes back from there,
        // after some failed polls. A dialog left open is closed late, so
        // that the test ends.
        DialogHook::answerNext([&](QDialog *p_dialog) {
            openedAt = clock.elapsed();
            const QPointer<QDialog> dialog(p_dialog);
            // Two seconds after the dialog opened, notes that it is still up with no connection
            // made, then brings the device back. The QPointer is captured by value, so a dialog
            // deleted meanwhile reads as null.
            QTimer::singleShot(2000, this, [&, dialog] {
                flagShownWhileAway = dialog && dialog->isVisible() && connected.isEmpty();
                backAt = clock.elapsed();
                QVERIFY(fx->device.start(QHostAddress(fx->device.ip()), port));
            });
            // Captures nothing but the dialog pointer, because it may fire when the test function
            // and its locals are already gone.
            QTimer::singleShot(20000, this, [dialog] {
                if (dialog)
                    dialog->reject();
            });
        });
        clock.start();
        home->connectDevice(fx->device.ip());
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 25000);
        const qint64 connectedAt = clock.elapsed();
        QVERIFY(openedAt >= 0);
        QVERIFY(flagShownWhileAway);
        QTRY_VERIFY(!home->findChild<DialogConfirm *>()->isVisible());
        // The forced close comes 20 seconds after the dialog opened, so a connection before 19
        // seconds came from the poll and not from the dialog being closed.
        QVERIFY2(connectedAt < 19000, qPrintable(QString::number(connectedAt)));
        QVERIFY(showsTextIn(remote, "Living room"));
        QVERIFY(global.flagConnected);
        // The first attempt found nobody listening, so the server saw only the attempt made after
        // it came back.
        QCOMPARE(fx->device.requests("device_connected").size(), 1);
        // Once: the polls that follow run no other connection.
        QVERIFY(fx->device.waitFor("get_current_state", fx->device.requests("get_current_state").size() + 3, 10000));
        QCOMPARE(fx->device.requests("device_connected").size(), 1);
        qInfo("dialog at %lld ms, device back at %lld ms, connected at %lld ms", openedAt, backAt, connectedAt);
    }

    // The cloud is given no member, so it cannot confirm alice, and init() has emptied the
    // settings, so automatic login is not on. The short wait gives a login request time to show up
    // before the count is taken.
    void refusedSessionWithoutAutoLoginStaysLoggedOut()
    {
        FakeDeviceMember::setMember(fx->device, "a@b.c", "alice", "key-1");
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->cloud.waitFor(FakeCloud::LegacyMod, "/user/get"));
        QTRY_VERIFY(!global.user.isLogined());
        QTest::qWait(100);
        QCOMPARE(fx->cloud.requests(FakeCloud::LegacyV3, "/auth/login").size(), 0);
    }
};

// The media database download, its checks and the replacement of lirk.db.
class TestHomeMainMediaDb : public QObject {
    Q_OBJECT
private:
    Fixture *fx = nullptr;
    HomeMain *home = nullptr;

    // Saves the device's record with p_dbFileSize as the size last taken. A value other than the
    // one the device reports makes the local copy stale, the same value makes it current.
    void storeDevice(qint64 p_dbFileSize)
    {
        DataDevice stored;
        QJsonObject data = fx->device.deviceData();
        data["dbFileSize"] = p_dbFileSize;
        stored.setData(data);
        QVERIFY(DeviceTable::save(stored));
        MediaDbRefresh::storeCopyOrigin(stored.getDeviceID(), p_dbFileSize);
    }

    // The device serves p_bytes (a database made for the test) as its media
    // database over a copy in use, and the home connects; the old copy's
    // bytes, which must stay.
    QByteArray connectServingOverOldCopy(const QByteArray &p_bytes)
    {
        const QByteArray old = "old copy that must stay";
        fx->mediaDb.serve(FakeHttpServer::Reply::bytes(p_bytes));
        fx->device.state()["dbFileSize"] = p_bytes.size();
        TestKit::writeFile(SqliteHelper::pathLirk(), old);
        // Size 1 differs from the size reported, so connecting starts a download. The old text is
        // no database at all, so comparing bytes afterwards is enough to show that the file was
        // not touched.
        storeDevice(1);
        home->connectDevice(fx->device.ip());
        return old;
    }

    // Opens lirk.db under a connection name of its own, apart from the program's connections. The
    // inner block ends the query and the database handle before removeDatabase(), which needs them
    // gone. If the file cannot be opened the list is empty.
    static QStringList masterNames(const QString &p_type)
    {
        QStringList names;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_read");
            db.setDatabaseName(SqliteHelper::pathLirk());
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(QString("SELECT name FROM sqlite_master WHERE type='%1'").arg(p_type));
                while (query.next())
                    names << query.value(0).toString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("tst_read");
        return names;
    }

private slots:
    void init()
    {
        fx = new Fixture;
        QVERIFY(fx->start());
        // Each test starts with no library and no half-finished download, whatever the one before
        // left.
        QFile::remove(SqliteHelper::pathLirk());
        QFile::remove(SqliteHelper::pathLirk_tmp());
        home = new HomeMain();
        home->resize(1600, 1000);
        home->show();
    }
    void cleanup()
    {
        delete home;
        delete fx;
    }

    void staleCopyIsReplacedByConvertedTables()
    {
        // The return value is the size of the generated file. The device reports it as dbFileSize
        // while the stored record says 1, which is what makes the copy stale.
        const qint64 size = fx->mediaDb.serveGenerated();
        fx->device.state()["dbFileSize"] = size;
        TestKit::writeFile(SqliteHelper::pathLirk(), "old copy");
        storeDevice(1);
        QSignalSpy connected(Linker::getInstance(), &Linker::signal_connected);

        home->connectDevice(fx->device.ip());
        QVERIFY(fx->mediaDb.server().waitFor(FakeDeviceMediaDb::path()));
        QCOMPARE(fx->mediaDb.server().last().method, QByteArray("GET"));
        // No wait here: the progress text has to be up by the time the server has received the
        // request.
        QVERIFY(showsText(home, "DB is being updated."));
        // An old copy is in use: the pages hear of the connection at once and
        // again after the replacement.
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 2, 15000);
        QVERIFY(!QFile::exists(SqliteHelper::pathLirk_tmp()));
        // The views are turned into tables of the same names, so none may be left as a view and
        // each generated view name must now be listed as a table.
        QVERIFY(masterNames("view").isEmpty());
        const QStringList tables = masterNames("table");
        for (const QString &view : MediaDbGenerator::viewNames())
            QVERIFY2(tables.contains(view), qPrintable(view));
        QVERIFY(masterNames("index").contains("idx_audio_id"));
        // The stored size must now be that of the new library, otherwise the next connection would
        // download it again.
        QCOMPARE(home->getStoredDbFileSize(), size);
    }

    // What is compared is the size the device reports and the size stored, not the length of the
    // file: the copy here has 12 bytes while both numbers are 777.
    void currentCopyIsNotDownloaded()
    {
        fx->mediaDb.serveGenerated();
        fx->device.state()["dbFileSize"] = 777;
        TestKit::writeFile(SqliteHelper::pathLirk(), "current copy");
        storeDevice(777);
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->device.waitFor("get_lirk_user_info"));
        QTest::qWait(100);
        QCOMPARE(fx->mediaDb.count(), 0);
    }

    // The sizes agree at 777 just as for a current copy, but a file of zero bytes counts as no
    // library, so it is downloaded all the same.
    void emptyCopyIsDownloaded()
    {
        fx->mediaDb.serveGenerated();
        fx->device.state()["dbFileSize"] = 777;
        TestKit::writeFile(SqliteHelper::pathLirk(), QByteArray());
        storeDevice(777);
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->mediaDb.server().waitFor(FakeDeviceMediaDb::path()));
    }

    void badDownloadKeepsOldCopy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("html error page") << 0;
        QTest::newRow("truncated") << 1;
        QTest::newRow("dropped") << 2;
        QTest::newRow("status 500 with a database") << 3;
    }
    void badDownloadKeepsOldCopy()
    {
        QFETCH(int, kind);
        const qint64 size = fx->mediaDb.serveGenerated();
        const QByteArray good = fx->mediaDb.servedBytes();
        // Starts from a good database and spoils one thing per row. In the last row the bytes stay
        // intact and only the status is 500, so the status has to be looked at as well as the
        // content.
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(good);
        if (kind == 0)
            reply = FakeHttpServer::Reply::bytes("<html><body>Error</body></html>", "text/html");
        else if (kind == 1)
            reply.mode = FakeHttpServer::Mode::Truncate;
        else if (kind == 2)
            reply = FakeHttpServer::Reply::drop();
        else
            reply.status = 500;
        fx->mediaDb.serve(reply);
        fx->device.state()["dbFileSize"] = size;
        const QByteArray old = "old copy that must stay";
        TestKit::writeFile(SqliteHelper::pathLirk(), old);
        storeDevice(1);

        home->connectDevice(fx->device.ip());
        QVERIFY(fx->mediaDb.server().waitFor(FakeDeviceMediaDb::path()));
        QTRY_VERIFY(showsText(home, "DB download failed."));
        QCOMPARE(TestKit::readFile(SqliteHelper::pathLirk()), old);
        QVERIFY(!QFile::exists(SqliteHelper::pathLirk_tmp()));
        // The size has to stay at 1. It still differs from the reported one, and that is what
        // makes the next connection try the download again.
        QCOMPARE(home->getStoredDbFileSize(), qint64(1));

        // The next connection tries again.
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->mediaDb.server().waitFor(FakeDeviceMediaDb::path(), 2));
    }

    // A download that stalls ends after its time-out: the failure is told,
    // the progress goes, lirk.db stays as it was, and the next connection
    // tries again.
    void stalledDownloadEnds()
    {
        const int timeoutBefore = global.mediaDb_timeoutMs;
        // Shortened so that the test need not sit through the normal time-out. `global` outlives
        // the test, so the old value is put back, and it already applies to the second connection
        // below.
        global.mediaDb_timeoutMs = 800;
        fx->mediaDb.serve(FakeHttpServer::Reply::hang());
        fx->device.state()["dbFileSize"] = 4242;
        const QByteArray old = "old copy that must stay";
        TestKit::writeFile(SqliteHelper::pathLirk(), old);
        storeDevice(1);

        home->connectDevice(fx->device.ip());
        QVERIFY(fx->mediaDb.server().waitFor(FakeDeviceMediaDb::path()));
        QVERIFY(showsText(home, "DB is being updated."));
        QTRY_VERIFY_WITH_TIMEOUT(showsText(home, "DB download failed."), 4000);
        // The failure message and the progress are separate widgets, so the end of the progress is
        // checked on its own.
        QVERIFY(!home->findChild<DownloadProgress *>()->isVisible());
        QCOMPARE(TestKit::readFile(SqliteHelper::pathLirk()), old);
        QCOMPARE(home->getStoredDbFileSize(), qint64(1));
        global.mediaDb_timeoutMs = timeoutBefore;

        home->connectDevice(fx->device.ip());
        QVERIFY(fx->mediaDb.server().waitFor(FakeDeviceMediaDb::path(), 2));
    }

    // A database whose views cannot all become tables never replaces the
    // copy in use.
    void unconvertibleDownloadKeepsOldCopy()
    {
        // zz_broken is valid when it is created but loses its table with the final DROP, so
        // reading from it fails. artist_info can be converted, which makes this the case where one
        // view works and another does not: the result must still be all or nothing.
        const QByteArray bytes = SqliteProbe::buildBytes(
            {"CREATE TABLE t (_id INTEGER, artist TEXT)", "CREATE TABLE gone (x)",
             "CREATE VIEW artist_info AS SELECT _id, artist FROM t", "CREATE VIEW zz_broken AS SELECT x FROM gone",
             "DROP TABLE gone"});
        QVERIFY(!bytes.isEmpty());
        const QByteArray old = connectServingOverOldCopy(bytes);
        QTRY_VERIFY_WITH_TIMEOUT(showsText(home, "DB download failed."), 10000);
        QCOMPARE(TestKit::readFile(SqliteHelper::pathLirk()), old);
        QVERIFY(!QFile::exists(SqliteHelper::pathLirk_tmp()));
        QCOMPARE(home->getStoredDbFileSize(), qint64(1));
    }

    // A download whose view would write far more than the file: the
    // conversion stops on its bound, the copy in use stays, and the user is
    // told why.
    void overgrownDownloadKeepsOldCopyAndTells()
    {
        const qint64 floorBefore = global.mediaDb_convertMinBytes;
        // Puts the limit back on every way out, also when a failed check returns early.
        const auto restore = qScopeGuard([&] { global.mediaDb_convertMinBytes = floorBefore; });
        // 2 << 20 is 2097152 bytes, the 2 MB named in the expected message.
        global.mediaDb_convertMinBytes = 2 << 20;
        const QByteArray bytes = SqliteProbe::buildBytes(
            {"CREATE TABLE t (x INTEGER)", "INSERT INTO t VALUES (1), (2), (3), (4), (5), (6), (7), (8)",
             "CREATE VIEW audio AS SELECT a.x, randomblob(500) AS pad FROM t a, t b, t c, t d, t e, t f"});
        QVERIFY(!bytes.isEmpty());
        const QByteArray old = connectServingOverOldCopy(bytes);
        QTRY_VERIFY_WITH_TIMEOUT(showsText(home, "The device's media database would take more than 2 MB on this PC "
                                                 "once converted, so it was not taken. The library stays as it was."),
                                 20000);
        // The user is told the specific reason alone, not the general failure message too.
        QVERIFY(!showsText(home, "DB download failed."));
        QCOMPARE(TestKit::readFile(SqliteHelper::pathLirk()), old);
        QVERIFY(!QFile::exists(SqliteHelper::pathLirk_tmp()));
        QCOMPARE(home->getStoredDbFileSize(), qint64(1));
    }

    // Closing the window in the middle of a conversion stops it in its own
    // thread.
    void closingDuringConversionStopsIt()
    {
        MediaDbSpec spec;
        // Enough tracks to keep the conversion busy, so that the short wait after the request ends
        // while work is still going on.
        spec.tracks = 4000;
        fx->device.state()["dbFileSize"] = fx->mediaDb.serveGenerated(spec);
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->mediaDb.server().waitFor(FakeDeviceMediaDb::path()));
        QTest::qWait(150);
        delete home;
        // cleanup() deletes home, so the pointer must not go on naming the deleted window. The
        // flush and the new HomeMain then show that nothing of the old one gets in the way; a
        // crash or a hang is how this test would fail.
        home = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        home = new HomeMain();
    }

    void firstDownloadEndsWithToastAndMember()
    {
        fx->device.state()["dbFileSize"] = fx->mediaDb.serveGenerated();
        // Set up before connecting, as the conversion could otherwise end before anyone counts.
        // The signal has to come exactly once.
        QSignalSpy finished(Linker::getInstance(), &Linker::signal_finishedViewToTable);
        home->connectDevice(fx->device.ip());
        QVERIFY(fx->device.waitFor("device_connected"));
        QVERIFY(fx->mediaDb.server().waitFor(FakeDeviceMediaDb::path()));
        // No library yet: the member is asked for only after the conversion.
        QCOMPARE(fx->device.requests("get_lirk_user_info").size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(showsText(home, "DB download complete."), 15000);
        QCOMPARE(finished.size(), 1);
        QVERIFY(QFileInfo(SqliteHelper::pathLirk()).size() > 0);
        QVERIFY(fx->device.waitFor("get_lirk_user_info"));
    }

    // Files grow in whole pages: two devices often report the same size.
    // The new device's library is downloaded, the other's never listed.
    void switchWithEqualSizesTakesTheNewLibrary()
    {
        // Reads the file anew on each call, so it shows whichever library is in place at that
        // moment.
        const auto titles = [] {
            return SqliteProbe::firstColumn(SqliteHelper::pathLirk(), "SELECT title FROM audio");
        };
        fx->mediaDb.serveGenerated(200);
        // Both devices report 40960 whatever their files really measure, so the size cannot tell
        // them apart and the deviceID has to.
        fx->device.state()["dbFileSize"] = 40960;
        home->connectDevice(fx->device.ip());
        QTRY_VERIFY_WITH_TIMEOUT(titles().contains("Track 199"), 15000);

        FakeDevice other;
        QVERIFY(other.start(QHostAddress("127.0.0.3"), fx->device.port()));
        FakeDeviceMember::install(other);
        other.state()["deviceID"] = "FAKE-0002";
        other.state()["dbFileSize"] = 40960;
        FakeDeviceMediaDb otherDb;
        // The media database port is also a single one for whatever device is chosen, so the
        // second server takes the same port on the new address.
        QVERIFY(otherDb.start(QHostAddress("127.0.0.3"), global.port_db.toUShort()));
        otherDb.serveGenerated(190);
        home->connectDevice(other.ip());
        QVERIFY(other.waitFor("device_connected"));
        QTRY_COMPARE_WITH_TIMEOUT(otherDb.count(), 1, 10000);
        // "Track 199" exists only in the first library. It must be gone as soon as the new
        // download has been asked for, not only once the new library is in place.
        QVERIFY(!titles().contains("Track 199"));
        QTRY_VERIFY_WITH_TIMEOUT(titles().contains("Track 190"), 15000);
        QVERIFY(!titles().contains("Track 199"));
        QCOMPARE(fx->mediaDb.count(), 1);
    }

    void requestWhileDownloadingIsIgnored()
    {
        FakeHttpServer::Reply slow = FakeHttpServer::Reply::bytes("x");
        // Keeps the first download under way while the second request comes in. The body "x" is no
        // database, so the download ends with the failure message, which tells the test that it is
        // over.
        slow.delayMs = 300;
        fx->mediaDb.serve(slow);
        // The request is sent straight through the Linker without connecting, so the device has to
        // be set in `global` by hand.
        global.device.setData(fx->device.deviceData());
        emit Linker::getInstance()->signal_requestDownloadDB();
        emit Linker::getInstance()->signal_requestDownloadDB();
        QTRY_VERIFY(showsText(home, "DB download failed."));
        QCOMPARE(fx->mediaDb.count(), 1);
    }
};

// Secrets found in clear in lirk_desktop.db move into the credential store
// at start-up, whatever the automatic login setting says.
class TestHomeMainSecrets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, so the test below can count on a
        // credential store being there.
        if (!qEnvironmentVariableIsSet("LIRK_IN_DBUS"))
            QSKIP("the credential store exists only in the test sandbox (scripts/test)");
    }

    void startUpMovesClearPasswordAndToken()
    {
        // Declared before the window, so it is destroyed after it, the same order that cleanup()
        // keeps in the other classes.
        Fixture fx;
        QVERIFY(fx.start());
        QDir().mkpath(SqliteHelper::configFolder());
        QSettings(AppSettings::organizationName, AppSettings::applicationName)
            .setValue(AppSettings::key_autoLogin, false);
        // Builds both tables afresh with the password and the token in clear. One failing
        // statement stops the chain and makes the check fail, so the test cannot go on with half
        // the data.
        QVERIFY(SqliteHelper::withLocal([&fx](SqliteHelper &p_sqlite) {
            return p_sqlite.exec("DROP TABLE IF EXISTS User") && p_sqlite.exec("DROP TABLE IF EXISTS Device")
                && p_sqlite.exec("CREATE TABLE User (email VARCHAR(50), pw TEXT)")
                && p_sqlite.exec("INSERT INTO User (email, pw) VALUES (?, ?)", SqliteHelper::Values{"a@b.c", "clear-digest-1"})
                && p_sqlite.exec("CREATE TABLE Device (deviceID VARCHAR(20), deviceIP VARCHAR(20), "
                                 "deviceName VARCHAR(20), deviceLirkToken VARCHAR(30), deviceType VARCHAR(20), "
                                 "deviceVersion VARCHAR(20), isDbScanning integer, musicPlaytype integer, "
                                 "dbFileSize integer)")
                && p_sqlite.exec("INSERT INTO Device (deviceID, deviceIP, deviceLirkToken) VALUES (?, ?, ?)",
                                 SqliteHelper::Values{"FAKE-0001", fx.device.ip(), "clear-token-1"});
        }));

        // What start-up does: the stored device is read, the home layout built.
        DataDevice device;
        QString token;
        // The row is filled in at once, while the token follows later through the callback. That
        // is why the address is compared directly and the token is waited for.
        QVERIFY(DeviceTable::loadAsync(device, this, [&token](const QString &p_token) { token = p_token; }));
        QCOMPARE(device.getDeviceIP(), fx.device.ip());
        QTRY_COMPARE(token, QString("clear-token-1"));
        auto home = std::make_unique<HomeMain>();
        // Building the window is what moves the password. The column must then hold the marker,
        // although automatic login is off.
        QTRY_COMPARE(storedMemberPassword(), SecretStore::markerFor("User.pw"));

        // Searches the whole file and not just the columns, because SQLite can leave the old text
        // of a changed row in unused parts of its pages.
        const QByteArray file = TestKit::readFile(SqliteHelper::pathLocal());
        QVERIFY(!file.contains("clear-digest-1"));
        QVERIFY(!file.contains("clear-token-1"));
        // They read back equal.
        DataDevice again;
        QVERIFY(DeviceTable::load(again));
        QCOMPARE(again.getDeviceLirkToken(), QString("clear-token-1"));
        // Declared outside the lambda, which has to return a bool, so that the password read
        // inside can be compared afterwards.
        QVariantList rows;
        SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) {
            QString password = SecretStore::readColumn(p_sqlite.getConnectionName(), "User", "pw", "User.pw");
            rows << password;
            return true;
        });
        QCOMPARE(rows.value(0).toString(), QString("clear-digest-1"));

        // A connection stores the token it reports through the store too.
        home->connectDevice(fx.device.ip());
        QVERIFY(fx.device.waitFor("get_lirk_user_info"));
        // The device's own token replaces the one from the table, and at no point after the
        // connection may it stand in the file in clear.
        QVERIFY(!TestKit::readFile(SqliteHelper::pathLocal()).contains(fx.device.token().toUtf8()));
        // The row is written at once, the token's marker once the store took it.
        DataDevice connected;
        QTRY_VERIFY(DeviceTable::load(connected) && connected.getDeviceLirkToken() == fx.device.token());
        // Both entries would stay in the credential store after the test, so they are removed for
        // whatever runs next.
        SecretStore::remove("User.pw");
        SecretStore::remove(DeviceTable::secretName);
    }
};

// Registers the classes with the test program. The moc file is included below because the Q_OBJECT
// classes are declared in this .cpp and not in a header.
LIRK_TEST(TestHomeMainLayout)
LIRK_TEST(TestHomeMainConnection)
LIRK_TEST(TestHomeMainMediaDb)
LIRK_TEST(TestHomeMainSecrets)

#include "tst_homemain.moc"
