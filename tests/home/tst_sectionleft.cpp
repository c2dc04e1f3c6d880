// The left main menu: the section entries, the refusal while a service
// login runs, the wide and narrow forms, and the member's and friends'
// cloud playlist panels against the fake cloud.
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakepng.h"
#include "requestidspy.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "core/networkhttp.h"
#include "home/menuitem.h"
#include "home/playlistrowbtn.h"
#include "home/profileplaylistwidget.h"
#include "home/profilerowbtn.h"
#include "home/sectionleft.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace FakeCloudMember;

namespace {

const QString kToken = QStringLiteral("member-token");
// The plus and the ampersand are deliberate: in a form body a bare plus stands for a space and a
// bare ampersand ends the field, so this name survives the trip to the cloud only if it is escaped
// properly.
const QString kName = QStringLiteral("jo+an&na");

// A menu code is a one-character string whose character has the code's value, not its digits:
// codeOf(9) is the tab character, not the text "9".
QString codeOf(int p_number)
{
    return QString(QChar(p_number));
}

// Gathers every marked row instead of the first one, so a comparison with a one-element list fails
// both when nothing is marked and when an old mark was left beside the new one.
QList<int> selectedRows(const SectionLeft &p_menu)
{
    QList<int> rows;
    const QList<MenuItem *> items = p_menu.getMenuItems();
    for (int row = 0; row < items.size(); row++)
        if (items.at(row)->isSelected())
            rows << row;
    return rows;
}

QLabel *label(const QWidget &p_parent, const QString &p_objectName)
{
    return p_parent.findChild<QLabel *>(p_objectName);
}

// A shown left menu in a window of the given width.
struct ShownMenu {
    // The window has to be declared before the menu, whose initializer takes its address. As the
    // parent it also owns the menu, so nothing here deletes the menu by hand.
    QWidget window;
    SectionLeft *menu = new SectionLeft(&window);

    explicit ShownMenu(int p_windowWidth = 1300)
    {
        // Member initializers run before this body, so the menu already exists when the width is
        // stored; what the menu builds later, such as the playlist panels, is built under the new
        // value. This width is independent of the real window, which is 240 wide below.
        global.windowGeometry = {p_windowWidth, 900, 0, 0};
        // The menu fills its column, as in the main window.
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(menu);
        window.resize(240, 900);
        window.show();
    }
    // Asks whether the widget would be visible if the menu were, so the state of the window itself
    // plays no part. A name that matches no child counts as not shown.
    bool isShown(const QString &p_objectName) const
    {
        QWidget *widget = menu->findChild<QWidget *>(p_objectName);
        return widget && widget->isVisibleTo(menu);
    }
};

// A fresh fake cloud, a current device and the member logged in.
bool startMemberCloud(QScopedPointer<FakeCloud> &p_cloud)
{
    // Resetting the pointer destroys the cloud of an earlier test, and with it the routes and the
    // recorded requests, so request counts start from zero.
    p_cloud.reset(new FakeCloud);
    // These two values come back in the body of the playlist requests, where ownPanelPagesByTen
    // compares them.
    global.device.setData(QJsonObject{{"deviceIP", "127.0.0.1"}, {"deviceID", "00:11:22:33:44:55"}});
    logIn(kName, kToken);
    // The caller has to check the result: without a listening server the later waits would just
    // run into their timeouts.
    return p_cloud->start();
}

// A shown column with eight friends, lower than its window, and a button
// below it that takes the focus out of the column.
struct LongLeftColumn {
    ShownMenu ui;
    // A child of the window, not of the menu, so focus on it counts as outside the column. It
    // joins the layout in settle().
    QPushButton *outside = new QPushButton("outside", &ui.window);
    // Stays null until settle() has found the scroll area, so value() may be called only after
    // settle() returned true.
    QScrollArea *area = nullptr;
    // Where the section icons stood once the column settled.
    QList<QPoint> icons;

    // The positions are taken relative to the window, not to the scrolled content, so they change
    // with the scroll bar: scrolled down by 30, an icon's y is 30 smaller.
    QList<QPoint> iconPlaces() const
    {
        QList<QPoint> places;
        for (MenuItem *item : ui.menu->getMenuItems())
            places << item->mapTo(&ui.window, QPoint());
        return places;
    }
    int value() const { return area->verticalScrollBar()->value(); }
    // Fills the column from p_cloud, shows it active and lets it settle.
    bool settle(FakeCloud &p_cloud)
    {
        // The numbers 31 to 38 make eight friends; together with the member's own panel that is
        // nine profile rows, more than the lowered window can show.
        QJsonArray friends;
        for (int no = 31; no < 39; no++)
            friends.append(QJsonObject{{"no", no}, {"username", QString("friend %1").arg(no)}});
        serveMember(p_cloud, kName, kToken, QJsonObject{{"no", 12}, {"username", kName}}, friends);
        ui.window.layout()->addWidget(outside);
        // The height drops from 900 to 500 so that the rows overflow the scroll area; without an
        // overflow there would be nothing for the focus to scroll to.
        ui.window.resize(240, 500);
        ui.menu->requestProfilePlayList();
        // Both conditions are needed: the friends' panels come from one reply and the member's own
        // from another, and the request objects stay children of the menu until they are done.
        if (!QTest::qWaitFor([&] {
                return ui.menu->getFriendPlayListWidgets().size() == friends.size()
                       && ui.menu->findChildren<NetworkHttp *>().isEmpty();
            }))
            return false;
        ui.window.activateWindow();
        area = ui.menu->findChild<QScrollArea *>("scrollArea");
        // An inactive window gets no focus widget, and the key presses in the tests go to the
        // focus widget, so activation is a precondition and not a nicety.
        if (!QTest::qWaitForWindowActive(&ui.window) || !area)
            return false;
        // The rows are laid out before the keys go, however late a busy
        // machine gets to it; they arrive and take their places over
        // several passes of the event loop.
        QWidget *lastRow = ui.menu->getFriendPlayListWidgets().last()->getProfileRow();
        // The last row's top edge has to lie below the viewport, which proves both that the layout
        // has run and that the column really needs scrolling.
        if (!QTest::qWaitFor([&] { return lastRow->mapTo(area->viewport(), QPoint()).y() > area->viewport()->height(); }))
            return false;
        // Two snapshots taken 200 ms apart have to agree before the layout counts as settled. The
        // last one stays in icons as the reference the tests compare with after the focus has
        // left.
        return QTest::qWaitFor([&] {
            const QList<QPoint> before = iconPlaces();
            QTest::qWait(200);
            icons = iconPlaces();
            return icons == before;
        });
    }
};

} // namespace

// Covers what the menu does without any playlists, so no fake cloud is started. The state that
// carries over between tests lives in global and is reset before each one.
class TestSectionLeftMenu : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // refusedWhileServiceLoginRuns sets these flags and does not clear them; left standing,
        // they would make the menu refuse the TIDAL or Qobuz entry in a later test.
        global.user_forTidal.flagLoginInProgress = false;
        global.user_forQobuz.flagLoginInProgress = false;
        global.currMainMenuCode = 0;
    }

    void entriesInOrder()
    {
        SectionLeft menu;
        QStringList names;
        QList<int> codes;
        for (MenuItem *item : menu.getMenuItems()) {
            names << item->getName();
            codes << item->getCode().at(0).unicode();
            QCOMPARE(item->getCode().size(), 1);
        }
        // The codes have gaps and are not the row numbers: code 5 is Radio in row 2 and code 13 is
        // Setting in row 8. The tests below rely on this pairing.
        QCOMPARE(names, (QStringList{"Music", "Video", "Radio", "Lirk Tube", "Podcast", "TIDAL", "Bugs", "Qobuz",
                                     "Setting"}));
        QCOMPARE(codes, (QList<int>{1, 4, 5, 6, 8, 9, 10, 11, 13}));
        // A new menu marks no entry by itself, even though init() stored row 0 as the current one;
        // a mark appears once an entry is chosen.
        QVERIFY(selectedRows(menu).isEmpty());
        // Both icons of every entry load.
        for (MenuItem *item : menu.getMenuItems()) {
            // The label's pixmap is null if the picture could not be loaded. It is read before and
            // after setSelected() because the two states use different pictures.
            QVERIFY(!item->findChildren<QLabel *>().first()->pixmap(Qt::ReturnByValue).isNull());
            item->setSelected();
            QVERIFY(!item->findChildren<QLabel *>().first()->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    // Pairs a menu code with the row of its entry, so that storing the code where the row belongs
    // cannot pass: TIDAL has code 9 but row 5.
    void selectingStoresTheRow_data()
    {
        QTest::addColumn<int>("menuCode");
        QTest::addColumn<int>("row");
        QTest::newRow("Music") << 1 << 0;
        QTest::newRow("Radio") << 5 << 2;
        QTest::newRow("Lirk Tube") << 6 << 3;
        QTest::newRow("TIDAL") << 9 << 5;
        QTest::newRow("Qobuz") << 11 << 7;
        QTest::newRow("Setting") << 13 << 8;
    }
    void selectingStoresTheRow()
    {
        QFETCH(int, menuCode);
        QFETCH(int, row);
        ShownMenu ui;
        QSignalSpy changed(ui.menu, &SectionLeft::changedMenu);
        // Choosing Music first gives the click a mark to take away and accounts for the first of
        // the two signals. In the Music case the same entry is chosen twice, which still reports
        // two changes.
        ui.menu->clickedMenu(codeOf(1));
        // A click on the entry itself.
        QTest::mouseClick(ui.menu->getMenuItems().at(row), Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toString(), codeOf(menuCode));
        // The signal carries the code while the global keeps the row: for Qobuz the signal says 11
        // and the global says 7.
        QCOMPARE(global.currMainMenuCode, row);
        QCOMPARE(selectedRows(*ui.menu), QList<int>{row});
        QVERIFY(ui.menu->getMenuItems().at(row)->findChild<QLabel *>("lb_menuName")->styleSheet().contains("#B18658"));
    }

    // Code 0 belongs to no entry. The change is still reported and Radio loses its mark, but the
    // stored row stays at 2, the value Radio left there, because there is no new row to store.
    void codeWithoutEntrySwitchesButSelectsNothing()
    {
        SectionLeft menu;
        QSignalSpy changed(&menu, &SectionLeft::changedMenu);
        menu.clickedMenu(codeOf(5));
        menu.clickedMenu(codeOf(0));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toString(), codeOf(0));
        QVERIFY(selectedRows(menu).isEmpty());
        QCOMPARE(global.currMainMenuCode, 2);
    }

    // An empty toast text stands for a choice that goes through. The last two rows cross the
    // services, since a running login blocks the entry of its own service and not that of the
    // other.
    void refusedWhileServiceLoginRuns_data()
    {
        QTest::addColumn<bool>("tidalInProgress");
        QTest::addColumn<bool>("qobuzInProgress");
        QTest::addColumn<int>("menuCode");
        QTest::addColumn<QString>("toast");
        QTest::newRow("TIDAL") << true << false << 9 << "Logging in to the TIDAL service.";
        QTest::newRow("Qobuz") << false << true << 11 << "Logging in to the QOBUZ service.";
        QTest::newRow("TIDAL login does not hold Qobuz") << true << false << 11 << QString();
        QTest::newRow("Qobuz login does not hold TIDAL") << false << true << 9 << QString();
    }
    void refusedWhileServiceLoginRuns()
    {
        QFETCH(bool, tidalInProgress);
        QFETCH(bool, qobuzInProgress);
        QFETCH(int, menuCode);
        QFETCH(QString, toast);
        ShownMenu ui;
        // Radio, row 2, is chosen before the flags are raised, so a refusal can be told by the
        // mark and the stored row staying there.
        ui.menu->clickedMenu(codeOf(5));
        global.user_forTidal.flagLoginInProgress = tidalInProgress;
        global.user_forQobuz.flagLoginInProgress = qobuzInProgress;
        // The spy starts after Radio was chosen, so it counts the tested choice alone: one signal
        // if it goes through, none if it is refused.
        QSignalSpy changed(ui.menu, &SectionLeft::changedMenu);

        ui.menu->clickedMenu(codeOf(menuCode));

        if (toast.isEmpty()) {
            QCOMPARE(changed.count(), 1);
            QVERIFY(ToastProbe::texts(ui.menu).isEmpty());
            return;
        }
        QCOMPARE(changed.count(), 0);
        QCOMPARE(ToastProbe::texts(ui.menu), QStringList{toast});
        // A refusal has to come before any state is touched; an early change would leave the menu
        // marking a page that was never opened.
        QCOMPARE(selectedRows(*ui.menu), QList<int>{2});
        QCOMPARE(global.currMainMenuCode, 2);
    }

    // The receiver runs while the entries still show the previous choice:
    // the switch happens first, the marking after it.
    void switchIsReportedBeforeMarking()
    {
        SectionLeft menu;
        menu.clickedMenu(codeOf(1));
        QList<int> rowsDuringSwitch;
        // Sender and receiver share a thread, so the lambda runs inside clickedMenu() and sees the
        // marks halfway through the call: still Music in row 0, although Setting in row 8 was
        // chosen.
        connect(&menu, &SectionLeft::changedMenu, this, [&] { rowsDuringSwitch = selectedRows(menu); });
        menu.clickedMenu(codeOf(13));
        QCOMPARE(rowsDuringSwitch, QList<int>{0});
        QCOMPARE(selectedRows(menu), QList<int>{8});
    }

    void wideAndNarrowForms()
    {
        ShownMenu ui;
        ui.menu->setNarrowMode();
        QCOMPARE(label(*ui.menu, "lb_myPlayList")->text(), QString("My"));
        QCOMPARE(label(*ui.menu, "lb_friendPlayList")->text(), QString("friend"));
        for (MenuItem *item : ui.menu->getMenuItems())
            QVERIFY(!item->findChild<QLabel *>("lb_menuName")->isVisibleTo(ui.menu));

        // The same menu goes back to the wide form, which shows that narrowing hides the names and
        // shortens the headings without losing anything.
        ui.menu->setWideMode();
        QCOMPARE(label(*ui.menu, "lb_myPlayList")->text(), QString("My Playlist"));
        QCOMPARE(label(*ui.menu, "lb_friendPlayList")->text(), QString("Friend Playlist"));
        for (MenuItem *item : ui.menu->getMenuItems())
            QVERIFY(item->findChild<QLabel *>("lb_menuName")->isVisibleTo(ui.menu));
    }
};

// Each test gets a fresh fake cloud with a logged-in member. The usual path is to serve the
// replies, create the menu, call requestProfilePlayList() and wait until no NetworkHttp child is
// left, since the panels are built when the replies arrive.
class TestSectionLeftPanels : public QObject {
    Q_OBJECT

    // Tab from the focus until p_target has it; false when it never does.
    static bool tabUntil(QWidget *p_target)
    {
        // The limit of 40 presses ends the loop if the focus circles without meeting the target. A
        // target that already has the focus takes no press at all.
        for (int press = 0; press < 40 && QApplication::focusWidget() != p_target; press++) {
            if (!QApplication::focusWidget())
                return false;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Lets queued work run before the focus is read again, so scrolling that follows a
            // focus change is not left behind by the next press.
            QCoreApplication::processEvents();
        }
        // The loop ends on success as well as at the limit, so the focus is checked once more.
        return QApplication::focusWidget() == p_target;
    }
    // Turns the wheel over p_area's rows by one notch down.
    static void wheelDown(QScrollArea *p_area)
    {
        const QPoint at = p_area->viewport()->rect().center();
        // Qt counts wheel angles in eighths of a degree, and a usual notch is 15 degrees, hence
        // 120; the negative sign turns the wheel towards the user, which scrolls down.
        QWheelEvent wheel(at, p_area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(p_area->viewport(), &wheel);
    }

private slots:
    void init()
    {
        QVERIFY(startMemberCloud(m_cloud));
    }
    // Runs after a failed test too, so the login kept in global state does not reach the next one.
    void cleanup()
    {
        m_cloud.reset();
        logOut();
    }

    void memberAndFriendsBuildPanels()
    {
        serveMember(*m_cloud, kName, kToken, QJsonObject{{"no", 12}, {"username", kName}},
                    QJsonArray{QJsonObject{{"no", 31}, {"username", "friend one"}},
                               QJsonObject{{"no", 32}, {"username", "friend two"}}});
        ShownMenu ui;
        RequestIdSpy ids(ui.menu);
        ui.menu->requestProfilePlayList();
        // Taken right after the call, before the event loop has had a chance to finish the
        // requests: one for the member and one for the friends.
        QCOMPARE(ids.capture(), 2);
        QTRY_COMPARE(ids.pending(), 0);
        QCOMPARE(ids.ids().size(), 2);
        // The two requests run side by side, so the ids are looked up without assuming an order.
        QVERIFY(ids.ids().contains(99) && ids.ids().contains(98));

        for (const QString &path : {QString("/user/get"), QString("/user/friend/fetch")}) {
            const FakeHttpServer::Request request = m_cloud->last(FakeCloud::LegacyMod, path);
            QCOMPARE(request.method, QByteArray("POST"));
            QCOMPARE(request.header("Authorization"), "Bearer " + kToken.toUtf8());
            // The name must come out whole after decoding; an unescaped ampersand would have cut
            // it short.
            QCOMPARE(request.form().queryItemValue("username", QUrl::FullyDecoded), kName);
        }

        QCOMPARE(ui.menu->getMyPlayListWidgets().size(), 1);
        QCOMPARE(ui.menu->getMyPlayListWidgets().first()->getType(), int(ProfilePlayListWidget::Own));
        QTRY_COMPARE(ui.menu->getMyPlayListWidgets().first()->getProfileRow()->getNameLabel()->text(), kName);
        QVERIFY(ui.isShown("lb_myPlayList"));
        QVERIFY(ui.isShown("line_myPlayList"));

        QCOMPARE(ui.menu->getFriendPlayListWidgets().size(), 2);
        // The panels keep the order of the reply, so the second one belongs to friend 32.
        QCOMPARE(ui.menu->getFriendPlayListWidgets().at(1)->getOwnerNo(), 32);
        QCOMPARE(ui.menu->getFriendPlayListWidgets().at(1)->getType(), int(ProfilePlayListWidget::Friend));
        QVERIFY(ui.isShown("lb_friendPlayList"));
        QVERIFY(ui.isShown("line_friendPlayList"));

        // A reload builds the panels afresh.
        ui.menu->requestProfilePlayList();
        // The count includes the first load, so 2 means that the reload has reached the server.
        // The wait after it lets the replies be handled.
        QVERIFY(m_cloud->waitFor(FakeCloud::LegacyMod, "/user/friend/fetch", 2));
        QTRY_COMPARE(ui.menu->findChildren<NetworkHttp *>().size(), 0);
        // One own panel and two friends' panels. Searching the children instead of the menu's
        // lists also finds panels that were dropped from a list but left in the widget tree;
        // without the removal there would be 6.
        QCOMPARE(ui.menu->findChildren<ProfilePlayListWidget *>().size(), 3);

        // Logging out empties both and hides their labels.
        logOut();
        ui.menu->requestProfilePlayList();
        // Checked without waiting: when nobody is logged in the call clears the panels before it
        // returns. Panels merely marked with deleteLater() would still be found here.
        QVERIFY(ui.menu->findChildren<ProfilePlayListWidget *>().isEmpty());
        QVERIFY(ui.menu->getMyPlayListWidgets().isEmpty() && ui.menu->getFriendPlayListWidgets().isEmpty());
        for (const char *name : {"lb_myPlayList", "line_myPlayList", "lb_friendPlayList", "line_friendPlayList"})
            QVERIFY2(!ui.isShown(name), name);
    }

    // Tab through the playlist rows, down past the column's lower edge,
    // brings each row into view; once the focus leaves the column, it is
    // back where it stood: the section icons are in view and under the
    // pointer again.
    void tabShowsEachRowAndTheColumnComesBack()
    {
        LongLeftColumn column;
        QVERIFY(column.settle(*m_cloud));

        // The focus starts on the first playlist row with the Tab reason, as if the user had
        // arrived there by keyboard.
        column.ui.menu->getMyPlayListWidgets().first()->getProfileRow()->setFocus(Qt::TabFocusReason);
        bool flagScrolled = false;
        for (int press = 0; press < 40 && QApplication::focusWidget() != column.outside; press++) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key_Tab);
            QCoreApplication::processEvents();
            focused = QApplication::focusWidget();
            QVERIFY(focused);
            // The last press moves the focus to the outside button, which is not part of the
            // scrolled content, so the visibility check does not apply to it.
            if (!column.area->widget()->isAncestorOf(focused))
                continue;
            // The whole widget has to fit in the viewport, not just its top edge, so the rectangle
            // is built in viewport coordinates from its position and full size.
            const QRect place(focused->mapTo(column.area->viewport(), QPoint()), focused->size());
            QVERIFY2(column.area->viewport()->rect().contains(place), qPrintable(focused->objectName()));
            flagScrolled = flagScrolled || column.value() > 0;
        }
        // Without this the test would prove little: if nothing had scrolled on the way, a final
        // scroll value of 0 would say nothing about the column coming back.
        QVERIFY(flagScrolled);
        QCOMPARE(QApplication::focusWidget(), column.outside);
        QCOMPARE(column.value(), 0);
        QCOMPARE(column.iconPlaces(), column.icons);
    }

    // The focus on a friend's row below the edge, another window comes to
    // the front and ours comes back: the column stays on the row all along,
    // and goes back only when the focus moves on in its own window.
    void anotherWindowLeavesTheColumnWhereItIs()
    {
        LongLeftColumn column;
        QVERIFY(column.settle(*m_cloud));
        QWidget *lastRow = column.ui.menu->getFriendPlayListWidgets().last()->getProfileRow();
        column.ui.menu->getMyPlayListWidgets().first()->getProfileRow()->setFocus(Qt::TabFocusReason);
        QVERIFY(tabUntil(lastRow));
        // The place the column scrolled to while following the focus down to the last friend. It
        // has to be above 0, or the comparisons below could not tell staying from going back.
        const int followed = column.value();
        QVERIFY(followed > 0);

        // A window whose field takes the focus as it comes to the front.
        QWidget other;
        other.setWindowTitle("another window");
        auto *field = new QLineEdit(&other);
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        field->setFocus(Qt::OtherFocusReason);
        // The focus has really left the row by now, so the unchanged scroll value shows that a
        // focus change into another window does not count as leaving the column.
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(column.value(), followed);
        other.hide();
        column.ui.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&column.ui.window));
        // When a window becomes active again, Qt gives the focus back to the widget that had it
        // there. This second focus change must not move the column either.
        QCOMPARE(QApplication::focusWidget(), lastRow);
        QCOMPARE(column.value(), followed);

        // From the last row the focus now moves on inside its own window, and this is what takes
        // the column back to the top.
        QVERIFY(tabUntil(column.outside));
        QCOMPARE(column.value(), 0);
        QCOMPARE(column.iconPlaces(), column.icons);
    }

    // The wheel moves the column while a row has the focus: that place is
    // the user's. Tab on to a row in view, then through the rows below and
    // out: the column comes back to the wheel's place, not to its top.
    void aPlaceTheWheelChoseIsKept()
    {
        LongLeftColumn column;
        QVERIFY(column.settle(*m_cloud));
        QWidget *ownRow = column.ui.menu->getMyPlayListWidgets().first()->getProfileRow();
        ownRow->setFocus(Qt::TabFocusReason);
        // Where the column stands with the own row focused, before the wheel is used. It serves as
        // the lower bound that the wheel's place has to exceed.
        const int followed = column.value();
        // Two notches: the next row comes into view below this one.
        wheelDown(column.area);
        wheelDown(column.area);
        const int wheeled = column.value();
        QVERIFY(wheeled > followed);
        QTest::keyClick(ownRow, Qt::Key_Tab);
        // Still inside the column, so the next check is about moving between rows and not about
        // leaving.
        QVERIFY(column.area->widget()->isAncestorOf(QApplication::focusWidget()));
        // That row was in view: nothing moved.
        QCOMPARE(column.value(), wheeled);

        QVERIFY(tabUntil(column.outside));
        // A column that remembered its place from when the first row got the focus would return to
        // the value of followed here. The wheel has to replace that remembered place.
        QCOMPARE(column.value(), wheeled);
    }

    void repliesWithoutPanels_data()
    {
        QTest::addColumn<QJsonObject>("profile");
        QTest::addColumn<QJsonArray>("friends");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("friendLabelAfter");
        // Member number 0 gets no panel even though the reply itself succeeds, and an empty
        // friends list hides the friend label.
        QTest::newRow("member no 0, no friends") << QJsonObject{{"no", 0}, {"username", kName}} << QJsonArray()
                                                  << false << false;
        // A failed reply leaves the friend label as it was (shown before).
        QTest::newRow("refused") << QJsonObject{{"no", 5}} << QJsonArray() << true << true;
    }
    void repliesWithoutPanels()
    {
        QFETCH(QJsonObject, profile);
        QFETCH(QJsonArray, friends);
        QFETCH(bool, refused);
        QFETCH(bool, friendLabelAfter);
        // The first load gives one own and one friend's panel and shows the friend label, so the
        // second load has something to remove.
        serveMember(*m_cloud, kName, kToken, QJsonObject{{"no", 5}}, QJsonArray{QJsonObject{{"no", 31}}});
        ShownMenu ui;
        ui.menu->requestProfilePlayList();
        QTRY_COMPARE(ui.menu->getFriendPlayListWidgets().size(), 1);
        QTRY_COMPARE(ui.menu->getMyPlayListWidgets().size(), 1);
        QTRY_COMPARE(ui.menu->findChildren<NetworkHttp *>().size(), 0);

        // For the refused case the cloud now expects a different token, while the member still
        // sends the old one, so both requests fail.
        serveMember(*m_cloud, kName, refused ? "another token" : kToken, profile, friends);
        ui.menu->requestProfilePlayList();
        QVERIFY(m_cloud->waitFor(FakeCloud::LegacyMod, "/user/friend/fetch", 2));
        QTRY_COMPARE(ui.menu->findChildren<NetworkHttp *>().size(), 0);

        // The old panels are gone whether the reload succeeded or failed; the two cases differ in
        // the friend label alone.
        QVERIFY(ui.menu->getMyPlayListWidgets().isEmpty());
        QVERIFY(ui.menu->getFriendPlayListWidgets().isEmpty());
        QCOMPARE(ui.isShown("lb_friendPlayList"), friendLabelAfter);
        QCOMPARE(ui.isShown("line_friendPlayList"), friendLabelAfter);
    }

    // Replies to a reload made before a logout never bring the panels back.
    void staleRepliesAreDropped()
    {
        serveMember(*m_cloud, kName, kToken, QJsonObject{{"no", 12}}, QJsonArray{QJsonObject{{"no", 31}}}, 200);
        ShownMenu ui;
        ui.menu->requestProfilePlayList();
        // The requests must have reached the server before the logout; otherwise there might be no
        // reply on its way that could arrive too late.
        QVERIFY(m_cloud->waitFor(FakeCloud::LegacyMod, "/user/friend/fetch"));
        logOut();
        ui.menu->requestProfilePlayList();
        // Waits until the old requests are finished, so the checks below look at the state after a
        // late reply could have done its work.
        QTRY_COMPARE(ui.menu->findChildren<NetworkHttp *>().size(), 0);
        QVERIFY(ui.menu->findChildren<ProfilePlayListWidget *>().isEmpty());
        QVERIFY(!ui.isShown("lb_myPlayList"));
    }

    void playlistClickReachesTheMenu()
    {
        serveMember(*m_cloud, kName, kToken, QJsonObject{{"no", 12}}, QJsonArray());
        // The numbers count up from 70, so the second row is playlist 71, the one expected in the
        // signal below.
        serveMyPlaylists(*m_cloud, kToken, makePlaylists(2, "youtube", 70));
        ShownMenu ui;
        QSignalSpy detail(ui.menu, &SectionLeft::signal_goPagePlayListDetail);
        ui.menu->requestProfilePlayList();
        QTRY_COMPARE(ui.menu->getMyPlayListWidgets().size(), 1);
        ProfilePlayListWidget *panel = ui.menu->getMyPlayListWidgets().first();
        // The playlists are not loaded with the panel; opening it by a click on the profile row is
        // what requests them.
        QTest::mouseClick(panel->getProfileRow(), Qt::LeftButton);
        QTRY_COMPARE(panel->getRows().size(), 2);
        panel->getRows().at(1)->click();
        QCOMPARE(detail.count(), 1);
        // Code 6 is the Lirk Tube entry: a youtube playlist opens under that section. The menu
        // passes the panel's request on as its own signal.
        QCOMPARE(detail.first().at(0).toJsonObject(),
                 (QJsonObject{{"mainMenuCode", 6}, {"pageCode", "playListInfo"}, {"playList_info", QJsonObject{{"no", 71}}}}));
    }

    // Narrowing reaches the panels too.
    void narrowFormHidesPanelTexts()
    {
        serveMember(*m_cloud, kName, kToken, QJsonObject{{"no", 12}}, QJsonArray{QJsonObject{{"no", 31}}});
        serveMyPlaylists(*m_cloud, kToken, makePlaylists(3));
        ShownMenu ui;
        ui.menu->requestProfilePlayList();
        QTRY_COMPARE(ui.menu->getFriendPlayListWidgets().size(), 1);
        QTRY_COMPARE(ui.menu->getMyPlayListWidgets().size(), 1);
        ProfilePlayListWidget *own = ui.menu->getMyPlayListWidgets().first();
        own->getProfileRow()->click();
        QTRY_COMPARE(own->getRows().size(), 3);
        // A row put into a shown layout is shown by a queued call.
        QTRY_VERIFY(own->getRows().first()->isVisibleTo(ui.menu));

        ui.menu->setNarrowMode();
        QVERIFY(!own->getProfileRow()->getNameLabel()->isVisibleTo(ui.menu));
        QVERIFY(!own->getRows().first()->getTitleLabel()->isVisibleTo(ui.menu));
        QVERIFY(!ui.menu->getFriendPlayListWidgets().first()->getProfileRow()->getNameLabel()->isVisibleTo(ui.menu));
        ui.menu->setWideMode();
        QVERIFY(own->getProfileRow()->getNameLabel()->isVisibleTo(ui.menu));
        QVERIFY(own->getRows().first()->getTitleLabel()->isVisibleTo(ui.menu));
    }

private:
    // Created in init() and destroyed in cleanup(). The menus are locals of the test functions, so
    // they are gone before the cloud they talk to.
    QScopedPointer<FakeCloud> m_cloud;
};

// Tests the playlist panel and its profile row on their own, without the menu around them. A click
// on the profile row opens the panel and loads the first page, the more button appends the next
// one, and another click closes the panel and drops the rows.
class TestProfilePlayListWidget : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(startMemberCloud(m_cloud));
        // Sets the wide form again before each test, because textsFollowWindowWidth changes the
        // global width.
        global.windowGeometry = {1300, 900, 0, 0};
    }
    void cleanup()
    {
        m_cloud.reset();
        logOut();
    }

    void ownPanelPagesByTen()
    {
        // With ten rows to a page, 25 playlists make pages of 10, 10 and 5, so the last one is
        // only partly filled.
        serveMyPlaylists(*m_cloud, kToken, makePlaylists(25));
        QWidget window;
        auto *panel = new ProfilePlayListWidget(ProfilePlayListWidget::Own, &window);
        panel->setDataProfile(QJsonObject{{"no", 12}, {"username", kName}});
        window.show();
        RequestIdSpy ids(panel);

        QTest::mouseClick(panel->getProfileRow(), Qt::LeftButton);
        QTRY_COMPARE(panel->getRows().size(), 10);
        QVERIFY(panel->getMoreButton()->isVisible());
        const FakeHttpServer::Request first = m_cloud->last(FakeCloud::LegacyV3, "/playlist/all/mod/");
        // Pages count from 0.
        QCOMPARE(first.rawQuery, QString("page=0&size=10"));
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.header("Authorization"), "Bearer " + kToken.toUtf8());
        // The whole object is compared, so an extra key in the body fails as well as a missing
        // one.
        QCOMPARE(first.json(),
                 (QJsonObject{{"local_ip", "127.0.0.1"}, {"mac_address", "00:11:22:33:44:55"}}));

        panel->getMoreButton()->click();
        QTRY_COMPARE(panel->getRows().size(), 20);
        QVERIFY(panel->getMoreButton()->isVisible());
        panel->getMoreButton()->click();
        QTRY_COMPARE(panel->getRows().size(), 25);
        // 20 and 5 rows reach the total of 25, so there is nothing more to ask for and the button
        // goes away.
        QVERIFY(!panel->getMoreButton()->isVisible());
        QCOMPARE(panel->getTotalCount(), 25);

        ids.capture();
        QTRY_COMPARE(ids.pending(), 0);
        QList<int> pages;
        for (const FakeHttpServer::Request &request : m_cloud->requests(FakeCloud::LegacyV3, "/playlist/all/mod/"))
            pages << pageOf(request);
        QCOMPARE(pages, (QList<int>{0, 1, 2}));
        QCOMPARE(panel->getRows().last()->getTitle(), QString("List 25"));

        // Closing drops the rows; reopening starts at page 0 again.
        panel->getProfileRow()->click();
        QVERIFY(panel->getRows().isEmpty());
        QVERIFY(panel->findChildren<PlayListRowBtn *>().isEmpty());
        QVERIFY(!panel->getMoreButton()->isVisible());
        // Still the three requests from before: closing the panel does not contact the cloud.
        QCOMPARE(m_cloud->requests(FakeCloud::LegacyV3, "/playlist/all/mod/").size(), 3);
        panel->getProfileRow()->click();
        // Ten rows and not 25: reopening does not restore the pages that were loaded earlier.
        QTRY_COMPARE(panel->getRows().size(), 10);
        QCOMPARE(pageOf(m_cloud->last(FakeCloud::LegacyV3, "/playlist/all/mod/")), 0);
        QCOMPARE(panel->getRows().first()->getTitle(), QString("List 1"));
    }

    void friendPanelAsksByOwnerNo()
    {
        // The owner's number 31 is part of the request path, so the list is served under the same
        // number that setDataProfile() gives the panel.
        serveFriendPlaylists(*m_cloud, kToken, 31, makePlaylists(12, "music", 100));
        QWidget window;
        auto *panel = new ProfilePlayListWidget(ProfilePlayListWidget::Friend, &window);
        panel->setDataProfile(QJsonObject{{"no", 31}, {"username", "friend one"}});
        window.show();
        RequestIdSpy ids(panel);
        panel->getProfileRow()->click();
        ids.capture();
        QTRY_COMPARE(panel->getRows().size(), 10);
        panel->getMoreButton()->click();
        ids.capture();
        QTRY_COMPARE(panel->getRows().size(), 12);
        // The first page goes out under id 77 and the following one under 43; capture() is called
        // after each click to catch both.
        QCOMPARE(ids.ids(), (QList<int>{77, 43}));
        QCOMPARE(m_cloud->last(FakeCloud::LegacyV3, "/playlist/friend/mod/31").rawQuery, QString("page=1&size=10"));
    }

    void totalCountMustBeText()
    {
        // Here the total is a JSON number, while the other replies send it as text such as "25".
        // The rows still load, but the total reads as 0, and so no more button appears although
        // the page is full.
        m_cloud->route(FakeCloud::LegacyV3, "/playlist/all/mod/",
                      FakeHttpServer::Reply::json(QJsonObject{{"totalcount", 25}, {"playlists", makePlaylists(10)}}));
        ProfilePlayListWidget panel(ProfilePlayListWidget::Own);
        panel.show();
        panel.getProfileRow()->click();
        QTRY_COMPARE(panel.getRows().size(), 10);
        QCOMPARE(panel.getTotalCount(), 0);
        QVERIFY(!panel.getMoreButton()->isVisible());
    }

    // A page that failed is asked for again by the next "more"; a second
    // click while a page is on its way sends nothing.
    void failedPageCanBeAskedAgain()
    {
        const QJsonArray playlists = makePlaylists(25);
        int refuseCalls = 1;
        m_cloud->route(FakeCloud::LegacyV3, "/playlist/all/mod/", [&](const FakeHttpServer::Request &p_request) {
            // The counter is touched for page 1 alone, since the left side is tested first. The
            // first request for page 1 sees 1 and is refused, the second sees 0 and is served;
            // page 0 uses nothing up.
            if (pageOf(p_request) == 1 && refuseCalls-- > 0)
                return FakeHttpServer::Reply::withStatus(500);
            QJsonArray slice;
            // Cuts out one page and stops at the end of the list: page 1 gives the indexes 10 to
            // 19, page 2 would give 20 to 24.
            for (int i = pageOf(p_request) * 10; i < qMin(25, pageOf(p_request) * 10 + 10); i++)
                slice.append(playlists.at(i));
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{{"totalcount", "25"}, {"playlists", slice}});
            // The delay keeps the page on its way while the second of the two quick clicks below
            // arrives.
            reply.delayMs = 100;
            return reply;
        });
        ProfilePlayListWidget panel(ProfilePlayListWidget::Own);
        panel.show();
        panel.getProfileRow()->click();
        QTRY_COMPARE(panel.getRows().size(), 10);

        panel.getMoreButton()->click();
        QTRY_COMPARE(panel.findChildren<NetworkHttp *>().size(), 0);
        // The failed page adds no rows and leaves the button in place, which is what makes another
        // attempt possible.
        QCOMPARE(panel.getRows().size(), 10);
        QVERIFY(panel.getMoreButton()->isVisible());

        panel.getMoreButton()->click();
        panel.getMoreButton()->click();
        QTRY_COMPARE(panel.getRows().size(), 20);
        QTRY_COMPARE(panel.findChildren<NetworkHttp *>().size(), 0);
        QList<int> pages;
        for (const FakeHttpServer::Request &request : m_cloud->requests(FakeCloud::LegacyV3, "/playlist/all/mod/"))
            pages << pageOf(request);
        // The first page, the refused request and its repetition. A page counter advanced before
        // the reply would show 2 at the end, and an unblocked second click would add a fourth
        // entry.
        QCOMPARE(pages, (QList<int>{0, 1, 1}));
        // The first row after the ten loaded ones is the eleventh list, so the failure left no
        // gap.
        QCOMPARE(panel.getRows().at(10)->getTitle(), QString("List 11"));
    }

    // A page that arrives after the panel was closed is not shown.
    void replyAfterClosingIsDropped()
    {
        FakeHttpServer::Reply reply =
            FakeHttpServer::Reply::json(QJsonObject{{"totalcount", "3"}, {"playlists", makePlaylists(3)}});
        // Leaves time to close the panel between the arrival of the request and the reply.
        reply.delayMs = 200;
        m_cloud->route(FakeCloud::LegacyV3, "/playlist/all/mod/", reply);
        ProfilePlayListWidget panel(ProfilePlayListWidget::Own);
        panel.show();
        panel.getProfileRow()->click();
        // Closing earlier could come before the request was sent, and then no late reply would be
        // tested.
        QVERIFY(m_cloud->waitFor(FakeCloud::LegacyV3, "/playlist/all/mod/"));
        panel.getProfileRow()->click();
        QTRY_COMPARE(panel.findChildren<NetworkHttp *>().size(), 0);
        QVERIFY(panel.getRows().isEmpty());
        QVERIFY(!panel.getProfileRow()->isOpened());
    }

    void rowClickAsksForDetail_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("playlistType");
        QTest::addColumn<QJsonObject>("expected");
        // A music playlist puts its number at the top level, says whether it is the member's own
        // and leaves playList_info empty. A youtube playlist carries the number inside
        // playList_info instead. The other three types pass neither a number nor a menu code.
        const QJsonObject empty;
        QTest::newRow("own music") << 0 << "music"
                                   << QJsonObject{{"playListNo", 1}, {"flagPlayListMy", true}, {"mainMenuCode", 1},
                                                  {"pageCode", "playListInfo"}, {"playList_info", empty}};
        QTest::newRow("friend music") << 1 << "music"
                                      << QJsonObject{{"playListNo", 1}, {"flagPlayListMy", false}, {"mainMenuCode", 1},
                                                     {"pageCode", "playListInfo"}, {"playList_info", empty}};
        QTest::newRow("youtube") << 0 << "youtube"
                                 << QJsonObject{{"mainMenuCode", 6}, {"pageCode", "playListInfo"},
                                                {"playList_info", QJsonObject{{"no", 1}}}};
        for (const char *type : {"video", "bugs", "pod"})
            QTest::newRow(type) << 0 << type << QJsonObject{{"pageCode", "playListInfo"}, {"playList_info", empty}};
    }
    void rowClickAsksForDetail()
    {
        QFETCH(int, panelType);
        QFETCH(QString, playlistType);
        QFETCH(QJsonObject, expected);
        serveMyPlaylists(*m_cloud, kToken, makePlaylists(1, playlistType));
        // Both routes are served so that one test body fits either panel type. The panel is given
        // no profile, so a friend's panel asks for owner number 0.
        serveFriendPlaylists(*m_cloud, kToken, 0, makePlaylists(1, playlistType));
        ProfilePlayListWidget panel(panelType);
        panel.show();
        QSignalSpy detail(&panel, &ProfilePlayListWidget::signal_clickedPlayListTitle);
        panel.getProfileRow()->click();
        QTRY_COMPARE(panel.getRows().size(), 1);
        QTest::mouseClick(panel.getRows().first(), Qt::LeftButton);
        QCOMPARE(detail.count(), 1);
        QCOMPARE(detail.first().at(0).toJsonObject(), expected);
    }

    // The two widths lie on either side of the limit: texts need more than 1200, and exactly 1200
    // is already narrow.
    void textsFollowWindowWidth_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1201") << 1201 << true;
        QTest::newRow("1200") << 1200 << false;
    }
    void textsFollowWindowWidth()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, shown);
        // Stored before the panel is built, so the panel, its profile row and the playlist rows
        // added later all see the same width.
        global.windowGeometry.width = windowWidth;
        serveMyPlaylists(*m_cloud, kToken, makePlaylists(2));
        ProfilePlayListWidget panel(ProfilePlayListWidget::Own);
        panel.setDataProfile(QJsonObject{{"username", kName}});
        panel.show();
        ProfileRowBtn *row = panel.getProfileRow();
        QPushButton *open = row->findChild<QPushButton *>("btn_open");
        QPushButton *close = row->findChild<QPushButton *>("btn_close");
        QCOMPARE(row->getNameLabel()->isVisible(), shown);
        QCOMPARE(open->isVisible(), shown);

        row->click();
        QTRY_COMPARE(panel.getRows().size(), 2);
        // Opening the panel must not bring back texts that the narrow form hides; of the two
        // arrows, the closing one takes over from the opening one, and in the wide form alone.
        QCOMPARE(row->getNameLabel()->isVisible(), shown);
        QCOMPARE(close->isVisible(), shown);
        QVERIFY(!open->isVisible());
        // A row added to a shown panel is shown from the event loop a little
        // later: the title is read once its row shows.
        QTRY_VERIFY(panel.getRows().first()->isVisible());
        QCOMPARE(panel.getRows().first()->getTitleLabel()->isVisible(), shown);

        // A click on the arrow acts like one on the row: it closes.
        QTest::mouseClick(shown ? close : static_cast<QWidget *>(row), Qt::LeftButton);
        QVERIFY(!row->isOpened());
        QCOMPARE(open->isVisible(), shown);
        QVERIFY(!close->isVisible());
    }

    void avatar_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("replaced");
        // The picture is neither square nor of the avatar's size, so it has to be fitted to reach
        // the 30 by 30 pixels checked below.
        QTest::newRow("picture") << FakePng::filled(QSize(64, 48), Qt::red) << true;
        // The reply succeeds and is labelled as a PNG, but its bytes cannot be decoded, so the
        // failure shows up in decoding and not in the download.
        QTest::newRow("not a picture") << QByteArray("<html>") << false;
    }
    void avatar()
    {
        QFETCH(QByteArray, picture);
        QFETCH(bool, replaced);
        m_cloud->server().route("/profile.png", FakeHttpServer::Reply::bytes(picture, "image/png"));
        ProfileRowBtn row;
        // Taken before setData(), while the label still holds the built-in picture, as the
        // reference for both cases.
        const QImage fallback = row.getAvatarLabel()->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!fallback.isNull());
        row.setData(QJsonObject{{"username", kName}, {"main_profileimg", m_cloud->server().baseUrl() + "/profile.png"}});
        // Tells that the request has arrived, not that the picture is in place; the label changes
        // later, hence the polling below.
        QVERIFY(m_cloud->server().waitFor("/profile.png"));
        if (replaced) {
            QTRY_VERIFY(row.getAvatarLabel()->pixmap(Qt::ReturnByValue).toImage() != fallback);
            const QImage avatar = row.getAvatarLabel()->pixmap(Qt::ReturnByValue).toImage();
            QCOMPARE(avatar.size(), QSize(30, 30));
            QCOMPARE(qAlpha(avatar.pixel(0, 0)), 0); // round: the corner stays clear
            QCOMPARE(QColor(avatar.pixel(15, 15)), QColor(Qt::red));
        } else {
            // A rejected picture leaves nothing to wait for, so the reply is given a fixed time to
            // be handled before the label is compared.
            QTest::qWait(100);
            QCOMPARE(row.getAvatarLabel()->pixmap(Qt::ReturnByValue).toImage(), fallback);
        }
    }

    // A name longer than the menu column ends in "…" and leaves the arrow
    // in the row; a short one is shown whole.
    void longNameIsElided()
    {
        QWidget column;
        auto *layout = new QVBoxLayout(&column);
        layout->setContentsMargins(0, 0, 0, 0);
        // Created without a parent; adding it to the layout makes it a child of the column, which
        // then deletes it.
        auto *row = new ProfileRowBtn();
        layout->addWidget(row);
        column.resize(240, 60);
        const QString longName = "A friend whose name is far too long for the menu";
        row->setData(QJsonObject{{"username", longName}});
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QTRY_VERIFY(row->getNameLabel()->text().endsWith(QChar(0x2026)));
        // The ellipsis is a single character, so dropping the last one leaves the visible part,
        // which has to be an unchanged beginning of the full name.
        QVERIFY(longName.startsWith(row->getNameLabel()->text().chopped(1)));
        auto *arrow = row->findChild<QPushButton *>("btn_open");
        QVERIFY(row->rect().contains(arrow->geometry()));

        row->setData(QJsonObject{{"username", kName}});
        // Read without waiting: a new name must replace the shortened one within setData() itself.
        QCOMPARE(row->getNameLabel()->text(), kName);
        // Wider again, the whole long name comes back where it fits.
        row->setData(QJsonObject{{"username", longName}});
        // The name was set while the column was narrow, so it can return in full only if the row
        // keeps the whole name and shortens it afresh for the new width, rather than working from
        // the shortened text.
        column.resize(1200, 60);
        QTRY_COMPARE(row->getNameLabel()->text(), longName);
    }

private:
    QScopedPointer<FakeCloud> m_cloud;
};

// The classes above carry Q_OBJECT inside a .cpp file, so the moc output has to be included after
// their definitions; without it their meta-object code would be missing at link time.
LIRK_TEST(TestSectionLeftMenu)
LIRK_TEST(TestSectionLeftPanels)
LIRK_TEST(TestProfilePlayListWidget)

#include "tst_sectionleft.moc"
