// What the keyboard's ring shows follows what Qt paints from a button's
// sheets (its ground: white on gold, gold elsewhere), however the sheet is
// written; dialog fields and the settings' drop-downs show the mark after
// Tab and none after a mouse click.
#include "tabwalk.h"
#include "testkit.h"
#include "testregistry.h"

#include "login/dialoglogin.h"
#include "radio/dialogeditradio.h"
#include "setting/settinglanguage.h"
#include "widget/focusringstyle.h"
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Compares pictures of a control taken before and after the keyboard's focus reaches it. The tests
// build a window, wait until it is active, grab the control without focus, walk to it with Tab and
// read a few fixed pixels of the second picture. The dialog and language tests then click with the
// mouse and compare with the first picture again, so that one has to be taken while the control is
// unfocused.
const QRgb kRingGold = qRgb(0xB1, 0x86, 0x58);

// A button of a class of its own, as the pages' button classes are.
class OwnButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// Grabs the window and cuts out the widget's rectangle, so the ground its parents paint behind it
// is in the picture too. RGB32 makes pixels opaque, which lets them be compared directly with
// qRgb() values.
QImage ringPicture(QWidget *p_widget)
{
    QCoreApplication::processEvents();
    return p_widget->window()
        ->grab(QRect(p_widget->mapTo(p_widget->window(), QPoint()), p_widget->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Each channel may differ by at most 47 from 177, 134, 88. The grey #333333 is 51 in red, 126
// away, so it does not count as gold.
bool nearGold(QRgb p_colour)
{
    return qAbs(qRed(p_colour) - qRed(kRingGold)) < 48 && qAbs(qGreen(p_colour) - qGreen(kRingGold)) < 48
           && qAbs(qBlue(p_colour) - qBlue(kRingGold)) < 48;
}

} // namespace

class TestRingReading : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row as well, and cleanup() after each, so no row
    // inherits the style from the one before.
    void init() { UiUtil::applyApplicationStyle(qApp); }
    void cleanup() { TestKit::clearApplicationStyle(); }

    // The rows hold no expected colour: the test reads the painted ground and derives the ring
    // from it. Most sheets name both grey and gold, so a reader that merely searched the text for
    // gold would go wrong on them.
    void ringFollowsWhatQtPaints_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("a commented-out block")
            << "QPushButton { background:#333333; } /* QPushButton { background:#B18658; } */";
        // A leading dot matches the exact class alone. OwnButton has its own meta-object through
        // Q_OBJECT, so the grey rule is the one that holds.
        QTest::newRow(".Class, which a class of its own is not")
            << "QPushButton { background:#333333; } .QPushButton { background:#B18658; }";
        QTest::newRow("an attribute that does not hold")
            << "QPushButton { background:#333333; } QPushButton[flat=\"true\"] { background:#B18658; }";
        // An object name outranks a type selector whatever their order, so here the ground is gold
        // and the ring must be white.
        QTest::newRow("#name over a later plain selector")
            << "#own { background:#B18658; } QPushButton { background:#333333; }";
        QTest::newRow("a descendant of what it is not in")
            << "QPushButton { background:#333333; } QDialog QPushButton { background:#B18658; }";
        // 177, 134, 88 is #B18658 written in decimal, so this ground is gold too.
        QTest::newRow("an rgb() ground") << "QPushButton { background-color:rgb(177,134,88); }";
    }
    void ringFollowsWhatQtPaints()
    {
        QFETCH(QString, sheet);
        QWidget window;
        window.setStyleSheet("QWidget#window { background-color:#212121; }");
        window.setObjectName("window");
        window.resize(300, 100);
        // Created first, so it comes ahead of the tested button in the tab order.
        auto *first = new QPushButton("First", &window);
        first->setStyleSheet("border:1px solid #777777;color:#FFFFFF;");
        first->setGeometry(10, 10, 80, 40);
        auto *button = new OwnButton("Log in", &window);
        button->setObjectName("own");
        // The added rule sets no background, so the row's sheet alone decides the ground; without
        // a border, pixels near the edge show that ground.
        button->setStyleSheet(sheet + " QPushButton { border:0px; color:#FFFFFF; }");
        button->setGeometry(120, 10, 160, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QImage plain = ringPicture(button);
        QVERIFY(TabWalk::tabTo(button));
        const QImage marked = ringPicture(button);
        // In a 160 by 40 picture the ground is read at (4, 20), left of the centred label, and the
        // ring at (80, 1), on the top edge.
        const QRgb ground = plain.pixel(4, plain.height() / 2);
        const QRgb ring = marked.pixel(marked.width() / 2, 1);
        QVERIFY2(ring == (nearGold(ground) ? qRgb(255, 255, 255) : kRingGold),
                 qPrintable(QString("ring %1 on a painted ground of %2")
                                .arg(QColor(ring).name(), QColor(ground).name())));
    }

    // The field number is a position in the order findChildren() returns, so adding or moving a
    // line edit in either dialog can shift these rows.
    void dialogFieldsShowTheMarkAfterTab_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("field");
        QTest::newRow("login, email") << "login" << 0;
        QTest::newRow("login, password") << "login" << 1;
        QTest::newRow("Add Broadcast Channel, name") << "radio" << 0;
        QTest::newRow("Add Broadcast Channel, address") << "radio" << 1;
    }
    void dialogFieldsShowTheMarkAfterTab()
    {
        QFETCH(QString, dialog);
        QFETCH(int, field);
        std::unique_ptr<QWidget> window;
        if (dialog == "login")
            window.reset(new Dialog::DialogLogin);
        else
            window.reset(new Dialog::DialogEditRadio);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
        // at() needs a valid position, so a dialog with too few fields fails here instead.
        QVERIFY(fields.size() > field);
        QLineEdit *edit = fields.at(field);
        // A dialog may give a field the focus when it opens; the plain picture must not show that.
        edit->clearFocus();
        const QImage plain = ringPicture(edit);
        QVERIFY(TabWalk::tabTo(edit));
        const QImage marked = ringPicture(edit);
        // Rows 0 and 1 must both be gold, so the mark is at least two pixels thick at the top
        // edge.
        QCOMPARE(marked.pixel(marked.width() / 2, 0), kRingGold);
        QCOMPARE(marked.pixel(marked.width() / 2, 1), kRingGold);
        // A click takes the mark away; the caret alone shows the focus.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() / 2, edit->height() / 2));
        // Without this check, a click that lost the focus would also leave the field unmarked and
        // pass.
        QVERIFY(edit->hasFocus());
        const QImage clicked = ringPicture(edit);
        // Compares the same two edge pixels with the unfocused picture, not the whole of it,
        // because the caret may be drawn inside.
        QCOMPARE(clicked.pixel(clicked.width() / 2, 0), plain.pixel(plain.width() / 2, 0));
        QCOMPARE(clicked.pixel(clicked.width() / 2, 1), plain.pixel(plain.width() / 2, 1));
    }

    // The language choice: no platform frame after a mouse pick, the
    // application's ring after Tab.
    void languageChoiceShowsOnlyTheKeyboardsMark()
    {
        QWidget window;
        auto *before = new QPushButton("Before", &window);
        before->setGeometry(0, 0, 80, 30);
        auto *page = new SettingLanguage(&window);
        page->setGeometry(0, 40, 800, 300);
        window.resize(800, 340);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *choice = page->findChild<QComboBox *>();
        QVERIFY(choice);
        choice->clearFocus();
        const QImage plain = ringPicture(choice);
        // Puts the starting focus on the button created ahead of the page, with a reason that is
        // not Tab.
        before->setFocus(Qt::OtherFocusReason);
        QVERIFY(TabWalk::tabTo(choice));
        const QImage marked = ringPicture(choice);
        QCOMPARE(marked.pixel(marked.width() / 2, 0), kRingGold);
        QCOMPARE(marked.pixel(marked.width() / 2, 1), kRingGold);
        QTest::mouseClick(choice, Qt::LeftButton);
        // The popup may open and hand back the focus only after further events, so both steps are
        // polled instead of checked once.
        QTRY_VERIFY(choice->view()->isVisible());
        choice->hidePopup();
        QTRY_VERIFY(choice->hasFocus());
        QVERIFY(!KeyboardFocusMark::isMarked(choice));
        // The whole picture must match the unfocused one while the focus is still here, so a frame
        // drawn anywhere in the control fails. Closing the popup without picking an entry keeps
        // the shown text the same.
        QCOMPARE(ringPicture(choice), plain);
    }
};

LIRK_TEST(TestRingReading)
#include "tst_ringreading.moc"
