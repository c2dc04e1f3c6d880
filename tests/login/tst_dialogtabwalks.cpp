// The member login and "Add Broadcast Channel" walked with the real Tab key
// from their first stop round to it again: every stop is a control a person
// can see inside the dialog, that looks different with the keyboard's mark
// and without it, and the login's "Stay signed in" switch is one
// of them, between the password and the login button, showing the mark and
// switched by Space.
#include "tabwalk.h"
#include "testkit.h"
#include "testregistry.h"

#include "login/dialoglogin.h"
#include "radio/dialogeditradio.h"
#include "widget/keyboardfocusmark.h"
#include "widget/onoffwidget.h"
#include "widget/uiutil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

void showActive(QWidget *p_dialog)
{
    p_dialog->show();
    p_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p_dialog));
}

} // namespace

class TestDialogTabWalks : public QObject {
    Q_OBJECT

    // Every stop of p_dialog, judged in the whole dialog as drawn: shown,
    // inside it, and marked where the keyboard's mark makes it look different.
    static QString blindStopsOf(QWidget *p_dialog)
    {
        return TabWalk::describe(TabWalk::blindStops(p_dialog));
    }

private slots:
    void init()
    {
        UiUtil::applyApplicationStyle(qApp);
    }
    void cleanup()
    {
        TestKit::flushDeletes();
        TestKit::clearApplicationStyle();
    }

    void loginWalksThroughStaySignedIn()
    {
        std::unique_ptr<Dialog::DialogLogin> dialog(new Dialog::DialogLogin);
        showActive(dialog.get());
        const QList<QLineEdit *> fields = dialog->findChildren<QLineEdit *>();
        auto *stay = dialog->findChild<OnOffWidget *>();
        auto *login = dialog->findChild<QPushButton *>("btn_login");
        QVERIFY(stay && login && fields.size() == 2);
        const QString blind = blindStopsOf(dialog.get());
        QVERIFY2(blind.isEmpty(), qPrintable(blind));
        QImage stayMarked;
        const QList<QWidget *> stops = TabWalk::stops(dialog.get(), [&](QWidget *p_stop) {
            if (p_stop == stay && KeyboardFocusMark::isMarked(stay))
                stayMarked = stay->grab().toImage();
        });
        const int at = stops.indexOf(stay);
        QVERIFY2(at > 0, qPrintable(QString("%1 stops, no switch").arg(stops.size())));
        QCOMPARE(stops.at(at - 1), fields.at(1));
        QCOMPARE(stops.value(at + 1), login);
        // Marked while Tab holds it there; plain once the focus went on.
        QVERIFY(!stayMarked.isNull());
        QVERIFY(!KeyboardFocusMark::isMarked(stay));
        QVERIFY(stay->grab().toImage() != stayMarked);

        // Space switches it as a press does, and tells it.
        QVERIFY(TabWalk::tabTo(stay));
        QSignalSpy changed(stay, &OnOffWidget::signal_changed);
        const bool before = stay->getValue();
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Space);
        QCOMPARE(stay->getValue(), !before);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QApplication::focusWidget(), stay);
    }

    void addBroadcastChannelWalk()
    {
        std::unique_ptr<Dialog::DialogEditRadio> dialog(new Dialog::DialogEditRadio);
        showActive(dialog.get());
        const QString blind = blindStopsOf(dialog.get());
        QVERIFY2(blind.isEmpty(), qPrintable(blind));
        const QList<QWidget *> stops = TabWalk::stops(dialog.get());
        QVERIFY(stops.contains(dialog->nameField()));
        QVERIFY(stops.contains(dialog->urlField()));
        QVERIFY(stops.indexOf(dialog->nameField()) < stops.indexOf(dialog->urlField()));
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            QVERIFY2(stops.contains(button), qPrintable(TabWalk::who(button) + " is no stop"));
    }
};

LIRK_TEST(TestDialogTabWalks)
#include "tst_dialogtabwalks.moc"
