// Toasts, item menus and dialogs leave no window behind: after many opens
// and closes the application has as many top-level widgets as before.
#include "dialoghook.h"
#include "testregistry.h"
#include "testkit.h"

#include "home/maincontentparts.h"
#include "playback/optmorepopup.h"
#include "widget/dialogconfirm.h"
#include "widget/optmoretypes.h"
#include "widget/toastmsg.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <QtTest>

namespace {

// High enough that even one widget left behind per cycle shows plainly, as 200 too many.
const int kCycles = 200;

// A widget given to deleteLater() still counts as top-level until its event is handled, so those
// events are run first. Without that, a widget already on its way out would look like one left
// behind.
int topLevelCount()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::topLevelWidgets().size();
}

} // namespace

// Each test takes the count once the page is shown, opens and closes its widgets many times on
// that page, and expects the same count again.
class TestTopLevelCount : public QObject {
    Q_OBJECT
    QWidget *page = nullptr;

private slots:
    void init()
    {
        page = new QWidget;
        page->resize(800, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }
    void cleanup()
    {
        delete page;
        DialogHook::reset();
        TestKit::flushDeletes();
    }

    void toastsGoWhenTheyClose()
    {
        const int before = topLevelCount();
        for (int i = 0; i < kCycles; ++i)
            ToastMsg::showWithDuration(page, QString(), QStringLiteral("Toast %1").arg(i), 1);
        // The toasts close by their own timer, so the count is retried until the last one has
        // gone.
        QTRY_COMPARE(topLevelCount(), before);
    }

    void itemMenusGoWhenTheyClose()
    {
        MainContentParts::install();
        const int before = topLevelCount();
        OptMoreTypes::HeaderData header;
        header.main_title = "Blue Train";
        for (int i = 0; i < kCycles; ++i) {
            OptMoreTypes::openPopup(page, OptMoreTypes::Qobuz_Track, header, i, 0, true, [](int, int, int) {});
            // Only one menu may exist at a time for this search to find the new one. The count is
            // therefore compared in every cycle, which also names the first cycle that leaves
            // something.
            QPointer<OptMorePopup> popup = page->findChild<OptMorePopup *>();
            QVERIFY(popup && popup->isVisible());
            popup->close();
            QCOMPARE(topLevelCount(), before);
        }
    }

    void dialogsGoWhenTheyClose()
    {
        const int before = topLevelCount();
        for (int i = 0; i < kCycles; ++i) {
            // The answer has to be arranged beforehand, because exec() does not return until the
            // dialog is closed.
            DialogHook::answerNext(DialogHook::Reject);
            QPointer<DialogConfirm> dialog = new DialogConfirm(page, 0);
            dialog->setText("Are you sure you want to delete?");
            // Zero is QDialog::Rejected, which matches the arranged answer.
            QCOMPARE(dialog->exec(), 0);
            delete dialog;
        }
        QCOMPARE(topLevelCount(), before);
    }

    // A long session in short: toasts still up and item menus opened and
    // closed around each dialog; every dialog reaches the screen, and
    // nothing stays behind.
    void everyDialogIsShownAmongToastsAndMenus()
    {
        MainContentParts::install();
        const int before = topLevelCount();
        OptMoreTypes::HeaderData header;
        header.main_title = "Blue Train";
        int shown = 0;
        for (int i = 0; i < kCycles; ++i) {
            ToastMsg::showWithDuration(page, QString(), QStringLiteral("Toast %1").arg(i), 30);
            OptMoreTypes::openPopup(page, OptMoreTypes::Qobuz_Track, header, i, 0, true, [](int, int, int) {});
            QPointer<OptMorePopup> popup = page->findChild<OptMorePopup *>();
            QVERIFY(popup && popup->isVisible());
            popup->close();
            // This runs while exec() is blocking, and the reject() at its end is what lets exec()
            // return. It is reached even when the wait fails, so a dialog that never appears fails
            // the test instead of hanging it.
            DialogHook::answerNext([&shown](QDialog *p_dialog) {
                // A toast opened while the dialog is up goes with it.
                ToastMsg::showWithDuration(p_dialog, QString(), QStringLiteral("Inside"), 2000);
                // Being exposed means that the window system really shows the window, which is
                // more than isVisible() tells.
                if (QTest::qWaitFor([p_dialog] { return p_dialog->windowHandle()->isExposed(); }, 2000))
                    ++shown;
                p_dialog->reject();
            });
            QPointer<DialogConfirm> dialog = new DialogConfirm(page, 0);
            dialog->setText("Are you sure you want to delete?");
            QCOMPARE(dialog->exec(), 0);
            // Comparing in every cycle stops the test at the first dialog that did not reach the
            // screen.
            QCOMPARE(shown, i + 1);
            delete dialog;
        }
        // Toasts from the last cycles may still be up here, so the count gets time to fall back.
        QTRY_COMPARE(topLevelCount(), before);
    }
};

LIRK_TEST(TestTopLevelCount)
#include "tst_toplevelcount.moc"
