// The member login and "Add Broadcast Channel" walked with the real Tab key
// from their first stop round to it again: every stop is a control a person
// can see inside the dialog, and the login's "Stay signed in" switch is one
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

QString describe(const QWidget *p_widget)
{
    return QString("%1 \"%2\" %3x%4 at %5,%6")
        .arg(p_widget->metaObject()->className(), p_widget->objectName())
        .arg(p_widget->width())
        .arg(p_widget->height())
        .arg(p_widget->mapTo(p_widget->window(), QPoint()).x())
        .arg(p_widget->mapTo(p_widget->window(), QPoint()).y());
}

// What no stop may be: hidden, of no size, or outside its dialog.
QString faultOf(QWidget *p_stop, QWidget *p_dialog)
{
    if (!p_stop->isVisible() || p_stop->width() < 4 || p_stop->height() < 4)
        return QStringLiteral("not visible");
    const QRect place(p_stop->mapTo(p_dialog, QPoint()), p_stop->size());
    return p_dialog->rect().contains(place) ? QString() : QStringLiteral("outside the dialog");
}

void showActive(QWidget *p_dialog)
{
    p_dialog->show();
    p_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p_dialog));
}

} // namespace

class TestDialogTabWalks : public QObject {
    Q_OBJECT

    // Walks p_dialog once round; the faults of its stops go to p_faults.
    QList<QWidget *> walk(QWidget *p_dialog, QStringList &p_faults,
                          const std::function<void(QWidget *)> &p_atEach = {})
    {
        return TabWalk::stops(p_dialog, [&](QWidget *p_stop) {
            const QString fault = faultOf(p_stop, p_dialog);
            if (!fault.isEmpty())
                p_faults << describe(p_stop) + ": " + fault;
            if (p_atEach)
                p_atEach(p_stop);
        });
    }

private slots:
    void init()
    {
        UiUtil::applyApplicationStyle(qApp);
    }
    void cleanup()
    {
        TestKit::flushDeletes();
        delete qApp->findChild<KeyboardFocusMark *>();
        qApp->setStyleSheet(QString());
    }

    void loginWalksThroughStaySignedIn()
    {
        std::unique_ptr<Dialog::DialogLogin> dialog(new Dialog::DialogLogin);
        showActive(dialog.get());
        const QList<QLineEdit *> fields = dialog->findChildren<QLineEdit *>();
        auto *stay = dialog->findChild<OnOffWidget *>();
        auto *login = dialog->findChild<QPushButton *>("btn_login");
        QVERIFY(stay && login && fields.size() == 2);
        QImage stayMarked;
        QStringList faults;
        const QList<QWidget *> stops = walk(dialog.get(), faults, [&](QWidget *p_stop) {
            if (p_stop == stay && KeyboardFocusMark::isMarked(stay))
                stayMarked = stay->grab().toImage();
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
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
        QStringList faults;
        const QList<QWidget *> stops = walk(dialog.get(), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        QVERIFY(stops.contains(dialog->nameField()));
        QVERIFY(stops.contains(dialog->urlField()));
        QVERIFY(stops.indexOf(dialog->nameField()) < stops.indexOf(dialog->urlField()));
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            QVERIFY2(stops.contains(button), qPrintable(describe(button) + " is no stop"));
    }
};

LIRK_TEST(TestDialogTabWalks)
#include "tst_dialogtabwalks.moc"
