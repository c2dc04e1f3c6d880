// The analog output dialogs of the DV468 and DV237 against the fake
// device's records: the volume codes shown and given back, the presets and
// sliders, DRC, CodecTrim and the pre-out list, the replies per model and
// the notices of the question icons.
#include "outputdialogkit.h"
#include "testregistry.h"
#include "testscreen.h"

#include "login/dialogsetting_output.h"
#include "login/dialogsetting_output_237.h"
#include "widget/onoffwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

using OutputSettingMode = FakeDeviceOutputSetting::Mode;

namespace {

// Finds the preset by its visible text and returns null if the dialog has no such button. The
// callers click the result unchecked.
QRadioButton *presetRadio(QWidget *p_dialog, const QString &p_name)
{
    for (QRadioButton *radio : p_dialog->findChildren<QRadioButton *>())
        if (radio->text() == p_name)
            return radio;
    return nullptr;
}

// Joins the names of the checked buttons, so one comparison catches both none checked, an empty
// text, and two at once, such as "Low,User".
QString checkedPreset(QWidget *p_dialog)
{
    QStringList checked;
    for (QRadioButton *radio : p_dialog->findChildren<QRadioButton *>())
        if (radio->isChecked())
            checked << radio->text();
    return checked.join(',');
}

QString labelText(QWidget *p_dialog, const char *p_name)
{
    QLabel *label = p_dialog->findChild<QLabel *>(QLatin1String(p_name));
    return label ? label->text() : QStringLiteral("<none>");
}

QSlider *sliderOf(QWidget *p_dialog, const char *p_name)
{
    return p_dialog->findChild<QSlider *>(QLatin1String(p_name));
}

// -999 stands for a key that is absent or holds no number. It lies outside the values used here,
// so it cannot be mistaken for a setting such as -20.
int recordInt(const Dialog::AbstractOutputSettingDialog &p_dialog, const char *p_key)
{
    return p_dialog.record().value(QLatin1String(p_key)).toInt(-999);
}

} // namespace

// A test starts a fake device with a chosen record, builds a dialog on a plain parent widget and
// waits until the record has been read. It then works the dialog's own controls and compares three
// things: what the dialog shows, the record it keeps, and the request the device received. Toasts
// about the outcome of applying are looked for on the parent, since the dialog has closed by then.
class TestAnalogOutputDialogs : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<QWidget> page;

    // The values in p_analog replace those of the sample record for output mode 1. The device has
    // to run before a dialog is built, because the constructor already asks for the record.
    void startAs(const QString &p_type, const QJsonObject &p_analog = QJsonObject())
    {
        device = OutputDialogKit::startDevice(p_type, p_analog);
        QVERIFY(device);
        page = std::make_unique<QWidget>();
    }

private slots:
    // A desktop screen, on which every dialog has its full height.
    void initTestCase() { TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080)); }
    void init() { DialogHook::reset(); }
    void cleanup()
    {
        // An answer still queued means that a dialog the test counted on did not open.
        QCOMPARE(DialogHook::pending(), 0);
        // The page goes before the device it may still be talking to. Objects handed to
        // deleteLater() are then deleted at once, so they do not live on into the next test.
        page.reset();
        device.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void volumeCodesAreShownAndGivenBack_data()
    {
        QTest::addColumn<int>("minCode");
        QTest::addColumn<int>("maxCode");
        QTest::addColumn<int>("minSlider");
        QTest::addColumn<int>("maxSlider");
        QTest::addColumn<QString>("maxShown");
        QTest::addColumn<QString>("preset");
        // The lower slider stands at code - 80, so 5 gives -75. The upper one counts tenths of a
        // dB and stands at code x 5 - 50, so 14 gives 20, shown as 2dB.
        QTest::newRow("user") << 5 << 14 << -75 << 20 << " MAX\n 2dB" << "User";
        QTest::newRow("normal") << 10 << 10 << -70 << 0 << " MAX\n 0dB" << "Normal";
        QTest::newRow("low") << 0 << 0 << -80 << -50 << " MAX\n -5dB" << "Low";
        QTest::newRow("high") << 20 << 20 << -60 << 50 << " MAX\n 5dB" << "High";
        // Code 15 puts the upper slider at 25, which is 2.5 dB. The pair 20 and 15 belongs to no
        // preset, so the choice is "User".
        QTest::newRow("odd maximum") << 20 << 15 << -60 << 25 << " MAX\n 2.5dB" << "User";
    }
    void volumeCodesAreShownAndGivenBack()
    {
        QFETCH(int, minCode);
        QFETCH(int, maxCode);
        QFETCH(int, minSlider);
        QFETCH(int, maxSlider);
        QFETCH(QString, maxShown);
        QFETCH(QString, preset);
        startAs("DV468", {{"volumeMinLevel", minCode}, {"volumeMaxLevel", maxCode}});
        Dialog::dialogsetting_output dialog(page.get());
        QCOMPARE(dialog.size(), QSize(800, 910));
        QVERIFY(device->waitFor("output.setting.get"));
        // The dialog sends this request when it is built, without being shown. The body is
        // compared as a whole, so it may hold nothing but the output mode.
        QCOMPARE(device->last("output.setting.get").json(), (QJsonObject{{"outputMode", 1}}));
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        QCOMPARE(sliderOf(&dialog, "slider_vol_Min")->value(), minSlider);
        QCOMPARE(sliderOf(&dialog, "slider_vol_Max")->value(), maxSlider);
        QCOMPARE(labelText(&dialog, "lb_volumnNumMin"), QString(" MIN\n %1dB").arg(minSlider));
        QCOMPARE(labelText(&dialog, "lb_volumnNumMax"), maxShown);
        QCOMPARE(checkedPreset(&dialog), preset);
        QCOMPARE(ToastProbe::texts(&dialog),
                 (QStringList{"Save the information from the Lirk deive.",
                              "The current OUTPUT setting information is displayed on the screen."}));

        // Nothing edited: the device gets back what it sent.
        DialogHook::answerNext([&](QDialog *) { dialog.applyButton()->click(); });
        QCOMPARE(dialog.exec(), 1);
        QJsonObject sent = device->last("output.setting.set").json();
        QCOMPARE(sent.value("outputMode").toInt(), 1);
        // Comparing the whole object covers the fields the dialog has no control for. The fake's
        // record is read after the sending, so the two codes are also checked against the row's
        // own values below.
        QCOMPARE(sent.value("data").toObject(), FakeDeviceOutputSetting::record(*device, 1));
        QCOMPARE(sent.value("data").toObject().value("volumeMinLevel").toInt(), minCode);
        QCOMPARE(sent.value("data").toObject().value("volumeMaxLevel").toInt(), maxCode);
        QVERIFY(ToastProbe::texts(page.get()).contains("Setting modification was successful."));
        // A DV468 is not asked for its modes again.
        QTest::qWait(100);
        QCOMPARE(device->requests("in.out.mode.get").size(), 0);
    }

    void drcCodecTrimAndPreoutFollowTheDevice()
    {
        startAs("DV468", {{"drcInfo", 1}, {"codecTrim", -6}, {"preoutLevelInfo", -1}, {"samplingRate", 6},
                          {"mqaRelplayGain", 0}});
        Dialog::dialogsetting_output dialog(page.get());
        auto *drc = dialog.findChild<OnOffWidget *>();
        // The switch starts off and turns on with the reading, so the value seen afterwards does
        // come from drcInfo 1.
        QVERIFY(!drc->getValue());
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        QVERIFY(drc->getValue());
        QCOMPARE(dialog.gainLabel("codecTrim")->text(), QString("-6") + QString(11, ' ') + "dB");
        QCOMPARE(dialog.gainLabel("mqaRelplayGain")->text(), QString("0") + QString(11, ' ') + "dB");
        // The list positions are not the codes: -1 in the record is " OFF", and further down " 200
        // mv" writes 2 and " 2000 mv" writes 6. The leading space is part of the entries.
        QCOMPARE(dialog.listBox(0)->currentText(), QString(" OFF"));
        QCOMPARE(dialog.listBox(1)->currentText(), QString(" 192 Khz"));

        // The first step starts from the device's value.
        QVERIFY(OutputDialogKit::pressStepButton(&dialog, 1));
        QCOMPARE(dialog.gainLabel("codecTrim")->text(), QString("-7") + QString(11, ' ') + "dB");
        QCOMPARE(recordInt(dialog, "codecTrim"), -7);
        QVERIFY(OutputDialogKit::pressStepButton(&dialog, 2)); // MQA "+" at 0 stays 0
        QCOMPARE(recordInt(dialog, "mqaRelplayGain"), 0);
        // Button 3 lowers the MQA gain. Arriving at -1 also shows that the "+" pressed at 0 left
        // nothing behind to be made up for.
        QVERIFY(OutputDialogKit::pressStepButton(&dialog, 3));
        QCOMPARE(recordInt(dialog, "mqaRelplayGain"), -1);

        // The row's name toggles the switch as the switch's own cover does.
        TestKit::buttonOf(&dialog, "DRC Mode")->click();
        QVERIFY(!drc->getValue());
        // The record holds the switch as the number 0 or 1. A comparison with QJsonValue would not
        // accept false or true.
        QCOMPARE(dialog.record().value("drcInfo"), QJsonValue(0));
        QPushButton *cover = drc->findChild<QPushButton *>();
        QVERIFY(cover);
        cover->click();
        QVERIFY(drc->getValue());
        QCOMPARE(dialog.record().value("drcInfo"), QJsonValue(1));

        dialog.listBox(0)->setCurrentIndex(dialog.listBox(0)->findText(" 200 mv"));
        QCOMPARE(recordInt(dialog, "preoutLevelInfo"), 2);
        dialog.listBox(0)->setCurrentIndex(dialog.listBox(0)->findText(" 2000 mv"));
        QCOMPARE(recordInt(dialog, "preoutLevelInfo"), 6);
        // Applies to the saving alone; the record was read before. The refused request is still
        // kept by the fake, so the edits it carried can be checked below.
        FakeDeviceOutputSetting::setReplyMode(*device, "output.setting.set", OutputSettingMode::Fail);
        DialogHook::answerNext([&](QDialog *) { dialog.applyButton()->click(); });
        QCOMPARE(dialog.exec(), 0);
        QVERIFY(ToastProbe::texts(page.get()).contains("Failed to modify settings."));
        const QJsonObject sent = device->last("output.setting.set").json().value("data").toObject();
        QCOMPARE(sent.value("codecTrim").toInt(), -7);
        QCOMPARE(sent.value("drcInfo"), QJsonValue(1));
        QCOMPARE(sent.value("preoutLevelInfo").toInt(), 6);
        QCOMPARE(sent.value("mqaRelplayGain").toInt(), -1);
    }

    void presetsFromTheStartPositions()
    {
        startAs("DV468");
        // Set before the dialog is built, as its constructor sends the request. With the answer
        // held back, the dialog stays at its start positions with an empty record.
        FakeDeviceOutputSetting::setReplyMode(*device, "output.setting.get", OutputSettingMode::Hold);
        Dialog::dialogsetting_output dialog(page.get());
        QVERIFY(device->waitFor("output.setting.get"));
        QCOMPARE(labelText(&dialog, "lb_volumnNumMin"), QString());
        QCOMPARE(sliderOf(&dialog, "slider_vol_Min")->value(), -80);
        QCOMPARE(sliderOf(&dialog, "slider_vol_Max")->value(), -50);
        QVERIFY(dialog.record().isEmpty());

        // The sliders stand there already: only the preset's own step runs.
        presetRadio(&dialog, "Low")->click();
        QCOMPARE(recordInt(dialog, "volumeMinLevel"), 0);
        QCOMPARE(recordInt(dialog, "volumeMaxLevel"), 0);
        // These texts lack the spaces that the slider handlers put in, as in " MIN\n -80dB". A
        // slider set to the value it already has emits no change, so the text here comes from the
        // preset's own step.
        QCOMPARE(labelText(&dialog, "lb_volumnNumMin"), QString("MIN\n-80dB"));
        QCOMPARE(labelText(&dialog, "lb_volumnNumMax"), QString("MAX\n-5dB"));
        QCOMPARE(checkedPreset(&dialog), QString("Low"));
        QCOMPARE(dialog.volumePreset(), int(Dialog::dialogsetting_output::Low));

        // Now the sliders do move. -70 gives the lower code -70 + 80 = 10, and 0 gives the upper
        // code (0 + 50) / 5 = 10.
        presetRadio(&dialog, "Normal")->click();
        QCOMPARE(recordInt(dialog, "volumeMinLevel"), 10);
        QCOMPARE(recordInt(dialog, "volumeMaxLevel"), 10);
        QCOMPARE(sliderOf(&dialog, "slider_vol_Min")->value(), -70);
        QCOMPARE(sliderOf(&dialog, "slider_vol_Max")->value(), 0);
        QCOMPARE(checkedPreset(&dialog), QString("Normal"));

        presetRadio(&dialog, "High")->click();
        QCOMPARE(recordInt(dialog, "volumeMinLevel"), 20);
        QCOMPARE(recordInt(dialog, "volumeMaxLevel"), 20);
        QCOMPARE(checkedPreset(&dialog), QString("High"));

        // "User" keeps everything but the choice.
        presetRadio(&dialog, "User")->click();
        // The codes and the slider stay where "High" put them; what changes is the preset the
        // dialog reports.
        QCOMPARE(recordInt(dialog, "volumeMinLevel"), 20);
        QCOMPARE(sliderOf(&dialog, "slider_vol_Max")->value(), 50);
        QCOMPARE(dialog.volumePreset(), int(Dialog::dialogsetting_output::User));
    }

    void slidersSnapAndWriteTheirCodes_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("code");
        // For the upper slider the expected code is twice the whole tens in position + 50. 30
        // gives 80, so 8 tens and code 16; 16 gives 66, cut to 6 tens and code 12.
        QTest::newRow("max 30") << "slider_vol_Max" << 30 << 30 << " MAX\n 3dB" << 16;
        QTest::newRow("max 15") << "slider_vol_Max" << 15 << 15 << " MAX\n 1dB" << 12;
        QTest::newRow("max 16") << "slider_vol_Max" << 16 << 16 << " MAX\n 1.5dB" << 12;
        QTest::newRow("max -15") << "slider_vol_Max" << -15 << -15 << " MAX\n -1.5dB" << 6;
        QTest::newRow("max 50") << "slider_vol_Max" << 50 << 50 << " MAX\n 5dB" << 20;
        // The upper slider ends at -50, so -60 is held there and gives code 0. The lower one ends
        // at -60, so -55 in the last row is held there and gives -60 + 80 = 20.
        QTest::newRow("max below the floor") << "slider_vol_Max" << -60 << -50 << " MAX\n -5dB" << 0;
        QTest::newRow("min -72") << "slider_vol_Min" << -72 << -72 << " MIN\n -72dB" << 8;
        QTest::newRow("min above the top") << "slider_vol_Min" << -55 << -60 << " MIN\n -60dB" << 20;
    }
    void slidersSnapAndWriteTheirCodes()
    {
        QFETCH(QString, slider);
        QFETCH(int, moved);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(int, code);
        // Starts on the pair of the "Normal" preset, so that the change to "User" after moving one
        // slider can be seen.
        startAs("DV468", {{"volumeMinLevel", 10}, {"volumeMaxLevel", 10}});
        Dialog::dialogsetting_output dialog(page.get());
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        QCOMPARE(checkedPreset(&dialog), QString("Normal"));
        const bool flagMax = slider == "slider_vol_Max";
        sliderOf(&dialog, qPrintable(slider))->setValue(moved);
        QCOMPARE(sliderOf(&dialog, qPrintable(slider))->value(), position);
        QCOMPARE(labelText(&dialog, flagMax ? "lb_volumnNumMax" : "lb_volumnNumMin"), shown);
        QCOMPARE(recordInt(dialog, flagMax ? "volumeMaxLevel" : "volumeMinLevel"), code);
        // Moving one slider must leave the code of the other at 10.
        QCOMPARE(recordInt(dialog, flagMax ? "volumeMinLevel" : "volumeMaxLevel"), 10);
        QCOMPARE(checkedPreset(&dialog), QString("User"));
        // The button is clicked without exec(), so nothing blocks and the request has to be waited
        // for.
        dialog.applyButton()->click();
        QVERIFY(device->waitFor("output.setting.set"));
        QCOMPARE(device->last("output.setting.set").json().value("data").toObject().value(
                     flagMax ? "volumeMaxLevel" : "volumeMinLevel").toInt(), code);
    }

    void dv237HasThreeRowsAndClosesWithTheAnswer_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("flagRefused");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("toast");
        QTest::newRow("DV237 accepted") << "DV237" << false << 1 << "Setting modification was successful.";
        // The empty toast means that this dialog stays silent about the failure on a DV237. On a
        // DV468, in the next row, the same dialog class reports it.
        QTest::newRow("DV237 refused") << "DV237" << true << 0 << "";
        QTest::newRow("DV468 refused") << "DV468" << true << 0 << "Failed to modify settings.";
    }
    void dv237HasThreeRowsAndClosesWithTheAnswer()
    {
        QFETCH(QString, model);
        QFETCH(bool, flagRefused);
        QFETCH(int, result);
        QFETCH(QString, toast);
        // CodecTrim starts at its lowest value, -20. The volume codes 7 and 13 have no control in
        // this dialog and are there to show that it hands them back.
        startAs(model, {{"codecTrim", -20}, {"preoutLevelInfo", 6}, {"volumeMinLevel", 7}, {"volumeMaxLevel", 13}});
        if (flagRefused)
            FakeDeviceOutputSetting::setReplyMode(*device, "output.setting.set", OutputSettingMode::Fail);
        Dialog::dialogsetting_output_237 dialog(page.get());
        QCOMPARE(dialog.size(), QSize(800, 360));
        QVERIFY(!dialog.findChild<OnOffWidget *>());
        QVERIFY(!dialog.findChild<QSlider *>());
        QVERIFY(!dialog.findChild<QRadioButton *>());
        // gainLabel returns null for a row the dialog does not have, which makes it a check for
        // the absence of the MQA row.
        QVERIFY(!dialog.gainLabel("mqaRelplayGain"));
        QStringList labels;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        QVERIFY(labels.contains("OUTPUT Setting 2"));
        QVERIFY(labels.contains("Preout(XLR) Level Setting"));
        QVERIFY(labels.contains("PCM Resampling Frequency"));
        QVERIFY(!labels.contains("Volume Level Setting"));

        DialogHook::answerNext([&](QDialog *) {
            // The record is read while the dialog is open. Stepping before that would not start
            // from the device's -20.
            QVERIFY(OutputDialogKit::waitForReading(dialog));
            QCOMPARE(dialog.listBox(0)->currentText(), QString(" 2000 mv"));
            QCOMPARE(dialog.listBox(1)->currentText(), QString(" 88.2 Khz"));
            OutputDialogKit::pressStepButton(&dialog, 1); // stays at -20
            QCOMPARE(dialog.gainLabel("codecTrim")->text(), QString("-20") + QString(11, ' ') + "dB");
            // Button 0 raises the value to -19. A step below the floor that had been counted in
            // secret would leave it at -20.
            OutputDialogKit::pressStepButton(&dialog, 0);
            dialog.applyButton()->click();
        });
        QCOMPARE(dialog.exec(), result);
        // The expected body is the sample record with the row's start values and the one edit,
        // -19, laid over it. Fields the dialog does not show have to come back unchanged.
        QJsonObject expected = FakeDeviceOutputSetting::sampleRecord("isOptPassThrough");
        const QJsonObject changes{{"preoutLevelInfo", 6}, {"volumeMinLevel", 7}, {"volumeMaxLevel", 13}, {"codecTrim", -19}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            expected.insert(it.key(), it.value());
        QCOMPARE(device->last("output.setting.set").json(), (QJsonObject{{"data", expected}, {"outputMode", 1}}));
        QCOMPARE(device->last("output.setting.get").json(), (QJsonObject{{"outputMode", 1}}));
        const QStringList told = ToastProbe::texts(page.get());
        QCOMPARE(told.contains("Setting modification was successful."), !flagRefused);
        QCOMPARE(told.contains("Failed to modify settings."), toast == "Failed to modify settings.");
        QTest::qWait(100);
        // An accepted change on the DV237 makes the program ask for the input and output modes
        // once more; after a refusal it does not. The wait above gives that request time to
        // arrive.
        QCOMPARE(device->requests("in.out.mode.get").size(), flagRefused ? 0 : 1);
    }

    void noticesOpenFromTheirIcons_data()
    {
        QTest::addColumn<bool>("flag237");
        // The icon is a position counted from the top of the dialog, 0 to 2 on the large dialog
        // and 0 on the small one.
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("DRC") << false << 0 << "Dynamic Range Control Notice!!!" << "When DRC mode is used";
        QTest::newRow("CodecTrim") << false << 1 << "CodecTrim Setting Notice!!!" << "lowering the input level";
        QTest::newRow("MQA") << false << 2 << "HDMI MQA Replay Gain Notice!!!" << "when playing MQA";
        QTest::newRow("DV237 CodecTrim") << true << 0 << "CodecTrim Setting Notice!!!" << "improve clipping";
    }
    void noticesOpenFromTheirIcons()
    {
        QFETCH(bool, flag237);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // A smaller screen than in the other tests, set before the dialog is built; the notice has
        // to fit into it completely.
        const QRect screenArea(0, 0, 1280, 1000);
        TestScreen::setPrimaryGeometry(screenArea);
        startAs(flag237 ? "DV237" : "DV468");
        std::unique_ptr<Dialog::AbstractOutputSettingDialog> dialog;
        if (flag237)
            dialog = std::make_unique<Dialog::dialogsetting_output_237>(page.get());
        else
            dialog = std::make_unique<Dialog::dialogsetting_output>(page.get());
        // -1 would survive if the queued answer did not run, so the comparison after exec() fails
        // in that case too.
        int seenEarly = -1;
        DialogHook::answerNext([&](QDialog *) {
            const QList<QPushButton *> icons = OutputDialogKit::noticeIcons(dialog.get());
            QCOMPARE(icons.size(), flag237 ? 1 : 3);
            // Queued from inside the first answer, so it goes to the notice and not to the
            // settings dialog, which is already open.
            DialogHook::answerNext("Confirm");
            icons.at(icon)->click();
            QTest::qWait(300);
            // 300 ms after the click the hook has still seen one dialog, the settings one. The
            // notice opens with a delay, and the count reaches 2 afterwards.
            seenEarly = DialogHook::seen().size();
            QTRY_COMPARE(DialogHook::seen().size(), 2);
            dialog->reject();
        });
        QCOMPARE(dialog->exec(), 0);
        QCOMPARE(seenEarly, 1);
        // Entry 0 is the settings dialog, entry 1 the notice.
        const DialogHook::Seen notice = DialogHook::seen().at(1);
        QVERIFY(notice.text.contains(title));
        QVERIFY(notice.text.contains(text));
        QVERIFY(!notice.buttons.contains("Cancel"));
        QVERIFY(screenArea.contains(notice.geometry));
        // Reading a notice and leaving with reject() must not write anything to the device.
        QCOMPARE(device->requests("output.setting.set").size(), 0);
    }
};

LIRK_TEST(TestAnalogOutputDialogs)
#include "tst_analogoutputdialogs.moc"
