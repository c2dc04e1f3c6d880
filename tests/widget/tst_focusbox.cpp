// A styled button focused from the keyboard shows it by a ring in the
// application's gold just inside its own shape, and by nothing else: no box
// behind the label (the style's focus box, once the window has seen a
// keyboard focus change), the label as it was. Focused by the mouse it
// looks as unfocused; a button of the platform's look keeps its own frame.
#include "testregistry.h"

#include "service/accountrow.h"
#include "widget/keyboardfocusmark.h"
#include "widget/topmenusubitem.h"
#include "widget/uiutil.h"

#include <QJsonObject>
#include <QPushButton>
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

// The colours of the pixels p_marked changes from p_plain.
QSet<QRgb> changedTo(const QImage &p_plain, const QImage &p_marked)
{
    QSet<QRgb> colours;
    for (int y = 0; y < p_plain.height(); y++)
        for (int x = 0; x < p_plain.width(); x++)
            if (p_plain.pixel(x, y) != p_marked.pixel(x, y))
                colours << (p_marked.pixel(x, y) | 0xFF000000u);
    return colours;
}

// The window gives its first button the focus as it becomes active, not
// the keyboard.
bool focusByTab(QPushButton *p_button)
{
    p_button->clearFocus();
    p_button->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([p_button] { return p_button->hasFocus(); });
}

} // namespace

class TestFocusBox : public QObject {
    Q_OBJECT
private slots:
    void init() { UiUtil::applyApplicationStyle(qApp); }
    void cleanup()
    {
        delete qApp->findChild<KeyboardFocusMark *>();
        qApp->setStyleSheet(QString());
    }

    void keyboardFocusMarksTheEdgeAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRgb>("mark");
        QTest::newRow("account row's outlined Log out") << "account" << kGold;
        QTest::newRow("selected friends tab") << "tab" << kGold;
        QTest::newRow("a service's gold Log in") << "login" << qRgb(255, 255, 255);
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
            login->move(300, 40);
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
        QCOMPARE(changedTo(unfocused, marked), QSet<QRgb>{mark});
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
