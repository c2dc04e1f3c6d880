// The single-choice dialog: "Add" only with a choice, the index it gives,
// the ways to close it without one, a list replaced, the title cut to its
// room and the minimum height kept for an empty list.
#include "testregistry.h"

#include "dialoghook.h"
#include "login/dialog_radio.h"
#include "testkit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Each test builds its own dialog. Where exec() is used, the answer is queued in DialogHook first,
// because exec() does not return until the dialog closes; it gives 1 for "Add" and 0 for the ways
// out tried below.
class TestDialogRadio : public QObject {
    Q_OBJECT
private slots:
    void init() { DialogHook::reset(); }

    void addOnlyWithAChoice()
    {
        Dialog::Dialog_Radio dialog;
        dialog.setRadioList({"Scan the folder", "Delete the folder's database"});
        const QList<QRadioButton *> radios = dialog.findChildren<QRadioButton *>();
        QCOMPARE(radios.size(), 2);
        // The "index" property is the zero-based place in the list, so the second of two buttons
        // carries 1; -1 from getSelectedIndex() stands for no choice.
        QCOMPARE(radios.at(1)->property("index").toInt(), 1);
        QCOMPARE(dialog.getSelectedIndex(), -1);
        QPushButton *add = TestKit::buttonOf(&dialog, "Add");
        QVERIFY(!add->isEnabled());

        DialogHook::answerNext([](QDialog *p_dialog) {
            p_dialog->findChildren<QRadioButton *>().at(1)->click();
            TestKit::buttonOf(p_dialog, "Add")->click();
        });
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(dialog.getSelectedIndex(), 1);

        // A new list forgets the choice and disables "Add" again.
        dialog.setRadioList({"One"});
        // The old buttons must have left the dialog by the time setRadioList() returns. Had they
        // only been marked with deleteLater(), findChildren() would still count them and give 3.
        QCOMPARE(dialog.findChildren<QRadioButton *>().size(), 1);
        QCOMPARE(dialog.getSelectedIndex(), -1);
        QVERIFY(!add->isEnabled());
    }

    void closingWithoutAChoice_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "Cancel";
        QTest::newRow("close button") << "btn_close";
        QTest::newRow("escape") << "escape";
        QTest::newRow("return is ignored, then cancel") << "return";
    }
    void closingWithoutAChoice()
    {
        QFETCH(QString, how);
        Dialog::Dialog_Radio dialog;
        dialog.setRadioList({"A", "B"});
        // A button is checked beforehand, so 0 is expected even with an entry marked.
        dialog.findChildren<QRadioButton *>().first()->setChecked(true);
        DialogHook::answerNext([how](QDialog *p_dialog) {
            if (how == "escape") {
                QTest::keyClick(p_dialog, Qt::Key_Escape);
            } else if (how == "return") {
                // Return must leave the dialog open, which is why this row still needs "Cancel" to
                // end exec().
                QTest::keyClick(p_dialog, Qt::Key_Return);
                QVERIFY(p_dialog->isVisible());
                TestKit::buttonOf(p_dialog, "Cancel")->click();
            } else if (how == "btn_close") {
                p_dialog->findChild<QPushButton *>("btn_close")->click();
            } else {
                TestKit::buttonOf(p_dialog, how)->click();
            }
        });
        QCOMPARE(dialog.exec(), 0);
    }

    void titleCutAndEmptyList()
    {
        Dialog::Dialog_Radio dialog;
        // Eighty wide letters overflow the title's room. The cut keeps the beginning, so the label
        // can be found by its "WWW", and ends in an ellipsis (U+2026).
        dialog.setTitle(QString(80, 'W'));
        QString title;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->text().startsWith("WWW"))
                title = label->text();
        QVERIFY(title.endsWith(QChar(0x2026)));
        // An exact match shows that a title with enough room gets no ellipsis and replaces the cut
        // one.
        dialog.setTitle("Library folder");
        bool flagShort = false;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            flagShort = flagShort || label->text() == "Library folder";
        QVERIFY(flagShort);

        dialog.setRadioList({});
        dialog.show();
        QCOMPARE(dialog.findChildren<QRadioButton *>().size(), 0);
        QCOMPARE(dialog.width(), 600);
        QVERIFY(dialog.height() >= 380);
        QCOMPARE(dialog.minimumHeight(), 380);
    }
};

LIRK_TEST(TestDialogRadio)
#include "tst_dialog_radio.moc"
