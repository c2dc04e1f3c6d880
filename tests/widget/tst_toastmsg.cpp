#include "core/global.h"
#include "testregistry.h"
#include "testscreen.h"
#include "toastprobe.h"
#include "widget/textlonganimation.h"
#include "widget/toastmsg.h"

#include <QDialog>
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
    void initTestCase() { TestScreen::setPrimaryGeometry(kScreen, kFreeArea); }

    void init()
    {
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
        ToastMsg::show(m_window.data(), QString(), "Second");
        const QList<QDialog *> toasts = ToastProbe::toasts(m_window.data());
        QCOMPARE(toasts.size(), 2);
        for (QDialog *toast : toasts) {
            QVERIFY(toast->isVisible());
            // Top edge at window height - own height - 100 (825 for a 75-px toast).
            QCOMPARE(toast->y(), 1000 - toast->height() - 100);
            QVERIFY(qAbs(toast->geometry().center().x() - m_window->geometry().center().x()) <= 3);
        }
        QStringList texts;
        for (QLabel *label : toasts.first()->findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(texts, QStringList{"Added to playlist."});
    }

    // A dialog's toast shows over that dialog, not at the main window's
    // bottom behind it.
    void standsOverTheDialogItCameFrom()
    {
        QDialog dialog(m_window.data());
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.setGeometry(400, 150, 700, 500);
        auto *field = new QLineEdit(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ToastMsg::show(field, QString(), "Availiable nickname.");
        QDialog *toast = ToastProbe::toasts(field).value(0);
        QVERIFY(toast && toast->isVisible());
        QVERIFY2(dialog.frameGeometry().contains(toast->frameGeometry()),
                 qPrintable(QString("toast at y %1").arg(toast->y())));
        QVERIFY(toast->y() > dialog.geometry().center().y());
        QVERIFY(qAbs(toast->geometry().center().x() - dialog.geometry().center().x()) <= 3);
    }

    void staysInsideScreen_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::newRow("window not sized yet") << 0;
        QTest::newRow("taller than the screen") << 5000;
    }
    void staysInsideScreen()
    {
        QFETCH(int, windowHeight);
        global.windowGeometry.height = windowHeight;
        ToastMsg::show(m_window.data(), QString(), "Failed to connect.");
        QDialog *toast = ToastProbe::toasts(m_window.data()).value(0);
        QVERIFY(toast);
        QVERIFY2(kFreeArea.contains(toast->frameGeometry()),
                 qPrintable(QString("toast at y %1").arg(toast->y())));
    }

    void fadesAndHidesAfterItsTime()
    {
        QElapsedTimer clock;
        clock.start();
        ToastMsg::showWithDuration(m_window.data(), QString(), "Please wait.", 4000);
        QPointer<QDialog> toast = ToastProbe::toasts(m_window.data()).value(0);
        QVERIFY(toast && toast->isVisible());
        QCOMPARE(toast->parent(), m_window.data());
        auto *fade = toast->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        QCOMPARE(fade->propertyName(), QByteArray("windowOpacity"));
        QCOMPARE(fade->duration(), 4000);
        QCOMPARE(fade->endValue().toDouble(), 0.3);
        // Closed after its time, it is gone with its fade: no hidden window stays.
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
