// A styled button focused from the keyboard shows it by a ring in the
// application's gold just inside its own shape, and by nothing else: no box
// behind the label (the style's focus box, once the window has seen a
// keyboard focus change), the label as it was. Focused by the mouse, by the
// window's first activation or by a menu closing it looks as unfocused; a
// button of the platform's look keeps its own frame. Tooltips are readable.
#include "tabwalk.h"
#include "testkit.h"
#include "testregistry.h"

#include "radio/dialogeditradio.h"
#include "service/accountrow.h"
#include "setting/leftmenubar.h"
#include "widget/focusringstyle.h"
#include "widget/keyboardfocusmark.h"
#include "widget/topmenusubitem.h"
#include "widget/uiutil.h"

#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QRgb kGold = qRgb(0xB1, 0x86, 0x58);

QImage buttonImage(QWidget &p_window, QPushButton *p_button)
{
    QCoreApplication::processEvents();
    return p_window.grab(QRect(p_button->mapTo(&p_window, QPoint()), p_button->size())).toImage();
}

// Where the button's text is drawn (centred by these buttons' styles).
QRect labelArea(const QPushButton *p_button)
{
    const QRect text = p_button->fontMetrics().boundingRect(p_button->rect(), Qt::AlignCenter, p_button->text());
    return text & p_button->rect().adjusted(3, 3, -3, -3);
}

// The pixels p_marked changes from p_plain.
QVector<QPoint> changedPixels(const QImage &p_plain, const QImage &p_marked)
{
    QVector<QPoint> changed;
    for (int y = 0; y < p_plain.height(); y++)
        for (int x = 0; x < p_plain.width(); x++)
            if (p_plain.pixel(x, y) != p_marked.pixel(x, y))
                changed << QPoint(x, y);
    return changed;
}

// Within p_depth pixels of the edge of the shape p_button's sheet gives it.
bool nearEdge(const QPoint &p_point, const QWidget *p_button, int p_depth)
{
    const qreal radius = qMax<qreal>(0, FocusRingStyle::shapeRadius(p_button) - p_depth);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(p_button->rect()).adjusted(p_depth, p_depth, -p_depth, -p_depth), radius, radius);
    return !inner.contains(QPointF(p_point) + QPointF(0.5, 0.5));
}

// The window gives its first button the focus as it becomes active, not
// the keyboard: the Tab key is pressed until it gets there.
bool focusByTab(QPushButton *p_button)
{
    p_button->clearFocus();
    return TabWalk::tabTo(p_button);
}

// The contrast ratio of two colours, as readers of text judge it.
qreal contrast(const QColor &p_one, const QColor &p_other)
{
    const auto luminance = [](const QColor &p_colour) {
        const auto channel = [](qreal p_value) {
            return p_value <= 0.03928 ? p_value / 12.92 : qPow((p_value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(p_colour.redF()) + 0.7152 * channel(p_colour.greenF())
               + 0.0722 * channel(p_colour.blueF());
    };
    const qreal one = luminance(p_one) + 0.05;
    const qreal other = luminance(p_other) + 0.05;
    return qMax(one, other) / qMin(one, other);
}

} // namespace

class TestFocusBox : public QObject {
    Q_OBJECT
private slots:
    void init() { UiUtil::applyApplicationStyle(qApp); }
    void cleanup() { TestKit::clearApplicationStyle(); }

    void keyboardFocusMarksTheEdgeAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRgb>("mark");
        QTest::newRow("account row's outlined Log out") << "account" << kGold;
        QTest::newRow("selected friends tab") << "tab" << kGold;
        QTest::newRow("a service's gold Log in") << "login" << qRgb(255, 255, 255);
        QTest::newRow("a menu row, gold only under the mouse") << "menu" << kGold;
    }
    void keyboardFocusMarksTheEdgeAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QRgb, mark);
        QWidget window;
        window.setStyleSheet("background-color:#212121;");
        window.resize(900, 200);
        if (kind == "account") {
            new tidal::AccountRow(&window);
        } else if (kind == "login") {
            // The look of the services' Log in button, as their login pages make it.
            auto *login = new QPushButton("Log in", &window);
            login->setFixedHeight(40);
            login->setStyleSheet("font-size:18px; color:#FFFFFF; background-color:#B18658; border-radius:20px; "
                                 "padding-left:44px; padding-right:44px;");
            FocusRingStyle::setShapeRadius(login, 20);
            login->move(300, 40);
        } else if (kind == "menu") {
            // The look of the Setting section's menu rows.
            auto *row = new QPushButton("Manage your friends", &window);
            row->setFixedSize(260, 60);
            row->setStyleSheet("QPushButton { color:#919191;background-color:transparent;font-size:18px;border:0px;"
                               "text-align:left;padding-left:34px; } "
                               "QPushButton:hover { color:#FFFFFF;background-color:#B18658; }");
            row->move(40, 40);
        } else {
            auto *tab = new TopMenuSubItem(QJsonObject{{"code", "friend"}, {"name", "Friend List"}}, 2, &window);
            tab->setSelected(true);
            tab->move(40, 40);
            tab->adjustSize();
        }
        window.findChild<QWidget *>()->resize(880, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *button = window.findChild<QPushButton *>();
        QVERIFY(button);
        const QImage unfocused = buttonImage(window, button);
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QVERIFY(focusByTab(button));
        const QImage marked = buttonImage(window, button);
        QVERIFY(marked != unfocused);
        const QVector<QPoint> changed = changedPixels(unfocused, marked);
        QVERIFY(!changed.isEmpty());
        for (const QPoint &point : changed)
            QVERIFY2(nearEdge(point, button, 3), qPrintable(QString("changed at %1,%2").arg(point.x()).arg(point.y())));
        QVERIFY(!labelArea(button).isEmpty());
        QCOMPARE(marked.copy(labelArea(button)), unfocused.copy(labelArea(button)));
        // The ring runs along the top edge's middle, two pixels deep.
        const int middle = button->width() / 2;
        QCOMPARE(marked.pixel(middle, 1) | 0xFF000000u, mark);
        QCOMPARE(marked.pixel(middle, 2), unfocused.pixel(middle, 2));

        // A click takes it away, the button keeping the focus.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, labelArea(button).center());
        QVERIFY(button->hasFocus());
        QCOMPARE(buttonImage(window, button), unfocused);
        // Focused by a click alone: no mark either.
        button->clearFocus();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, labelArea(button).center());
        QVERIFY(button->hasFocus());
        QCOMPARE(buttonImage(window, button), unfocused);
        // Tab to it again, then Tab away: the mark goes with the focus.
        button->clearFocus();
        QVERIFY(focusByTab(button));
        QVERIFY(buttonImage(window, button) != unfocused);
        button->clearFocus();
        QCOMPARE(buttonImage(window, button), unfocused);
    }

    // The Setting section's menu rows turn gold under the mouse: the ring
    // turns white there, and gold again once the mouse leaves.
    void menuRowRingFollowsTheGroundUnderTheMouse()
    {
        QWidget window;
        window.setStyleSheet("background-color:#212121;");
        window.resize(600, 900);
        auto *menu = new LeftMenuBar(&window);
        menu->setGeometry(0, 0, 260, 900);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The second row is not the chosen one: transparent at rest.
        QPushButton *row = menu->findChildren<QPushButton *>().at(1);
        const QPoint away(window.width() - 1, window.height() - 1);
        const auto leave = qScopeGuard([&window, away] { QTest::mouseMove(&window, away); });
        QTest::mouseMove(&window, away);
        QVERIFY(focusByTab(row));
        const int middle = row->width() / 2;
        QCOMPARE(buttonImage(window, row).pixel(middle, 1) | 0xFF000000u, kGold);
        QTest::mouseMove(row, labelArea(row).center());
        QTRY_VERIFY(row->underMouse());
        QVERIFY(KeyboardFocusMark::isMarked(row));
        QCOMPARE(buttonImage(window, row).pixel(middle, 1) | 0xFF000000u, qRgb(255, 255, 255));
        QTest::mouseMove(&window, away);
        QTRY_VERIFY(!row->underMouse());
        QCOMPARE(buttonImage(window, row).pixel(middle, 1) | 0xFF000000u, kGold);
    }

    // The pill's own grey outline is where the ring goes: nothing is drawn
    // outside its rounded ends, so no square box stands round it.
    void cancelPillGetsNoBox()
    {
        Dialog::DialogEditRadio dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QPushButton *cancel = nullptr;
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == QCoreApplication::translate("Dialog::DialogEditRadio", "Cancel"))
                cancel = button;
        QVERIFY(cancel);
        const QImage unfocused = buttonImage(dialog, cancel);
        QVERIFY(focusByTab(cancel));
        const QImage marked = buttonImage(dialog, cancel);
        // Corners of the button's box lie outside its pill.
        for (const QPoint &corner : {QPoint(1, 1), QPoint(marked.width() - 2, 1), QPoint(1, marked.height() - 2),
                                     QPoint(marked.width() - 2, marked.height() - 2)})
            QCOMPARE(marked.pixel(corner), unfocused.pixel(corner));
        QCOMPARE(marked.pixel(marked.width() / 2, 0) | 0xFF000000u, kGold);
        QCOMPARE(marked.pixel(marked.width() / 2, 2), unfocused.pixel(marked.width() / 2, 2));
    }

    // A title row's side button ("View All") has no border and no padding
    // of its own: the ring keeps clear of its letters, also where they are
    // wider than the style's least button width (a larger font, a longer
    // translation).
    void titleRowButtonKeepsTheRingOffItsLabel()
    {
        QWidget window;
        window.setStyleSheet("background-color:#212121;");
        auto *box = new QVBoxLayout(&window);
        auto *viewAll = new QPushButton("View All");
        viewAll->setStyleSheet("QPushButton { background-color:transparent;font-size:36px;color:#CCCCCC; }"
                               " QPushButton:hover { color:#B18658; }");
        box->addWidget(UiUtil::createTitleRow(new QLabel("Recently played album"), viewAll, QMargins(0, 20, 28, 10)));
        window.resize(800, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QImage unfocused = buttonImage(window, viewAll);
        QVERIFY(focusByTab(viewAll));
        const QImage marked = buttonImage(window, viewAll);
        const QVector<QPoint> changed = changedPixels(unfocused, marked);
        QVERIFY(!changed.isEmpty());
        const QRect letters = viewAll->fontMetrics()
                                  .boundingRect(viewAll->rect(), Qt::AlignCenter, viewAll->text())
                                  .adjusted(-6, 0, 6, 0);
        // Across the middle of the label the ring's sides stand clear of it,
        // with a gap a reader sees.
        int sides = 0;
        for (const QPoint &point : changed) {
            if (point.y() != marked.height() / 2)
                continue;
            ++sides;
            QVERIFY2(point.x() < letters.left() || point.x() > letters.right(),
                     qPrintable(QString("ring at %1 on the label's %2 to %3")
                                    .arg(point.x()).arg(letters.left()).arg(letters.right())));
        }
        QVERIFY(sides > 0);
    }

    // A focus no key moved shows no mark: the window's first, the one a
    // menu gives back as it closes, and the one a hidden button passes on
    // (a tile's menu button, its menu closed by Escape, going with the
    // mouse).
    void mouseAndEscapeLeaveNoMark()
    {
        QWidget window;
        window.setStyleSheet("background-color:#212121;");
        window.resize(400, 120);
        auto *home = new QPushButton("Home", &window);
        home->setStyleSheet("color:#FFFFFF;border:none;background:transparent;");
        home->setGeometry(20, 20, 120, 40);
        auto *more = new QPushButton("More", &window);
        more->setStyleSheet("color:#FFFFFF;border:1px solid #777777;border-radius:8px;");
        more->setGeometry(200, 20, 120, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(home->hasFocus());
        const QImage first = buttonImage(window, home);
        home->clearFocus();
        const QImage plain = buttonImage(window, home);
        QCOMPARE(first, plain);

        QTest::mouseClick(more, Qt::LeftButton);
        QVERIFY(more->hasFocus());
        QMenu menu;
        menu.addAction("Play");
        QTimer::singleShot(0, &menu, [&menu] {
            QTRY_VERIFY(menu.isVisible());
            QTest::keyClick(&menu, Qt::Key_Escape);
        });
        menu.exec(more->mapToGlobal(QPoint(0, 40)));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(more->hasFocus());
        more->hide();
        QTRY_VERIFY(home->hasFocus());
        QCOMPARE(buttonImage(window, home), plain);
    }

    // Any control the keyboard focuses gets the property; a styled slider
    // shows the ring round it and loses it with the focus.
    void sliderTakesTheMarkToo()
    {
        QWidget window;
        window.setStyleSheet("background-color:#212121;");
        window.resize(400, 120);
        auto *first = new QPushButton("First", &window);
        first->setStyleSheet("color:#FFFFFF;border:1px solid #777777;border-radius:8px;");
        first->setGeometry(10, 10, 100, 30);
        auto *slider = new QSlider(Qt::Horizontal, &window);
        slider->setStyleSheet("QSlider::groove:horizontal { background:#333333;height:4px; } "
                              "QSlider::handle:horizontal { background:#FFFFFF;width:16px;margin:-6px 0;"
                              "border-radius:8px; }");
        slider->setGeometry(10, 60, 300, 30);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QImage unfocused = window.grab(slider->geometry()).toImage();
        QVERIFY(TabWalk::tabTo(slider));
        QTRY_VERIFY(window.grab(slider->geometry()).toImage() != unfocused);
        const QImage marked = window.grab(slider->geometry()).toImage();
        QCOMPARE(marked.pixel(marked.width() / 2, 0) | 0xFF000000u, kGold);
        QVERIFY(TabWalk::tabTo(first));
        QTRY_COMPARE(window.grab(slider->geometry()).toImage(), unfocused);
    }

    // The play bar's title takes its white from its own sheet; its tooltip
    // must be readable all the same.
    void tooltipTextStandsOutFromItsGround()
    {
        QWidget window;
        window.resize(400, 100);
        auto *title = new QLabel("A long title", &window);
        title->setStyleSheet("font-size:20px;color:#FFFFFF;");
        title->setGeometry(10, 10, 300, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolTip::showText(title->mapToGlobal(QPoint(5, 5)), "A long title that the bar cut short", title);
        QWidget *tip = nullptr;
        QTRY_VERIFY((tip = [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->inherits("QTipLabel") && widget->isVisible())
                    return widget;
            return static_cast<QWidget *>(nullptr);
        }()));
        const QImage image = tip->grab().toImage();
        QColor ground = image.pixelColor(image.width() / 2, 2);
        qreal best = 0;
        for (int y = 0; y < image.height(); y++)
            for (int x = 0; x < image.width(); x++)
                best = qMax(best, contrast(image.pixelColor(x, y), ground));
        QToolTip::hideText();
        QVERIFY2(best >= 4.5, qPrintable(QString("text at %1:1 against %2").arg(best).arg(ground.name())));
    }

    void platformButtonKeepsItsFrame()
    {
        QWidget window;
        window.resize(300, 100);
        auto *button = new QPushButton("Open", &window);
        button->move(20, 20);
        auto *other = new QPushButton("Other", &window);
        other->move(150, 20);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        QVERIFY(focusByTab(button));
        const QImage withMark = buttonImage(window, button);
        QVERIFY(button->findChildren<QWidget *>().isEmpty());

        delete qApp->findChild<KeyboardFocusMark *>();
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(focusByTab(button));
        QCOMPARE(buttonImage(window, button), withMark);
    }
};

LIRK_TEST(TestFocusBox)
#include "tst_focusbox.moc"
