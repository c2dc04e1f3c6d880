// A rounded button's label and a tab's label are drawn on the button's own
// background, also once the window has seen a keyboard focus change (after
// a Tab in a login form, say), when the style would draw its focus box
// behind the label of the focused button: focused, it looks as unfocused.
#include "testregistry.h"

#include "service/accountrow.h"
#include "widget/topmenusubitem.h"
#include "widget/uiutil.h"

#include <QJsonObject>
#include <QPushButton>
#include <QtTest>

namespace {

QImage buttonImage(QWidget &p_window, QPushButton *p_button)
{
    return p_window.grab(QRect(p_button->mapTo(&p_window, QPoint()), p_button->size())).toImage();
}

} // namespace

class TestFocusBox : public QObject {
    Q_OBJECT
private slots:
    void focusedButtonsDrawNoBoxBehindTheirLabel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("account row's Log out") << "account";
        QTest::newRow("selected friends tab") << "tab";
        QTest::newRow("a service's Log in") << "login";
    }
    void focusedButtonsDrawNoBoxBehindTheirLabel()
    {
        QFETCH(QString, kind);
        // The application's own style sheet, as the program sets it.
        qApp->setStyleSheet(UiUtil::applicationStyle());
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
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        QCOMPARE(buttonImage(window, button), unfocused);
    }
    void cleanup() { qApp->setStyleSheet(QString()); }
};

LIRK_TEST(TestFocusBox)
#include "tst_focusbox.moc"
