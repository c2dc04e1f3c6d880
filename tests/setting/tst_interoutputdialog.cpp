// The DV237's digital and I2S output dialog against the fake device's
// record: the I2S mode drawn from "javs" and chosen by its picture buttons,
// what Apply gives back, the replies per model and the MQA gain's notice.
#include "outputdialogkit.h"
#include "testregistry.h"
#include "testscreen.h"

#include "login/dialogsetting_interoutput_237.h"
#include "widget/btnlabel.h"

#include <QComboBox>
#include <QLabel>

using I2sDialog = Dialog::dialogsetting_interoutput_237;

namespace {

// The picture buttons carry their number in the "btnNo" property: 77 chooses mode A and 78 chooses
// mode B.
BtnLabel *modeButton(QWidget *p_dialog, int p_btnNo)
{
    return OutputDialogKit::childWithProperty<BtnLabel>(p_dialog, "btnNo", p_btnNo);
}

QString modeShown(QWidget *p_dialog)
{
    return p_dialog->findChild<QLabel *>("lb_dviMode")->text();
}

// "A", "B" or "" for the frame drawn gold.
QString modeFramed(QWidget *p_dialog)
{
    // Both names are collected, so two gold frames give "AB". Comparing with "B" therefore also
    // proves that A is not gold.
    QString framed;
    for (const char *mode : {"A", "B"}) {
        const QString name = QStringLiteral("widget_dvi%1").arg(mode);
        QWidget *frame = p_dialog->findChild<QWidget *>(name);
        if (frame && frame->styleSheet() == QStringLiteral("#%1 { border:3px solid #B18658; }").arg(name))
            framed += QLatin1String(mode);
    }
    return framed;
}

} // namespace

class TestInterOutputDialog : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<QWidget> page;

    // The page is the dialog's parent and receives the toasts that are shown once the dialog has
    // closed.
    void startAs(const QString &p_type, const QJsonObject &p_record = QJsonObject())
    {
        device = OutputDialogKit::startDevice(p_type, p_record, QStringLiteral("isHdmiPassThrough"));
        QVERIFY(device);
        page = std::make_unique<QWidget>();
    }

private slots:
    // A desktop screen, on which every dialog has its full height.
    void initTestCase() { TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080)); }
    void init() { DialogHook::reset(); }
    void cleanup()
    {
        QCOMPARE(DialogHook::pending(), 0);
        // The page goes before the device, so no widget is left that could still talk to a closed
        // server.
        page.reset();
        device.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void showsTheRecordWithItsMode()
    {
        startAs("DV237", {{"javs", 2}});
        I2sDialog dialog(page.get());
        QCOMPARE(dialog.size(), QSize(800, 830));
        // Before the reading arrives the label already says A, but no frame is gold, so the
        // default cannot be mistaken for the device's own setting.
        QCOMPARE(modeShown(&dialog), QString("A Mode"));
        QCOMPARE(modeFramed(&dialog), QString());
        QVERIFY(device->waitFor("output.setting.get"));
        QCOMPARE(device->last("output.setting.get").json(), (QJsonObject{{"outputMode", 1}}));
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        QCOMPARE(dialog.listBox(0)->currentText(), QString("Decoder"));
        QCOMPARE(dialog.listBox(1)->currentText(), QString("88.2 Khz"));
        QCOMPARE(dialog.listBox(2)->currentText(), QString("PCM"));
        QCOMPARE(dialog.gainLabel("mqaRelplayGain")->text(), QString("-4") + QString(11, ' ') + "dB");
        // A "javs" value of 2 is drawn as mode B, in the label, the frame and the colour of button
        // 78 alike.
        QCOMPARE(modeShown(&dialog), QString("B Mode"));
        QCOMPARE(modeFramed(&dialog), QString("B"));
        QVERIFY(modeButton(&dialog, 78)->textStyle().contains("color:#B18658;"));
        QVERIFY(modeButton(&dialog, 77)->textStyle().contains("color:#707070;"));
        QCOMPARE(dialog.record().value("javs").toInt(), 2); // kept until the user chooses
        QCOMPARE(ToastProbe::texts(&dialog),
                 (QStringList{"Save the information from the Lirk deive.",
                              "The current HDMI setting information is displayed on the screen."}));
    }

    void modeChoiceGoesOutWithApply()
    {
        startAs("DV237", {{"roonVolume", 1}, {"outputGain", -5}, {"isDigitalPassThrough", true}});
        I2sDialog dialog(page.get());
        // The callback runs inside exec() below and plays the user: choose B, go back to A, then
        // apply. The references it captures stay valid because exec() returns before the locals
        // end.
        DialogHook::answerNext([&](QDialog *) {
            QVERIFY(OutputDialogKit::waitForReading(dialog));
            QCOMPARE(modeFramed(&dialog), QString("A"));
            modeButton(&dialog, 78)->click();
            QCOMPARE(modeShown(&dialog), QString("B Mode"));
            QCOMPARE(modeFramed(&dialog), QString("B"));
            QCOMPARE(ToastProbe::texts(&dialog).last(), QString("javs Audio output B mode is selected."));
            modeButton(&dialog, 77)->click();
            QCOMPARE(ToastProbe::texts(&dialog).last(), QString("javs Audio output A mode is selected."));
            QCOMPARE(modeFramed(&dialog), QString("A"));
            // Choosing a mode changes only the dialog. The short wait would let a request sent too
            // early show up in the count.
            QTest::qWait(100);
            QCOMPARE(device->requests("output.setting.set").size(), 0);
            dialog.applyButton()->click();
        });
        QCOMPARE(dialog.exec(), 1);
        // The expected record is the sample with the values given at the start and "javs" set to 0
        // for the final choice of A. The whole object is compared, so a missing or extra field
        // fails too.
        QJsonObject expected = FakeDeviceOutputSetting::sampleRecord("isHdmiPassThrough");
        expected.insert("roonVolume", 1);
        expected.insert("outputGain", -5);
        expected.insert("javs", 0);
        QCOMPARE(device->last("output.setting.set").json(), (QJsonObject{{"data", expected}, {"outputMode", 1}}));
        // The dialog has closed by now, so the success message is looked for on the page.
        QVERIFY(ToastProbe::texts(page.get()).contains("Setting modification was successful."));
        QTest::qWait(100);
        // Exactly one reading of the modes follows a successful Apply. The wait before it would
        // reveal a second one.
        QCOMPARE(device->requests("in.out.mode.get").size(), 1);
    }

    // An accepted Apply leaves the DV468 dialog open with a toast and one new reading of the
    // modes. A refused one closes the dialog on both models, but only the DV468 tells the user.
    void repliesPerModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("flagRefused");
        QTest::addColumn<bool>("flagStaysOpen");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("followUps");
        QTest::newRow("DV468 accepted") << "DV468" << false << true << "Setting modification was successful." << 1;
        QTest::newRow("DV468 refused") << "DV468" << true << false << "Failed to modify settings." << 0;
        QTest::newRow("DV237 refused") << "DV237" << true << false << "" << 0;
    }
    void repliesPerModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, flagRefused);
        QFETCH(bool, flagStaysOpen);
        QFETCH(QString, toast);
        QFETCH(int, followUps);
        startAs(model);
        if (flagRefused)
            FakeDeviceOutputSetting::setReplyMode(*device, "output.setting.set", FakeDeviceOutputSetting::Mode::Fail);
        I2sDialog dialog(page.get());
        bool flagOpen = false;
        QStringList told;
        DialogHook::answerNext([&](QDialog *) {
            QVERIFY(OutputDialogKit::waitForReading(dialog));
            dialog.applyButton()->click();
            if (flagStaysOpen) {
                // The reply arrives asynchronously, so these checks poll while events are
                // processed.
                QTRY_VERIFY(ToastProbe::texts(&dialog).contains(toast));
                QTRY_COMPARE(device->requests("in.out.mode.get").size(), followUps);
                flagOpen = dialog.isVisible();
                // This dialog does not close by itself, so the test rejects it. That is why exec()
                // gives 0 in this row as well as in the refused ones.
                dialog.reject();
            }
        });
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(flagOpen, flagStaysOpen);
        if (!flagStaysOpen) {
            told = ToastProbe::texts(page.get());
            // An empty toast column means that the failure message must be absent, not merely that
            // it is not checked.
            QCOMPARE(told.contains("Failed to modify settings."), !toast.isEmpty());
            QVERIFY(!told.contains("Setting modification was successful."));
        }
        QTest::qWait(100);
        // Repeated after a pause, so that a follow-up reading sent late, or after a refusal, is
        // also counted.
        QCOMPARE(device->requests("in.out.mode.get").size(), followUps);
    }

    void gainNameOpensItsNotice()
    {
        const QRect screenArea(0, 0, 1280, 1000);
        // Set before the dialog is created, so that the dialog and its notice are placed for the
        // smaller screen.
        TestScreen::setPrimaryGeometry(screenArea);
        startAs("DV237", {{"mqaRelplayGain", -20}});
        I2sDialog dialog(page.get());
        // Stays -1 if the callback never gets this far, which the comparison after exec() then
        // reports.
        int seenEarly = -1;
        DialogHook::answerNext([&](QDialog *) {
            QVERIFY(OutputDialogKit::waitForReading(dialog));
            OutputDialogKit::pressStepButton(&dialog, 6); // "-" at -20 stays
            QCOMPARE(dialog.record().value("mqaRelplayGain").toInt(), -20);
            // Button 5 is the step up, from -20 to -19, and shows that the value was held by its
            // lower limit and not because the buttons were dead.
            OutputDialogKit::pressStepButton(&dialog, 5);
            QCOMPARE(dialog.record().value("mqaRelplayGain").toInt(), -19);
            // The answer for the notice is registered before the click that opens it, because the
            // notice is a second dialog on top of this one.
            DialogHook::answerNext("Confirm");
            TestKit::buttonOf(&dialog, "MQA Replay Gain")->click();
            QTest::qWait(300);
            // Only the settings dialog has been seen 300 ms after the click. The notice opens
            // later than that, and the next line waits for it.
            seenEarly = DialogHook::seen().size();
            QTRY_COMPARE(DialogHook::seen().size(), 2);
            dialog.reject();
        });
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(seenEarly, 1);
        // Index 0 is the settings dialog itself, so the notice is at index 1.
        const DialogHook::Seen notice = DialogHook::seen().at(1);
        QVERIFY(notice.text.contains("HDMI Output Gain Notice!!!"));
        QVERIFY(notice.text.contains("Adjusts the Digital Output Gain."));
        // The whole notice must lie on the screen, not just its top left corner.
        QVERIFY(screenArea.contains(notice.geometry));
    }
};

LIRK_TEST(TestInterOutputDialog)
#include "tst_interoutputdialog.moc"
