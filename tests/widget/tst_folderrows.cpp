// The rows of the folder pages and the path bar above them: what a press
// reports, and how the bar shrinks on a click and grows as the host adds.
#include "testregistry.h"

#include "widget/folder_clickablerow.h"
#include "widget/folder_topdirname.h"
#include "widget/folder_topdirpath.h"
#include "widget/foldernetwork_clickablerow.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Paths come out in the order dirNames() holds them, so comparing the result checks the order of
// the elements as well as which are left.
QStringList pathsOf(const Folder_TopDirPath &p_bar)
{
    QStringList paths;
    for (Folder_TopDirName *dirName : p_bar.dirNames())
        paths << dirName->getDirPath();
    return paths;
}

// Elements still on screen, once the removed ones are gone.
int shownElements(QWidget *p_bar)
{
    // An object given to deleteLater() stays a child of its parent until its DeferredDelete event
    // is delivered. Delivering those events here keeps such leftovers out of the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return p_bar->findChildren<Folder_TopDirName *>().size();
}

} // namespace

class TestFolderRows : public QObject {
    Q_OBJECT
private slots:
    void rowsReportPresses()
    {
        Folder_ClickableRow row(":images/icon_folder_bic.png", "Music");
        QSignalSpy clicked(&row, &Folder_ClickableRow::signal_clicked);
        row.resize(400, 70);
        // Only a press is sent, with no release, so the signal has to come from the press itself.
        QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(200, 35));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(row.findChild<QWidget *>("widget_row"));

        FolderNetwork_ClickableRow share(":images/icon_folder_bic.png", "NAS");
        share.resize(400, 70);
        share.show();
        QSignalSpy pressed(&share, &FolderNetwork_ClickableRow::signal_clicked);
        QSignalSpy removed(&share, &FolderNetwork_ClickableRow::signal_clickedRemove);
        // Found by object name: if the name changes, findChild() returns null and the next line
        // dereferences it.
        auto *remove = share.findChild<QPushButton *>("btn_remove");
        QCOMPARE(remove->size(), QSize(40, 40));
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(removed.count(), 1);
        // The click on the button must not also count as a press on the row that holds it.
        QCOMPARE(pressed.count(), 0);
        QTest::mousePress(&share, Qt::LeftButton, {}, QPoint(100, 35));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(removed.count(), 1);
    }

    // "left" is what the bar holds while the signal is being handled, before the host adds the
    // clicked element again. Clicking index 1 of /usb, /usb/a, /usb/a/b leaves /usb; the host then
    // adds /usb/a, which makes two elements, clicked + 1.
    void clickCutsTheBarAtTheElement_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first of three") << 0 << QStringList();
        QTest::newRow("middle") << 1 << QStringList{"/usb"};
        QTest::newRow("last") << 2 << QStringList{"/usb", "/usb/a"};
    }
    void clickCutsTheBarAtTheElement()
    {
        QFETCH(int, clicked);
        QFETCH(QStringList, left);
        Folder_TopDirPath bar;
        bar.addDirName("USB", "/usb");
        bar.addDirName("a", "/usb/a");
        bar.addDirName("b", "/usb/a/b");
        QSignalSpy changed(&bar, &Folder_TopDirPath::signal_changedDirPath);
        // The host re-roots and adds the element again, as a page does.
        connect(&bar, &Folder_TopDirPath::signal_changedDirPath, &bar, [&](QString p_name, QString p_path) {
            // A failed QCOMPARE returns from the lambda only, so the element is then not added
            // again and the later checks fail too.
            QCOMPARE(pathsOf(bar), left);
            bar.addDirName(p_name, p_path);
        });
        Folder_TopDirName *element = bar.dirNames().at(clicked);
        // Name and path are copied before the press, since the press takes the element out of the
        // bar and the pointer may not outlive it.
        const QString name = element->getDirName();
        const QString path = element->getDirPath();
        QTest::mousePress(element, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QVariantList{name, path}));
        QCOMPARE(pathsOf(bar), left + QStringList{path});
        QCOMPARE(shownElements(&bar), clicked + 1);
    }

    void clearEmptiesTheBar()
    {
        Folder_TopDirPath bar;
        // Clearing a bar that holds nothing yet must do no harm.
        bar.clearDirName();
        QVERIFY(bar.dirNames().isEmpty());
        bar.addDirName("USB", "/usb");
        bar.addDirName("a", "/usb/a");
        bar.clearDirName();
        QVERIFY(bar.dirNames().isEmpty());
        QCOMPARE(shownElements(&bar), 0);
        // Every element is followed by its arrow, the last one too.
        bar.addDirName("USB", "/usb");
        QCOMPARE(bar.findChildren<QLabel *>().size(), 3);
    }
};

LIRK_TEST(TestFolderRows)
#include "tst_folderrows.moc"
