// The HDMI and optical output setting dialogs against the fake device's
// records: what is read, shown, edited and given back, the replies per
// model, the gain steppers and the pass-through notice.
#include "dialoghook.h"
#include "fakedeviceoutputsetting.h"
#include "inputoutputfixture.h"
#include "outputdialogkit.h"
#include "testregistry.h"
#include "testscreen.h"

#include "login/dialogsetting_hdmi.h"
#include "login/dialogsetting_hdmi_237.h"
#include "login/dialogsetting_opt.h"
#include "widget/onoffwidget.h"
#include "widget/remotebtnitem.h"

#include <QComboBox>
#include <QLabel>

using namespace IoFixture;
using OutputMode = FakeDeviceOutputSetting::Mode;

namespace {

// A null result is a valid answer here: dv237HdmiCarriesRoonVolume takes it as proof that no
// button carries the text.
QPushButton *rowButton(QWidget *p_dialog, const QString &p_text)
{
    return TestKit::buttonOf(p_dialog, p_text);
}

// Button 6 lowers and 5 raises the MQA replay gain, and 7 raises the output gain. A failing
// QVERIFY returns from this helper alone, so the calling test records the failure but runs on.
void pressStep(QWidget *p_dialog, int p_btnNo)
{
    QVERIFY(OutputDialogKit::pressStepButton(p_dialog, p_btnNo));
}

} // namespace

// Each test calls startAs first, which gives it a fake device and a parent widget, then builds a
// dialog on that parent. Modal dialogs are driven from callbacks queued in DialogHook before
// exec(), since exec() returns only once the dialog has closed. Checks on traffic read the
// requests the fake device recorded.
class TestOutputSettingDialogs : public QObject
{
    Q_OBJECT
private:
    // Declared before page, so that even without cleanup the widgets would be destroyed first and
    // the device after them.
    std::unique_ptr<FakeDevice> device;
    // Parent of every dialog. It outlives them, so toasts raised as a dialog closes are looked for
    // here.
    std::unique_ptr<QWidget> page;

    // Has to run before the dialog is constructed, because the dialog's first request goes out
    // without any further call from the test.
    void startAs(const QString &p_type)
    {
        device = OutputDialogKit::startDevice(p_type);
        QVERIFY(device);
        page = std::make_unique<QWidget>();
    }

private slots:
    // A desktop screen, on which every dialog has its full height.
    void initTestCase() { TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080)); }
    // Tests index and count DialogHook::seen() from zero, so nothing may carry over from the test
    // before.
    void init() { DialogHook::reset(); }
    void cleanup()
    {
        // A queued answer that no dialog took means an expected dialog did not open.
        QCOMPARE(DialogHook::pending(), 0);
        // The widgets go while the device still exists, not the other way round.
        page.reset();
        device.reset();
        // Objects released with deleteLater() are destroyed now, in the test that made them,
        // instead of during a later one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void hdmiShowsTheDevicesRecord()
    {
        startAs("DV468");
        Dialog::dialogsetting_hdmi dialog(page.get());
        QCOMPARE(dialog.size(), QSize(800, 660));
        // Checked before the test waits on anything, so the reply has not been handled yet. The
        // same button must be enabled once the record has been read.
        QVERIFY(!dialog.applyButton()->isEnabled());
        QVERIFY(device->waitFor("output.setting.get"));
        // Output mode 2 is the HDMI record. The optical dialog asks for mode 1.
        QCOMPARE(device->last("output.setting.get").json(), (QJsonObject{{"outputMode", 2}}));
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        QCOMPARE(dialog.listBox(0)->currentText(), QString("Decoder"));
        QCOMPARE(dialog.listBox(1)->currentText(), QString("88.2 Khz"));
        QCOMPARE(dialog.listBox(2)->currentText(), QString("PCM"));
        QCOMPARE(dialog.listBox(3)->currentText(), QString("Fixed"));
        QVERIFY(dialog.findChild<OnOffWidget *>()->getValue());
        // The label pads the number with eleven spaces before the unit, and the comparison
        // includes them.
        QCOMPARE(dialog.gainLabel("mqaRelplayGain")->text(), QString("-4           dB"));
        QCOMPARE(dialog.gainLabel("outputGain")->text(), QString("-7           dB"));
        // Compares the whole list, so an extra, missing or reordered toast fails as well as a
        // changed text.
        QCOMPARE(ToastProbe::texts(&dialog), (QStringList{"Save the information from the Lirk deive.",
                                                          "The current HDMI setting information is displayed on the screen."}));
        QVERIFY(dialog.applyButton()->isEnabled());
    }

    // The dialog must send back the record it read, not one rebuilt from its widgets. The record
    // here has one key missing and one value the list cannot show, and both have to survive an
    // apply without edits.
    void hdmiApplyGivesBackWhatWasRead()
    {
        startAs("DV468");
        QJsonObject partial = FakeDeviceOutputSetting::sampleRecord("isHdmiPassThrough");
        partial.remove("codecTrim"); // a key the device left out is not made up
        partial.insert("samplingRate", 9); // beyond the list
        FakeDeviceOutputSetting::setRecord(*device, 2, partial);
        auto dialog = std::make_unique<Dialog::dialogsetting_hdmi>(page.get());
        QVERIFY(OutputDialogKit::waitForReading(*dialog));
        // QComboBox reports -1 for no selection. The 9 has no entry to show, but it must still be
        // in the data sent below.
        QCOMPARE(dialog->listBox(1)->currentIndex(), -1);
        dialog->applyButton()->click();
        QVERIFY(device->waitFor("output.setting.set"));
        QJsonObject body = device->last("output.setting.set").json();
        QCOMPARE(body.value("outputMode").toInt(), 2);
        // Comparing whole objects proves two things at once: samplingRate is still 9, and
        // codecTrim was not added with a default.
        QCOMPARE(body.value("data").toObject(), partial);
        // An accepted apply makes the HDMI dialog ask for the input and output modes again, once
        // per apply.
        QVERIFY(device->waitFor("in.out.mode.get"));
        QTRY_VERIFY(ToastProbe::texts(dialog.get()).contains("Setting modification was successful."));
        QVERIFY(dialog->isVisible() || !dialog->result()); // stays open: never closed with a result
        // accept() would have left 1 here. The optical dialog does end with 1 after an accepted
        // apply.
        QCOMPARE(dialog->result(), 0);

        // An edit reaches the device, and the next dialog shows it.
        dialog->listBox(0)->setCurrentIndex(0);
        dialog->applyButton()->click();
        // The count covers the whole test, so 2 means the request of this second click and not the
        // earlier one.
        QVERIFY(device->waitFor("output.setting.set", 2));
        QCOMPARE(device->last("output.setting.set").json().value("data").toObject().value("mqaType").toInt(), 0);
        // The mode request follows the reply to the set request, so it needs a moment to arrive.
        // The pause also lets a surplus request show up before the exact count.
        QTest::qWait(100);
        QCOMPARE(device->requests("in.out.mode.get").size(), 2);
        // The new dialog is constructed before the assignment destroys the old one. It starts
        // without any edits, so "Authenticator", entry 0, can only come from what the device
        // stored.
        dialog = std::make_unique<Dialog::dialogsetting_hdmi>(page.get());
        QVERIFY(OutputDialogKit::waitForReading(*dialog));
        QCOMPARE(dialog->listBox(0)->currentText(), QString("Authenticator"));
    }

    // A refusal closes the dialog with result 0, whereas an accepted apply leaves it open.
    void hdmiRefusedApplyCloses()
    {
        startAs("DV468");
        FakeDeviceOutputSetting::setReplyMode(*device, "output.setting.set", OutputMode::Fail);
        Dialog::dialogsetting_hdmi dialog(page.get());
        // Queued before exec(), which blocks until the refused reply closes the dialog. The
        // callback runs inside that modal loop.
        DialogHook::answerNext([&](QDialog *) {
            QVERIFY(OutputDialogKit::waitForReading(dialog));
            dialog.applyButton()->click();
        });
        QCOMPARE(dialog.exec(), 0);
        // The toast is looked for on the parent, because the dialog has closed by now.
        QVERIFY(ToastProbe::texts(page.get()).contains("Failed to modify settings."));
        QCOMPARE(device->requests("in.out.mode.get").size(), 0);
    }

    // With the reading held back there is no record to edit or return. Neither a gain step nor a
    // click on apply may produce a request made of defaults.
    void applyBeforeTheReadingSendsNothing()
    {
        startAs("DV468");
        FakeDeviceOutputSetting::setReplyMode(*device, "output.setting.get", OutputMode::Hold);
        Dialog::dialogsetting_hdmi dialog(page.get());
        QVERIFY(device->waitFor("output.setting.get"));
        pressStep(&dialog, 6);
        dialog.applyButton()->click();
        // Something that must not happen can only be checked after giving it time to happen.
        QTest::qWait(150);
        QCOMPARE(device->requests("output.setting.set").size(), 0);
    }

    // The gain runs from -20 to 0 in steps of one, and presses beyond either end are ignored.
    // Label and record are both checked, since a label that stops at the limit could hide a record
    // that goes on.
    void gainStepsStayInRange()
    {
        startAs("DV468");
        QJsonObject zero = FakeDeviceOutputSetting::sampleRecord("isHdmiPassThrough");
        zero.insert("mqaRelplayGain", 0);
        FakeDeviceOutputSetting::setRecord(*device, 2, zero);
        Dialog::dialogsetting_hdmi dialog(page.get());
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        // Starting from 0, twenty presses reach -20 and the twenty-first must change nothing.
        for (int i = 0; i < 21; ++i)
            pressStep(&dialog, 6);
        QCOMPARE(dialog.gainValue("mqaRelplayGain"), -20);
        QCOMPARE(dialog.gainLabel("mqaRelplayGain")->text(), QString("-20") + QString(11, ' ') + "dB");
        QCOMPARE(dialog.record().value("mqaRelplayGain").toInt(), -20);
        // Twenty presses lead from -20 back to 0, and the last five must be ignored.
        for (int i = 0; i < 25; ++i)
            pressStep(&dialog, 5);
        QCOMPARE(dialog.record().value("mqaRelplayGain").toInt(), 0);
        QCOMPARE(dialog.gainLabel("mqaRelplayGain")->text(), QString("0") + QString(11, ' ') + "dB");
        // The output gain is a row of its own.
        QCOMPARE(dialog.record().value("outputGain").toInt(), -7);
        // One step up takes the output gain from -7 to -6, although the other row has just been
        // moved to its upper limit.
        pressStep(&dialog, 7);
        QCOMPARE(dialog.record().value("outputGain").toInt(), -6);
    }

    // Both rows open a notice through the same steps, so each case checks the title and a phrase
    // from the body to tell the two apart.
    void gainNamesOpenTheirOwnNotices_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("title");
        QTest::newRow("MQA") << "MQA Replay Gain" << "HDMI MQA Replay Gain Notice!!!";
        QTest::newRow("output") << "Output Gain" << "HDMI Output Gain Notice!!!";
    }
    void gainNamesOpenTheirOwnNotices()
    {
        QFETCH(QString, row);
        QFETCH(QString, title);
        startAs("DV468");
        Dialog::dialogsetting_hdmi dialog(page.get());
        // The answer is queued before the click, so it is ready whenever the notice opens.
        DialogHook::answerNext("Confirm");
        rowButton(&dialog, row)->click();
        QTRY_COMPARE(DialogHook::seen().size(), 1);
        QVERIFY(DialogHook::seen().at(0).text.contains(title));
        QVERIFY(DialogHook::seen().at(0).text.contains(row == "Output Gain" ? "Adjusts the Digital Output Gain."
                                                                            : "when playing MQA."));
    }

    // Follows one modal dialog opened from another. The outer callback drives the settings dialog
    // while exec() runs, and the answers queued inside it serve the notices, so seen() holds the
    // settings dialog at 0 and the notices at 1 and 2.
    void passThroughNoticeOpensInsideTheScreen()
    {
        const QRect screenArea(0, 0, 1280, 800);
        TestScreen::setPrimaryGeometry(screenArea);
        startAs("DV468");
        page->setGeometry(0, 0, 1280, 800);
        page->show();
        Dialog::dialogsetting_hdmi dialog(page.get());
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        // Later checks compare with this value, so the test holds whichever way the sample record
        // is set.
        const bool before = dialog.record().value("isHdmiPassThrough").toBool();
        // Stays -1 if the callback never gets this far, which the comparison with 1 after exec()
        // then reports.
        int seenEarly = -1;
        DialogHook::answerNext([&](QDialog *) {
            DialogHook::answerNext("Confirm");
            rowButton(&dialog, "HDMI Passthrough")->click();
            // Record and switch change with the click itself, before the notice has opened.
            QCOMPARE(dialog.record().value("isHdmiPassThrough").toBool(), !before);
            QCOMPARE(dialog.findChild<OnOffWidget *>()->getValue(), !before);
            // At 300 ms of the 500 ms delay, seen() must still hold the settings dialog alone.
            QTest::qWait(300);
            seenEarly = DialogHook::seen().size();
            QTRY_COMPARE(DialogHook::seen().size(), 2);
            DialogHook::answerNext("Confirm");
            // The second click flips the setting back, which is why the record equals its first
            // value at the end. It must open a notice too.
            rowButton(&dialog, "HDMI Passthrough")->click();
            QTRY_COMPARE(DialogHook::seen().size(), 3);
            // Ends the modal loop, without which exec() below would not return.
            dialog.reject();
        });
        dialog.exec();
        QCOMPARE(seenEarly, 1); // the notice waits its 500 ms
        const DialogHook::Seen notice = DialogHook::seen().at(1);
        QVERIFY(notice.text.contains("HDMI Passthrough Notice!!!"));
        // The setting has already changed when the notice opens, so it offers no way to cancel.
        QVERIFY(!notice.buttons.contains("Cancel"));
        QVERIFY2(screenArea.contains(notice.geometry), qPrintable(QString("notice at %1,%2 %3x%4")
                                                                     .arg(notice.geometry.x()).arg(notice.geometry.y())
                                                                     .arg(notice.geometry.width()).arg(notice.geometry.height())));
        QCOMPARE(dialog.record().value("isHdmiPassThrough").toBool(), before);
    }

    // The DV237 dialog shows no row for the Roon volume but must keep the value from the record
    // and send it back.
    void dv237HdmiCarriesRoonVolume()
    {
        startAs("DV237");
        Dialog::dialogsetting_hdmi_237 dialog(page.get());
        // Its six 70-px rows, the title bar and the button row need 590, not
        // the frame's 560: it grows to them instead of scrolling its buttons.
        QCOMPARE(dialog.size(), QSize(800, 590));
        QVERIFY(!rowButton(&dialog, "Roon Volume Control"));
        for (QLabel *label : dialog.findChildren<QLabel *>())
            QVERIFY(label->text() != "Roon Volume Control");
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        dialog.applyButton()->click();
        QVERIFY(device->waitFor("output.setting.set"));
        // toInt() gives 0 for a missing key, so 1 proves the hidden value was really sent.
        QCOMPARE(device->last("output.setting.set").json().value("data").toObject().value("roonVolume").toInt(), 1);
        QTRY_VERIFY(ToastProbe::texts(&dialog).contains("Setting modification was successful."));
        QVERIFY(device->waitFor("in.out.mode.get"));
    }

    // The result is what exec() returns: 1 when the device accepts the change, 0 when it refuses.
    void opticalApplyClosesWithTheAnswer_data()
    {
        QTest::addColumn<bool>("flagRefused");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << false << 1 << "Setting modification was successful.";
        QTest::newRow("refused") << true << 0 << "Failed to modify settings.";
    }
    // Unlike the HDMI dialog, the optical one closes on either answer, so in both cases the toast
    // is looked for on the parent.
    void opticalApplyClosesWithTheAnswer()
    {
        QFETCH(bool, flagRefused);
        QFETCH(int, result);
        QFETCH(QString, toast);
        startAs("DV468");
        if (flagRefused)
            FakeDeviceOutputSetting::setReplyMode(*device, "output.setting.set", OutputMode::Fail);
        Dialog::dialogsetting_opt dialog(page.get());
        QCOMPARE(dialog.size(), QSize(800, 260));
        DialogHook::answerNext([&](QDialog *) {
            QVERIFY(OutputDialogKit::waitForReading(dialog));
            QCOMPARE(dialog.listBox(0)->currentText(), QString(" 20bit"));
            QCOMPARE(dialog.listBox(1)->currentText(), QString(" 48kHz"));
            // The leading space belongs to the entry's text. Without it findText() would return -1
            // and the selection would be cleared.
            dialog.listBox(0)->setCurrentIndex(dialog.listBox(0)->findText(" 24bit"));
            dialog.applyButton()->click();
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(device->last("output.setting.get").json(), (QJsonObject{{"outputMode", 1}}));
        QJsonObject expected = FakeDeviceOutputSetting::sampleRecord("isOptPassThrough");
        // The one edit, from 20 to 24 bit, appears as opticalMsb 8. The other keys must come back
        // as they were read.
        expected.insert("opticalMsb", 8);
        QCOMPARE(device->last("output.setting.set").json(), (QJsonObject{{"data", expected}, {"outputMode", 1}}));
        QVERIFY(ToastProbe::texts(page.get()).contains(toast));
        QTest::qWait(100);
        // An optical change does not make the dialog ask for the modes again, even when it was
        // accepted.
        QCOMPARE(device->requests("in.out.mode.get").size(), 0);
    }

    // Return and Enter must leave the dialog open, and Escape must close it with 0. The dialog is
    // then destroyed with its request unanswered, to show that nothing reaches it afterwards.
    void keysAndLateReplies()
    {
        startAs("DV468");
        FakeDeviceOutputSetting::setReplyMode(*device, "output.setting.get", OutputMode::Hold);
        // Created on the heap so that the test decides when it goes: before the device stops, not
        // at the end of the scope.
        auto *dialog = new Dialog::dialogsetting_opt(page.get());
        bool flagOpenAfterEnter = false;
        DialogHook::answerNext([&](QDialog *p_dialog) {
            QTest::keyClick(p_dialog, Qt::Key_Return);
            QTest::keyClick(p_dialog, Qt::Key_Enter);
            // Noted here and checked after exec(), because Escape hides the dialog right
            // afterwards.
            flagOpenAfterEnter = p_dialog->isVisible();
            QTest::keyClick(p_dialog, Qt::Key_Escape);
        });
        QCOMPARE(dialog->exec(), 0);
        QVERIFY(flagOpenAfterEnter);
        delete dialog; // its held reading goes with it
        device->stop();
        // Runs the event loop once more, so a handler still bound to the deleted dialog would have
        // its chance to run within this test.
        QTest::qWait(100);
    }
};

LIRK_TEST(TestOutputSettingDialogs)
#include "tst_outputsettingdialogs.moc"
