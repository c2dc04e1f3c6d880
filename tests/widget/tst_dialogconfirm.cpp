/*
 * Runs three widgets through their public calls and checks what a user would see: a modal confirm
 * dialog, a download progress bar and a wrapping layout. Tests that call exec() first queue an
 * answer with DialogHook, because exec() blocks until the dialog closes, and afterwards read the
 * hook's record of what was on show. That queue is shared between tests, so it is reset before
 * each dialog test and must be empty after it. The progress and layout tests need no hook: they
 * call the widget directly and compare values, signals and positions.
 */
#include "dialoghook.h"
#include "testregistry.h"
#include "testscreen.h"
#include "widget/dialogconfirm.h"
#include "widget/downloadprogress.h"
#include "widget/flowlayout.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class TestDialogConfirm : public QObject {
    Q_OBJECT
private slots:
    void init() { DialogHook::reset(); }
    // An answer that was queued but never used fails the test that queued it, so it cannot leak
    // into the next dialog.
    void cleanup() { QCOMPARE(DialogHook::pending(), 0); }

    void questionAnswers_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("Confirm") << "Confirm" << 1;
        QTest::newRow("Cancel") << "Cancel" << 0;
        // The close button has no text, so this row names it by its object name, the one
        // noticeHasConfirmOnly() looks up.
        QTest::newRow("close button") << "btn_close" << 0;
        // An empty press selects the Escape branch below; the hook is then given a function
        // instead of a button.
        QTest::newRow("Escape") << "" << 0;
    }
    void questionAnswers()
    {
        QFETCH(QString, press);
        QFETCH(int, result);
        if (press.isEmpty())
            DialogHook::answerNext([](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        else
            DialogHook::answerNext(press);
        DialogConfirm dialog(nullptr, 0);
        dialog.setTitle("Log out");
        dialog.setText("Are you sure you want to log out?");
        QCOMPARE(dialog.exec(), result);
        // value(0) gives a default record when no dialog was seen, so the comparisons fail instead
        // of reading past the end.
        const DialogHook::Seen seen = DialogHook::seen().value(0);
        QStringList texts = seen.text.split('\n');
        // Sorting makes the check independent of the order in which the hook collected the labels;
        // the expected lists are written in sorted order.
        texts.sort();
        QCOMPARE(texts, (QStringList{"Are you sure you want to log out?", "Log out"}));
        QStringList buttons = seen.buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"", "Cancel", "Confirm"})); // the close button has no text
    }

    void noticeHasConfirmOnly()
    {
        DialogHook::answerNext("Confirm");
        DialogConfirm dialog(nullptr, 1);
        dialog.setTitle("notice");
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(DialogHook::seen().value(0).buttons, QStringList{"Confirm"});
        QVERIFY(!dialog.findChild<QPushButton *>("btn_close"));
    }

    // Drawn as it opens: the grey frame fills the dialog to its bottom edge;
    // a see-through part would show black on a screen without a compositor.
    void frameFillsTheWholeDialog_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("question") << 0 << "Are you sure you want to log out?";
        QTest::newRow("long question") << 0
                                       << "Your device goes into standby. Are you sure you want to turn the power off "
                                          "and leave it in standby until it is woken again?";
        QTest::newRow("notice") << 1 << "Saved.";
    }
    void frameFillsTheWholeDialog()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        DialogConfirm dialog(nullptr, kind);
        dialog.setTitle("Notification");
        dialog.setText(text);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Leaves one picture per data row in the temp directory, such as
        // lirk-look-confirm-notice.png. The result of save() is ignored, so an unwritable
        // directory does not fail the test.
        image.save(QDir::temp().filePath(QString("lirk-look-confirm-%1.png").arg(QTest::currentDataTag())));
        // Only the rounded corners let the ground through.
        const int corner = 4;
        // Counts pixels that are not fully opaque. The top and bottom four rows are skipped over
        // their whole width; between them every column counts, the outermost ones included.
        int clear = 0;
        for (int y = corner; y < image.height() - corner; ++y)
            for (int x = 0; x < image.width(); ++x)
                clear += qAlpha(image.pixel(x, y)) < 255 ? 1 : 0;
        QVERIFY2(clear == 0, qPrintable(QString("%1 see-through pixels in %2 x %3")
                                            .arg(clear).arg(image.width()).arg(image.height())));
    }

    void opensInsideTheScreen()
    {
        // The free area is 40 pixels shorter than the screen, so a dialog that only respects the
        // full screen could still fail.
        const QRect freeArea(0, 0, 1920, 1160);
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1200), freeArea);
        QWidget window;
        // The window's centre is about (1900, 1200), so a dialog merely centred on it would stick
        // out to the right and below.
        window.setGeometry(1500, 900, 800, 600); // hangs over the bottom right corner
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DialogHook::answerNext(DialogHook::Accept);
        DialogConfirm dialog(&window, 0);
        dialog.setText("Are you sure you want to delete?");
        dialog.exec();
        const QRect at = DialogHook::seen().value(0).geometry;
        QVERIFY2(freeArea.contains(at), qPrintable(QString("dialog at %1,%2").arg(at.x()).arg(at.y())));
    }
};

class TestDownloadProgress : public QObject {
    Q_OBJECT
private slots:
    void barCountsPerCent()
    {
        DownloadProgress progress(100);
        auto *bar = progress.findChild<QProgressBar *>();
        QSignalSpy completed(&progress, &DownloadProgress::signal_progressCompleted);
        progress.setProgress(512, 1024);
        QCOMPARE(bar->value(), 50);
        QCOMPARE(completed.count(), 0);
        progress.setProgress(1024, 1024);
        QCOMPARE(bar->value(), 100);
        QCOMPARE(completed.count(), 1);
    }

    void unknownTotalNeverCompletes_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("unknown") << qint64(-1);
    }
    void unknownTotalNeverCompletes()
    {
        QFETCH(qint64, total);
        DownloadProgress progress(100);
        auto *bar = progress.findChild<QProgressBar *>();
        // Puts the bar at 30 first: a total of 0 or -1 must leave that value alone, neither
        // dividing by it nor falling back to 0.
        progress.setProgress(300, 1000);
        QSignalSpy completed(&progress, &DownloadProgress::signal_progressCompleted);
        progress.setProgress(4096, total);
        QCOMPARE(bar->value(), 30);
        QCOMPARE(completed.count(), 0);
    }

    void showingResets()
    {
        QWidget window;
        auto *progress = new DownloadProgress(100, &window);
        window.resize(800, 100);
        window.show();
        auto *bar = progress->findChild<QProgressBar *>();
        auto *refresh = progress->findChild<QPushButton *>();
        // Picks the label by its having text, since the widget may hold labels without any; the
        // QVERIFY below guards the pointer.
        QLabel *text = nullptr;
        for (QLabel *label : progress->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                text = label;
        QVERIFY(text);
        QCOMPARE(text->text(), QString("DB is being updated."));

        // Disturbs all three things that showing must restore: the bar, the text and the refresh
        // button.
        progress->setProgress(70, 100);
        text->setText("DB is bei...");
        refresh->show();
        // The widget became visible with its window, and show() on a visible widget does nothing,
        // so it has to be hidden first.
        progress->hide();
        progress->show();
        QCOMPARE(text->text(), QString("DB is being updated."));
        QCOMPARE(bar->value(), 0);
        // isHidden() looks at the button's own state, whereas isVisible() would also be false
        // because of a hidden parent.
        QVERIFY(refresh->isHidden());
    }
};

class TestFlowLayout : public QObject {
    Q_OBJECT
private slots:
    void wrapsIntoRows()
    {
        QWidget area;
        auto *flow = new FlowLayout(&area, 0, 6, 6);
        QList<QWidget *> items;
        for (int i = 0; i < 5; ++i) {
            auto *item = new QWidget;
            item->setFixedSize(80, 30);
            flow->addWidget(item);
            items << item;
        }
        // Lays the items out directly, without showing the widget. In 200 pixels two items fit:
        // the second starts at 80 + 6 = 86, a third would start at 172 and need 252. Rows are 30 +
        // 6 = 36 apart.
        flow->setGeometry(QRect(0, 0, 200, 200));
        const QList<QPoint> expected{{0, 0}, {86, 0}, {0, 36}, {86, 36}, {0, 72}};
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i)->pos(), expected.at(i));
        // Three rows of 30 with two gaps of 6.
        QCOMPARE(flow->heightForWidth(200), 102);
        QCOMPARE(flow->heightForWidth(252), 102); // the third would end on column 252
        // Three items now fit in the first row, leaving two rows: 30 + 6 + 30 = 66.
        QCOMPARE(flow->heightForWidth(253), 66);
        // The minimum is the largest single item, not a whole row, so the layout can shrink to one
        // column.
        QCOMPARE(flow->minimumSize(), QSize(80, 30));
        QCOMPARE(flow->expandingDirections(), Qt::Orientations());
    }

    void wideItemStaysAlone()
    {
        QWidget area;
        auto *flow = new FlowLayout(&area, 0, 6, 6);
        auto *wide = new QWidget;
        wide->setFixedSize(250, 30);
        auto *next = new QWidget;
        next->setFixedSize(80, 30);
        flow->addWidget(wide);
        flow->addWidget(next);
        flow->addItem(new QSpacerItem(10, 10)); // no widget: spacing from the style
        flow->setGeometry(QRect(0, 0, 200, 200));
        // An item wider than the area stays in the first row instead of wrapping and leaving an
        // empty row above it; the next one wraps to 30 + 6 = 36.
        QCOMPARE(wide->pos(), QPoint(0, 0));
        QCOMPARE(next->pos(), QPoint(0, 36));
    }

    void itemsByIndex()
    {
        FlowLayout flow(2, -1, -1);
        QCOMPARE(flow.contentsMargins(), QMargins(2, 2, 2, 2));
        flow.addItem(new QSpacerItem(5, 5));
        QVERIFY(flow.itemAt(0));
        // An index out of range must give null, as QLayout's own code walks the items until it
        // gets one.
        QVERIFY(!flow.itemAt(1));
        QVERIFY(!flow.takeAt(-1));
        QVERIFY(!flow.takeAt(1));
        // takeAt() hands the item over to the caller, who has to delete it.
        delete flow.takeAt(0);
        QCOMPARE(flow.count(), 0);
    }
};

LIRK_TEST(TestDialogConfirm)
LIRK_TEST(TestDownloadProgress)
LIRK_TEST(TestFlowLayout)
#include "tst_dialogconfirm.moc"
