// The input/output page's presses against the fake device: the mode
// commands and their bodies, the questions before leaving HDMI or USB, the
// USB output path with its DAC dialog, and the output dialogs.
#include "dialoghook.h"
#include "inputoutputfixture.h"
#include "testregistry.h"

#include <QRadioButton>

using namespace IoFixture;

namespace {

// Returns the body of the last request the fake holds for the endpoint, so wait for the request
// first. When a test sends to the same endpoint more than once, wait for the right count, or an
// earlier body may be compared.
QJsonObject bodyOf(FakeDevice &p_device, const QString &p_endpoint)
{
    return p_device.last(p_endpoint).json();
}

// Every command the page may send, and how many of each the fake has got.
QMap<QString, int> commandCounts(FakeDevice &p_device)
{
    QMap<QString, int> counts;
    for (const char *endpoint : {"in.out.mode.get", "input.mode.set", "output.mode.set", "internal.set", "usb.dac.get",
                                 "usb.dac.set"})
        if (const int n = p_device.requests(endpoint).size())
            counts.insert(endpoint, n);
    return counts;
}

} // namespace

// Each test starts a fake device in known modes, opens a page on it, queues answers for the
// dialogs to come, presses a button by number, then compares the request body and the buttons
// drawn. Button numbers belong to a model: 31 is PREAMP on the DV468 but leads to the USB question
// on the DV237. Dialog answers must be queued before the press, since a question may open and be
// answered inside it.
class TestInputOutputCommands : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeDevice> device;

    // Replaces the device, so request counts start afresh. Call it before openPage, because a page
    // takes its modes from the device when it opens. The internal mode is a list of flags, eight
    // for the DV237 and three for the DV468.
    void startAs(const QString &p_type, int p_funcMode, const QString &p_internalMode, int p_outputMode)
    {
        device = std::make_unique<FakeDevice>();
        QVERIFY(startModel(*device, p_type));
        FakeDeviceInputOutput::setModes(*device, p_funcMode, p_internalMode, p_outputMode);
    }

private slots:
    // The queued answers and the dialogs seen are static state shared by all tests. Qt Test calls
    // this before every data row too, so no row starts with what another left behind.
    void init() { DialogHook::reset(); }
    void cleanup()
    {
        // An answer still queued means that a dialog the test expected did not open, which the
        // test's own checks may not have noticed.
        QCOMPARE(DialogHook::pending(), 0);
        device.reset();
        // Carries out the deleteLater calls still queued now, so that objects waiting for deletion
        // do not live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The number sent is not the button's: LINE IN L and R both send 1, and COAX IN on the DV237
    // sends 130. Pressing the input already in use sends 0, as with DV468 button 2 while the
    // current number is 1, which goes back to the device's own source.
    void inputsSendTheirNumber_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("btnNo");
        QTest::addColumn<int>("sent");
        QTest::newRow("DV468 LINE IN L") << "DV468" << 0 << 1 << 1;
        QTest::newRow("DV468 LINE IN R") << "DV468" << 0 << 2 << 1;
        QTest::newRow("DV468 OPT IN") << "DV468" << 1 << 3 << 2;
        QTest::newRow("DV468 selected again") << "DV468" << 1 << 2 << 0;
        QTest::newRow("DV237 LINE IN L") << "DV237" << 0 << 3 << 1;
        QTest::newRow("DV237 LINE IN R") << "DV237" << 0 << 4 << 1;
        QTest::newRow("DV237 COAX IN") << "DV237" << 0 << 6 << 130;
        QTest::newRow("DV237 AES/EBU IN") << "DV237" << 0 << 1 << 5;
        QTest::newRow("DV237 selected again") << "DV237" << 130 << 6 << 0;
    }
    void inputsSendTheirNumber()
    {
        QFETCH(QString, model);
        QFETCH(int, current);
        QFETCH(int, btnNo);
        QFETCH(int, sent);
        startAs(model, current, model == "DV237" ? "0,1,0,0,0,0,0,0" : "1,0,0", 1);
        // The route stores the new number in the fake before answering, so the reply and any later
        // reading agree. The other modes are passed through unchanged.
        device->route("input.mode.set", [this](const FakeHttpServer::Request &p_request) {
            FakeDeviceInputOutput::setModes(*device, p_request.json().value("funcMode").toInt(),
                                            FakeDeviceInputOutput::modes(*device).value("internalMode").toString(), 1);
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(FakeDeviceInputOutput::modes(*device));
            // The delay leaves a gap between the request's arrival and its answer, in which the
            // test can see that the press alone has not changed the drawing.
            reply.delayMs = 200;
            return reply;
        });
        auto page = openPage(*device);
        const QList<int> before = selectedButtons(*page);
        press(*page, btnNo);
        QVERIFY(device->waitFor("input.mode.set"));
        QCOMPARE(bodyOf(*device, "input.mode.set"), (QJsonObject{{"funcMode", sent}}));
        // Drawn only from the answer.
        QCOMPARE(selectedButtons(*page), before);
        QVERIFY(settle(*page));
        QCOMPARE(page->modeState().funcMode, sent);
        // A second page reads the modes anew, which shows that the drawing after the press matches
        // what the device holds and not just what the first page remembers.
        auto again = openPage(*device);
        QCOMPARE(again->modeState().funcMode, sent);
        QCOMPARE(selectedButtons(*again), selectedButtons(*page));
    }

    void dv237InternalOutputsToggleTheirFlag()
    {
        // Flags count from 0. Flag 1 lights button 11 and flag 5 lights button 12, while button 0
        // stands for the device's own source, selected with funcMode 0. Pressing 11 turns flag 1
        // off and sends the whole list with flag 5 kept.
        startAs("DV237", 0, "0,1,0,0,0,1,0,0", 1);
        auto page = openPage(*device);
        QCOMPARE(selectedButtons(*page), (QList<int>{0, 11, 12}));
        press(*page, 11); // COAX OUT off
        QVERIFY(device->waitFor("internal.set"));
        QCOMPARE(bodyOf(*device, "internal.set"), (QJsonObject{{"internalMode", "0,0,0,0,0,1,0,0"}}));
        QVERIFY(settle(*page));
        QCOMPARE(selectedButtons(*page), (QList<int>{0, 12}));

        // Every analog button shows flag 6, and every one of them turns it.
        FakeDeviceInputOutput::setModes(*device, 0, "0,0,0,0,0,1,1,0", 1);
        page = openPage(*device);
        QCOMPARE(selectedButtons(*page), (QList<int>{0, 12, 16, 17, 18, 19}));
        press(*page, 18);
        // Counts run on for as long as the device lives, across both pages: this is the second
        // internal.set, and the press on button 16 below makes the third.
        QVERIFY(device->waitFor("internal.set", 2));
        QCOMPARE(bodyOf(*device, "internal.set"), (QJsonObject{{"internalMode", "0,0,0,0,0,1,0,0"}}));
        QVERIFY(settle(*page));
        QCOMPARE(selectedButtons(*page), (QList<int>{0, 12}));
        // Button 18 turned flag 6 off and button 16 turns it on again, so the flag is shared and
        // not kept per button.
        press(*page, 16);
        QVERIFY(device->waitFor("internal.set", 3));
        QCOMPARE(bodyOf(*device, "internal.set"), (QJsonObject{{"internalMode", "0,0,0,0,0,1,1,0"}}));
    }

    void dv237InternalOutputsAskOutsideTheirMode_data()
    {
        QTest::addColumn<int>("outputMode");
        QTest::addColumn<QString>("answer");
        QTest::newRow("USB, confirmed") << 3 << "Confirm";
        QTest::newRow("USB, cancelled") << 3 << "Cancel";
        QTest::newRow("HDMI, closed") << 2 << "btn_close";
    }
    // With HDMI or USB as the output, pressing an internal output asks first. Confirming only
    // switches the output mode to 1; the flags are not sent, so button 11 lights up from the
    // stored flag 1 and the pressed button 13 does not. Cancelling or closing sends nothing.
    void dv237InternalOutputsAskOutsideTheirMode()
    {
        QFETCH(int, outputMode);
        QFETCH(QString, answer);
        startAs("DV237", 0, "0,1,0,0,0,0,0,0", outputMode);
        auto page = openPage(*device);
        DialogHook::answerNext(answer);
        press(*page, 13);
        // Checked without waiting, because the question is opened and answered within the press.
        QCOMPARE(DialogHook::seen().size(), 1);
        QVERIFY(DialogHook::seen().at(0).text.contains("Would you like to set it to COAX_OUT mode?"));
        QVERIFY(settle(*page));
        if (answer == "Confirm") {
            // The mode goes out as the string "1". QJsonObject comparison tells strings from
            // numbers, so the number 1 would fail here.
            QCOMPARE(bodyOf(*device, "output.mode.set"), (QJsonObject{{"outputMode", "1"}}));
            QCOMPARE(selectedButtons(*page), (QList<int>{0, 11}));
        }
        QCOMPARE(device->requests("output.mode.set").size(), answer == "Confirm" ? 1 : 0);
        QCOMPARE(device->requests("internal.set").size(), 0);
    }

    // Unlike the DV468, where HDMI pressed while in HDMI sends "1" to leave it, the DV237 sends 2
    // again. It is a number here and a string on the DV468.
    void dv237HdmiAlwaysSendsTwo()
    {
        startAs("DV237", 0, "0,1,0,0,0,0,0,0", 2);
        auto page = openPage(*device);
        press(*page, 22);
        QVERIFY(device->waitFor("output.mode.set"));
        QCOMPARE(bodyOf(*device, "output.mode.set"), (QJsonObject{{"outputMode", 2}}));
        QCOMPARE(DialogHook::seen().size(), 0);
    }

    // The three flags are optical, pre-amp and amp. From "0,0,1", PREAMP adds its flag and gives
    // "0,1,1", while AMP would leave no output and so falls back to optical, "1,0,0". With both
    // on, either button drops both and gives "1,0,0". From optical, an analog button replaces it:
    // AMP sends "0,0,1". OPT OUT sends "1,0,0" whatever was set.
    void dv468OutputButtons_data()
    {
        QTest::addColumn<QString>("internalMode");
        QTest::addColumn<int>("outputMode");
        QTest::addColumn<int>("btnNo");
        QTest::addColumn<QString>("question"); // "" for none; confirmed when asked
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("sent");
        QTest::newRow("HDMI while HDMI") << "1,0,0" << 2 << 22 << "" << "output.mode.set" << "1";
        QTest::newRow("HDMI otherwise") << "1,0,0" << 1 << 22 << "" << "output.mode.set" << "2";
        QTest::newRow("HDMI from USB") << "1,0,0" << 3 << 22 << "" << "output.mode.set" << "2";
        QTest::newRow("amp on, PREAMP") << "0,0,1" << 1 << 31 << "" << "internal.set" << "0,1,1";
        QTest::newRow("amp on, AMP") << "0,0,1" << 1 << 34 << "" << "internal.set" << "1,0,0";
        QTest::newRow("both, PREAMP") << "0,1,1" << 1 << 32 << "" << "internal.set" << "1,0,0";
        QTest::newRow("both, AMP") << "0,1,1" << 1 << 33 << "" << "internal.set" << "1,0,0";
        QTest::newRow("pre-amp on, AMP") << "0,1,0" << 1 << 33 << "" << "internal.set" << "0,1,1";
        QTest::newRow("none, PREAMP") << "0,0,0" << 1 << 31 << "" << "internal.set" << "0,1,0";
        QTest::newRow("optical on, AMP") << "1,0,0" << 1 << 34 << "" << "internal.set" << "0,0,1";
        // Only 1 counts as on: the 2 is taken as off, so PREAMP turns the flag on. Were it taken
        // as on, the press would fall back to "1,0,0".
        QTest::newRow("odd flag, PREAMP") << "0,2,0" << 1 << 31 << "" << "internal.set" << "0,1,0";
        QTest::newRow("OPT OUT again") << "1,0,0" << 1 << 23 << "" << "internal.set" << "1,0,0";
        QTest::newRow("OPT OUT from amp") << "0,0,1" << 1 << 23 << "" << "internal.set" << "1,0,0";
        QTest::newRow("PREAMP in HDMI") << "0,1,0" << 2 << 31 << "Would you like to set it to Internal mode?"
                                        << "output.mode.set" << "1";
        QTest::newRow("AMP in USB") << "0,1,0" << 3 << 33 << "Would you like to set it to amp mode?"
                                    << "output.mode.set" << "1";
        QTest::newRow("OPT OUT in HDMI") << "1,0,0" << 2 << 23 << "Would you like to set it to opt output mode?"
                                         << "output.mode.set" << "1";
    }
    void dv468OutputButtons()
    {
        QFETCH(QString, internalMode);
        QFETCH(int, outputMode);
        QFETCH(int, btnNo);
        QFETCH(QString, question);
        QFETCH(QString, endpoint);
        QFETCH(QString, sent);
        startAs("DV468", 0, internalMode, outputMode);
        auto page = openPage(*device);
        if (!question.isEmpty())
            DialogHook::answerNext("Confirm");
        press(*page, btnNo);
        // Rows without a question need this count too: HDMI pressed while in USB must switch with
        // no dialog at all.
        QCOMPARE(DialogHook::seen().size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty())
            QVERIFY(DialogHook::seen().at(0).text.contains(question));
        QVERIFY(device->waitFor(endpoint));
        const QString key = endpoint == "internal.set" ? "internalMode" : "outputMode";
        QCOMPARE(bodyOf(*device, endpoint), (QJsonObject{{key, sent}}));
        QVERIFY(settle(*page));
        // One press must give one command; a repeated send would carry the same body and pass the
        // comparison above.
        QCOMPARE(commandCounts(*device).value(endpoint), 1);
    }

    // The page first asks the device for its DAC and puts the question when the reply is in.
    // Confirming opens the DAC dialog, and Apply sends the chosen DAC as a whole object under
    // usbDacItem.
    void usbAsksOnceTheDeviceNamedItsDac()
    {
        startAs("DV468", 0, "1,0,0", 1);
        FakeDeviceInputOutput::setAttachedDac(*device, {{"mProductId", 4}, {"mProductName", "X"}, {"mVendorId", 7}});
        // A slow reply makes the order visible: a question put before the answer came would find
        // the DAC's name not yet known.
        FakeDeviceInputOutput::setReplyMode(*device, "usb.dac.get", Io::Answer, 300);
        auto page = openPage(*device);
        // Start values that no real run gives, so a callback that was never called is told apart
        // from one that found no name or no request.
        QString nameWhenAsked = "not asked";
        int getsWhenAsked = -1;
        // Answers are used in the order they are queued: this one meets the enable question, the
        // next one the DAC dialog.
        DialogHook::answerNext([&](QDialog *p_dialog) {
            nameWhenAsked = page->getUsbDacProductName();
            getsWhenAsked = device->requests("usb.dac.get").size();
            TestKit::buttonOf(p_dialog, "Confirm")->click();
        });
        QStringList dacChoices;
        DialogHook::answerNext([&](QDialog *p_dialog) {
            for (QRadioButton *radio : p_dialog->findChildren<QRadioButton *>()) {
                dacChoices << radio->text();
                if (radio->text() == "X")
                    radio->click();
            }
            TestKit::buttonOf(p_dialog, "Apply")->click();
        });
        press(*page, 21);
        QVERIFY(device->waitFor("usb.dac.get"));
        // The dialogs wait for the delayed reply, so they open after the press has returned and
        // the count has to be polled.
        QTRY_COMPARE(DialogHook::seen().size(), 2);
        QCOMPARE(nameWhenAsked, QString("X"));
        QCOMPARE(getsWhenAsked, 1);
        QVERIFY(DialogHook::seen().at(0).text.contains("Are you sure you want to enable usb dac output mode?"));
        QCOMPARE(dacChoices, (QStringList{"Unused", "X"}));
        QVERIFY(device->waitFor("usb.dac.set"));
        QCOMPARE(bodyOf(*device, "usb.dac.set"),
                 (QJsonObject{{"usbDacItem", QJsonObject{{"mProductId", 4}, {"mProductName", "X"}, {"mVendorId", 7}}}}));
        QVERIFY(settle(*page));
        // The whole list is compared, so the order of the two toasts matters and a third one would
        // fail the test.
        QCOMPARE(ToastProbe::texts(page.get()), (QStringList{"You have choosen USB.", "usb Output is selected."}));
        QVERIFY(isFramedGold(*page, "widget_box_usb"));
        QCOMPARE(selectedButtons(*page), (QList<int>{0, 21}));
    }

    // First the device refuses usb.dac.set: the success toasts stay away, an error toast appears
    // and the old output stays selected. Then the DAC is removed and the path ends at the notice.
    void usbPathWhenTheDeviceRefusesOrHasNoDac()
    {
        startAs("DV237", 0, "0,1,0,0,0,0,0,0", 1);
        FakeDeviceInputOutput::setAttachedDac(*device, {{"mProductId", 4}, {"mProductName", "X"}, {"mVendorId", 7}});
        FakeDeviceInputOutput::setReplyMode(*device, "usb.dac.set", Io::Fail);
        auto page = openPage(*device);
        DialogHook::answerNext("Confirm");
        DialogHook::answerNext([](QDialog *p_dialog) {
            for (QRadioButton *radio : p_dialog->findChildren<QRadioButton *>())
                if (radio->text() == "X")
                    radio->click();
            TestKit::buttonOf(p_dialog, "Apply")->click();
        });
        press(*page, 21);
        QVERIFY(device->waitFor("usb.dac.set"));
        QVERIFY(settle(*page));
        QStringList toasts = ToastProbe::texts(page.get());
        QVERIFY(!toasts.contains("You have choosen USB."));
        QVERIFY(!toasts.contains("usb Output is selected."));
        QVERIFY(toasts.contains("The USB output could not be changed."));
        QCOMPARE(selectedButtons(*page), (QList<int>{0, 11}));

        // No DAC attached: the notice, and nothing more.
        FakeDeviceInputOutput::setAttachedDac(*device, QJsonObject());
        page = openPage(*device);
        // Empties the list of dialogs seen, so the notice below is at index 1 again, after the
        // enable question at index 0.
        DialogHook::reset();
        DialogHook::answerNext("Confirm");
        // The second Confirm closes the notice, which comes where the DAC dialog would have
        // opened.
        DialogHook::answerNext("Confirm");
        press(*page, 31);
        QTRY_COMPARE(DialogHook::seen().size(), 2);
        QVERIFY(DialogHook::seen().at(1).text.contains("You didn't find the USB DAC."));
        QVERIFY(settle(*page));
        // Both halves share one device: each press read the DAC once, making 2, and the single
        // usb.dac.set is the refused one from the first half.
        QCOMPARE(device->requests("usb.dac.get").size(), 2);
        QCOMPARE(device->requests("usb.dac.set").size(), 1);
    }

    // With USB already the output, the press asks about leaving it. Confirming sends mode "1"
    // without reading the DAC, and OPT OUT, button 23, lights up from the stored "1,0,0".
    void usbAsTheOutputAsksToLeaveIt()
    {
        startAs("DV468", 0, "1,0,0", 3);
        auto page = openPage(*device);
        DialogHook::answerNext("Confirm");
        press(*page, 41);
        QCOMPARE(DialogHook::seen().size(), 1);
        QVERIFY(DialogHook::seen().at(0).text.contains("Are you sure you want to disable current usb output mode?"));
        QVERIFY(device->waitFor("output.mode.set"));
        QCOMPARE(bodyOf(*device, "output.mode.set"), (QJsonObject{{"outputMode", "1"}}));
        QVERIFY(settle(*page));
        QCOMPARE(device->requests("usb.dac.get").size(), 0);
        QCOMPARE(selectedButtons(*page), (QList<int>{0, 23}));
    }

    // Choosing Unused sends output.mode.set with "1" in place of usb.dac.set, even though the
    // output mode was 1 already, and shows no toast about USB having been chosen.
    void unusedLeavesUsbThroughItsOwnReply()
    {
        startAs("DV468", 0, "1,0,0", 1);
        FakeDeviceInputOutput::setAttachedDac(*device, FakeDeviceInputOutput::sampleDac());
        auto page = openPage(*device);
        DialogHook::answerNext("Confirm");
        DialogHook::answerNext([](QDialog *p_dialog) {
            for (QRadioButton *radio : p_dialog->findChildren<QRadioButton *>())
                if (radio->text() == "Unused")
                    radio->click();
            TestKit::buttonOf(p_dialog, "Apply")->click();
        });
        press(*page, 21);
        QVERIFY(device->waitFor("output.mode.set"));
        QCOMPARE(bodyOf(*device, "output.mode.set"), (QJsonObject{{"outputMode", "1"}}));
        QVERIFY(settle(*page));
        QCOMPARE(device->requests("usb.dac.set").size(), 0);
        QVERIFY(!ToastProbe::texts(page.get()).contains("You have choosen USB."));
    }

    void settingButtonsOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("btnNo");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("DV237 HDMI") << "DV237" << 32 << "Dialog::dialogsetting_hdmi_237";
        QTest::newRow("DV237 digital") << "DV237" << 33 << "Dialog::dialogsetting_interoutput_237";
        QTest::newRow("DV237 analog") << "DV237" << 34 << "Dialog::dialogsetting_output_237";
        QTest::newRow("DV468 HDMI") << "DV468" << 42 << "Dialog::dialogsetting_hdmi";
        QTest::newRow("DV468 optical") << "DV468" << 43 << "Dialog::dialogsetting_opt";
        QTest::newRow("DV468 analog") << "DV468" << 44 << "Dialog::dialogsetting_output";
    }
    // The page starts in HDMI, where pressing an internal output would ask first. The setting
    // buttons must not ask: the first dialog seen has to be the setting dialog itself.
    void settingButtonsOpenTheirDialogs()
    {
        QFETCH(QString, model);
        QFETCH(int, btnNo);
        QFETCH(QString, dialogClass);
        startAs(model, 0, model == "DV237" ? "0,1,0,0,0,0,0,0" : "1,0,0", 2);
        auto page = openPage(*device);
        const QList<int> before = selectedButtons(*page);
        // Taken after the page has loaded, so its opening read is in both counts and cancels out.
        const QMap<QString, int> sentBefore = commandCounts(*device);
        // A QPointer turns null when its object is destroyed, so it can tell a deleted dialog from
        // one that is merely hidden.
        QPointer<QDialog> opened;
        DialogHook::answerNext([&](QDialog *p_dialog) {
            opened = p_dialog;
            QCOMPARE(p_dialog->parentWidget(), page.get());
            p_dialog->reject();
        });
        press(*page, btnNo);
        // value(0) gives an empty record when no dialog opened, so the comparison fails cleanly
        // where at(0) would assert.
        QCOMPARE(DialogHook::seen().value(0).className, dialogClass);
        QVERIFY(opened.isNull()); // deleted once closed
        // Gives a late command or redraw time to show up before the checks that nothing changed.
        QTest::qWait(100);
        QCOMPARE(selectedButtons(*page), before);
        // Only the dialog's own reading, none of the page.
        QMap<QString, int> sentAfter = commandCounts(*device);
        QCOMPARE(sentAfter, sentBefore);
    }

    // A command's answer is drawn from what it carries: no "funcMode" draws
    // the device's own source (the selected input kept), no "outputMode"
    // selects no output.
    void aCommandReplyDrawsOnlyWhatItNames_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("outputMode");
        QTest::newRow("no funcMode") << QJsonObject{{"internalMode", "1,0,0"}, {"outputMode", 2}}
                                     << QList<int>{0, 22} << 2;
        QTest::newRow("no outputMode") << QJsonObject{{"funcMode", 2}, {"internalMode", "1,0,0"}}
                                       << QList<int>{3} << 0;
        QTest::newRow("neither") << QJsonObject{{"internalMode", "1,0,0"}} << QList<int>{0} << 0;
    }
    // The drawing and the remembered state part ways here. Without funcMode in the reply, button 0
    // is drawn, yet modeState keeps funcMode 2. A missing outputMode is remembered as 0, and no
    // output button is lit although the flags still say "1,0,0".
    void aCommandReplyDrawsOnlyWhatItNames()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QList<int>, selected);
        QFETCH(int, outputMode);
        startAs("DV468", 2, "1,0,0", 1);
        // A fixed reply stands in for the fake's usual one, so the answer can lack fields whatever
        // the page sent.
        device->route("output.mode.set", FakeHttpServer::Reply::json(reply));
        auto page = openPage(*device);
        QCOMPARE(selectedButtons(*page), (QList<int>{3, 23}));
        press(*page, 22);
        QVERIFY(device->waitFor("output.mode.set"));
        QVERIFY(settle(*page));
        QCOMPARE(selectedButtons(*page), selected);
        QCOMPARE(isFramedGold(*page, "widget_box_local"), !reply.contains("funcMode"));
        QCOMPARE(page->modeState().outputMode, outputMode);
        QCOMPARE(page->modeState().funcMode, 2);
        // The input still selected is OPT IN: pressing it asks for the own source.
        press(*page, 3);
        QVERIFY(device->waitFor("input.mode.set"));
        QCOMPARE(bodyOf(*device, "input.mode.set"), (QJsonObject{{"funcMode", 0}}));
    }

    // A refused command leads to one fresh reading of the modes and no retry. The device still
    // holds funcMode 2, so button 7 stays selected and COAX IN does not light up.
    void aFailedCommandKeepsTheDrawingAndReadsOnce()
    {
        startAs("DV237", 2, "0,1,0,0,0,0,0,0", 1);
        FakeDeviceInputOutput::setReplyMode(*device, "input.mode.set", Io::Fail);
        auto page = openPage(*device);
        QCOMPARE(selectedButtons(*page), (QList<int>{7, 11}));
        press(*page, 6);
        QVERIFY(device->waitFor("input.mode.set"));
        // The first reading came from opening the page, the second follows the failure.
        QVERIFY(device->waitFor("in.out.mode.get", 2));
        QVERIFY(settle(*page));
        // Leaves room for a further reading or a retry, which the exact counts below would then
        // catch.
        QTest::qWait(100);
        QCOMPARE(selectedButtons(*page), (QList<int>{7, 11}));
        QCOMPARE(commandCounts(*device), (QMap<QString, int>{{"in.out.mode.get", 2}, {"input.mode.set", 1}}));
    }

    // A 0 in the pattern turns that flag over and a 1 keeps it. For "coax off" the 0 at flag 1
    // turns "0,1,0,0,0,1,0,0" into "0,0,0,0,0,1,0,0". The first and last places carry no flag:
    // they come out as 0 whatever the current list holds, as "keeps all" shows.
    void flagArithmetic_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("sent");
        QTest::newRow("coax off") << "0,0,1,1,1,1,1,0" << "0,1,0,0,0,1,0,0" << "0,0,0,0,0,1,0,0";
        QTest::newRow("keeps all") << "0,1,1,1,1,1,1,0" << "1,1,0,1,0,1,1,1" << "0,1,0,1,0,1,1,0";
        // Places missing from a short list count as 0: "0,1" reads as flag 1 alone, and the
        // pattern's 0 at flag 5 then adds that flag.
        QTest::newRow("short current") << "0,1,1,1,1,0,1,0" << "0,1" << "0,1,0,0,0,1,0,0";
        QTest::newRow("analog on") << "0,1,1,1,1,1,0,0" << "" << "0,0,0,0,0,0,1,0";
    }
    void flagArithmetic()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, current);
        QFETCH(QString, sent);
        const int mask = SettingInputOutput::toggleInternalMask(SettingInputOutput::internalModeToMask(pattern),
                                                                SettingInputOutput::internalModeToMask(current));
        QCOMPARE(SettingInputOutput::internalMaskToMode(mask), sent);
    }
};

LIRK_TEST(TestInputOutputCommands)
#include "tst_inputoutputcommands.moc"
