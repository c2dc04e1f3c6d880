#include "core/global.h"
#include "testregistry.h"
#include "testscreen.h"
#include "toastprobe.h"
#include "widget/textlonganimation.h"
#include "widget/toastmsg.h"

#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QPushButton>
#include <QTimer>
#include <QElapsedTimer>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPointer>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1920, 1200);
const QRect kFreeArea(0, 30, 1920, 1130); // a 40-px task bar at the bottom, 30 px at the top

// Keys as the window system hands them over: to whichever window has focus.
void typeIntoFocusedWindow(const QByteArray &p_keys)
{
    QWindow *window = QGuiApplication::focusWindow();
    QVERIFY(window);
    for (char key : p_keys)
        QTest::keyClick(window, key);
}

} // namespace

class TestToastMsg : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        TestScreen::setPrimaryGeometry(kScreen, kFreeArea);
        m_window.reset(new QWidget);
        m_window->setGeometry(100, 0, 1200, 1000);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
        global.windowGeometry = {1200, 1000, 100, 0};
    }

    // A notice over a search field leaves the keyboard with the field: what
    // is typed during the notice and after it lands there.
    void typingGoesOnDuringAndAfterTheNotice()
    {
        auto *field = new QLineEdit(m_window.data());
        field->setGeometry(10, 10, 300, 30);
        field->show();
        m_window->activateWindow();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        ToastMsg::showWithDuration(m_window.data(), QString(), "Please enter at least 2 characters for the search term.", 300);
        QCOMPARE(ToastProbe::texts(m_window.data()).size(), 1);
        QVERIFY(!QApplication::activePopupWidget());
        typeIntoFocusedWindow("ab");
        QCOMPARE(field->text(), QString("ab"));
        QTRY_COMPARE(ToastProbe::texts(m_window.data()).size(), 0);
        typeIntoFocusedWindow("c");
        QCOMPARE(field->text(), QString("abc"));
    }

    void sitsAboveTheWindowBottom()
    {
        ToastMsg::show(m_window.data(), "Some title", "Added to playlist.");
        const QList<QWidget *> toasts = ToastProbe::toasts(m_window.data());
        QCOMPARE(toasts.size(), 1);
        QWidget *toast = toasts.first();
        QVERIFY(toast->isVisible());
        // Painted in the window, no window of its own.
        QVERIFY(!toast->isWindow());
        QCOMPARE(toast->window(), m_window.data());
        // Top edge at window height - own height - 100 (825 for a 75-px toast).
        QCOMPARE(toast->y(), 1000 - toast->height() - 100);
        QVERIFY(qAbs(toast->geometry().center().x() - m_window->rect().center().x()) <= 3);
        QStringList texts;
        for (QLabel *label : toast->findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(texts, QStringList{"Added to playlist."});
    }

    // Toasts shown one after the other on a 1024 x 768 screen, over the
    // main window or over a dialog, each stay readable: none covers another,
    // nor a dialog's title bar, and all lie inside their window.
    void toastsInARowStandApart_data()
    {
        QTest::addColumn<bool>("flagDialog");
        QTest::addColumn<int>("count");
        QTest::newRow("two over the window") << false << 2;
        QTest::newRow("three over the window") << false << 3;
        QTest::newRow("two over a dialog") << true << 2;
        QTest::newRow("four over a dialog") << true << 4;
    }
    void toastsInARowStandApart()
    {
        QFETCH(bool, flagDialog);
        QFETCH(int, count);
        const QRect screen(0, 0, 1024, 768);
        TestScreen::setPrimaryGeometry(screen);
        m_window->setGeometry(screen);
        global.windowGeometry = {1024, 768, 0, 0};
        QDialog dialog(m_window.data());
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.setGeometry(112, 0, 800, 768);
        // The dialogs' title bar: 70 px, its close button at the right end.
        auto *close = new QPushButton(&dialog);
        close->setObjectName("btn_close");
        close->setGeometry(730, 0, 70, 70);
        QWidget *host = m_window.data();
        if (flagDialog) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            host = &dialog;
        }
        QCursor::setPos(screen.bottomRight());
        const QStringList texts{"Save the information from the Lirk deive.",
                                "The current OUTPUT setting information is displayed on the screen.",
                                "Setting modification was successful.", "Failed to modify settings."};
        for (int i = 0; i < count; ++i)
            ToastMsg::show(host, QString(), texts.at(i));
        const QList<QWidget *> toasts = ToastProbe::toasts(host);
        QCOMPARE(ToastProbe::texts(host), texts.mid(0, count));
        for (int i = 0; i < toasts.size(); ++i) {
            const QRect at = toasts.at(i)->geometry();
            QCOMPARE(toasts.at(i)->parentWidget(), host);
            QVERIFY2(host->rect().contains(at), qPrintable(QString("toast %1 at y %2").arg(i).arg(at.y())));
            if (flagDialog)
                QVERIFY2(at.top() >= 70, qPrintable(QString("toast %1 at y %2 on the title").arg(i).arg(at.y())));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!at.intersects(toasts.at(j)->geometry()),
                         qPrintable(QString("toast %1 at y %2 over toast %3 at y %4")
                                        .arg(i).arg(at.y()).arg(j).arg(toasts.at(j)->y())));
        }
        // The first stands at its own place: the later ones moved, not it.
        if (!flagDialog)
            QCOMPARE(toasts.first()->y(), 768 - toasts.first()->height() - 100);
    }

    // A dialog's toast shows over that dialog, not at the main window's
    // bottom behind it, and never over the button just pressed: at the
    // dialog's top, or at its bottom when the press was up there.
    void standsOverTheDialogClearOfThePressedButton_data()
    {
        QTest::addColumn<bool>("flagButtonAtTop");
        QTest::newRow("Login at the bottom") << false;
        QTest::newRow("button at the top") << true;
    }
    void standsOverTheDialogClearOfThePressedButton()
    {
        QFETCH(bool, flagButtonAtTop);
        QDialog dialog(m_window.data());
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.setGeometry(400, 150, 700, 500);
        auto *login = new QPushButton("Login", &dialog);
        login->setGeometry(250, flagButtonAtTop ? 20 : 410, 200, 60);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCursor::setPos(login->mapToGlobal(login->rect().center()));
        QTest::mouseClick(login, Qt::LeftButton);
        ToastMsg::show(login, QString(), "Your email or password is wrong.");
        QWidget *toast = ToastProbe::toasts(login).value(0);
        QVERIFY(toast && toast->isVisible());
        QCOMPARE(toast->window(), &dialog);
        QVERIFY2(dialog.rect().contains(toast->geometry()), qPrintable(QString("toast at y %1").arg(toast->y())));
        QVERIFY2(!toast->geometry().intersects(login->geometry()),
                 qPrintable(QString("toast at y %1 over the button at y %2").arg(toast->y()).arg(login->y())));
        QVERIFY(qAbs(toast->geometry().center().x() - dialog.rect().center().x()) <= 3);
    }

    // Mouse events pass through the toast to what lies beneath it.
    void clickUnderTheToastReachesTheButton()
    {
        auto *button = new QPushButton("Cancel", m_window.data());
        button->setGeometry(m_window->rect());
        button->show();
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        ToastMsg::show(button, QString(), "Failed to modify settings.");
        QWidget *toast = ToastProbe::toasts(button).value(0);
        QVERIFY(toast);
        const QPoint centre = toast->geometry().center();
        QCOMPARE(m_window->childAt(centre), button);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(clicks, 1);
    }

    // A dialog that closes right after its toast hands it to the window
    // beneath, where it stays its time.
    void outlivesTheDialogThatCloses()
    {
        auto *dialog = new QDialog(m_window.data());
        dialog->setGeometry(400, 150, 700, 500);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        ToastMsg::show(dialog, QString(), "Added to playlist.");
        dialog->accept();
        QWidget *toast = ToastProbe::toasts(dialog).value(0);
        QVERIFY(toast && toast->isVisible());
        QCOMPARE(toast->window(), m_window.data());
        QCOMPARE(toast->y(), 1000 - toast->height() - 100);
        delete dialog;
        QVERIFY(ToastProbe::texts(nullptr).contains("Added to playlist."));
    }

    // A toast for the main window while a modal dialog is up shows in that
    // dialog, where it is seen.
    void showsInTheModalDialogOverItsWindow()
    {
        QDialog dialog(m_window.data());
        dialog.setGeometry(400, 150, 700, 500);
        bool flagSeen = false;
        QTimer::singleShot(0, &dialog, [&] {
            ToastMsg::show(m_window.data(), QString(), "Please wait.");
            QWidget *toast = ToastProbe::toasts(m_window.data()).value(0);
            flagSeen = toast && toast->window() == &dialog && toast->isVisible();
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(flagSeen);
    }

    void staysInsideScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::newRow("taller than the screen") << QRect(100, 0, 1200, 5000);
        QTest::newRow("its lower part off the screen") << QRect(100, 600, 1200, 1000);
    }
    void staysInsideScreen()
    {
        QFETCH(QRect, window);
        m_window->setGeometry(window);
        ToastMsg::show(m_window.data(), QString(), "Failed to connect.");
        QWidget *toast = ToastProbe::toasts(m_window.data()).value(0);
        QVERIFY(toast);
        const QRect shown(toast->mapToGlobal(QPoint(0, 0)), toast->size());
        QVERIFY2(kFreeArea.contains(shown), qPrintable(QString("toast at y %1").arg(shown.y())));
    }

    void fadesAndHidesAfterItsTime()
    {
        QElapsedTimer clock;
        clock.start();
        ToastMsg::showWithDuration(m_window.data(), QString(), "Please wait.", 4000);
        QPointer<QWidget> toast = ToastProbe::toasts(m_window.data()).value(0);
        QVERIFY(toast && toast->isVisible());
        QCOMPARE(toast->parent(), m_window.data());
        auto *fade = toast->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        QCOMPARE(fade->targetObject(), toast->graphicsEffect());
        QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(fade->targetObject()));
        QCOMPARE(fade->propertyName(), QByteArray("opacity"));
        QCOMPARE(fade->duration(), 4000);
        QCOMPARE(fade->endValue().toDouble(), 0.3);
        // Closed after its time, it is gone with its fade: nothing hidden stays.
        QTRY_VERIFY_WITH_TIMEOUT(!toast || !toast->isVisible(), 6000);
        QVERIFY(clock.elapsed() >= 4000);
        QTRY_VERIFY(!toast);
    }

    void longTextRunsShortTextStands()
    {
        TextLongAnimation title(550, 100, 30);
        title.setStyleSheet("font-size:26px;color:#FFFFFF;");
        title.setText("A title of some length to run");
        auto *label = title.findChild<QLabel *>();
        title.ensurePolished();
        label->ensurePolished();
        const int textWidth = title.layout()->sizeHint().width();

        title.resize(textWidth - 9, 30); // area width = text width + 1: fits
        title.grab();
        QCOMPARE(label->styleSheet(), QString("color:white;"));

        title.resize(textWidth - 10, 30); // area width = text width: runs
        int lastRight = -1;
        for (int paint = 0; paint < 40; ++paint) {
            // The text's end comes in from the right, one pixel per paint.
            const int right = rightmostInk(title.grab().toImage());
            if (lastRight >= 0 && lastRight < title.width() - 1)
                QCOMPARE(right, lastRight - 1);
            lastRight = right;
        }
        QVERIFY(lastRight >= 0 && lastRight < title.width() - 20);
        QCOMPARE(label->styleSheet(), QString("color:transparent;"));
    }

private:
    static int rightmostInk(const QImage &p_image)
    {
        const QRgb background = p_image.pixel(p_image.width() - 1, 0);
        for (int x = p_image.width() - 1; x >= 0; --x)
            for (int y = 0; y < p_image.height(); ++y)
                if (p_image.pixel(x, y) != background)
                    return x;
        return -1;
    }

    QScopedPointer<QWidget> m_window;
};

LIRK_TEST(TestToastMsg)
#include "tst_toastmsg.moc"
