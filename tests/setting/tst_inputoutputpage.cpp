// The input/output page against a fake device of each model: how the
// device's modes are drawn, what a failed or late reply leaves, the resize
// rule, the picture button and the USB DAC dialog.
#include "dialoghook.h"
#include "inputoutputfixture.h"
#include "testregistry.h"

#include "login/dialogselect_usbdac.h"
#include "widget/flowlayout.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace IoFixture;

class TestInputOutputPage : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeDevice> device;

    // Shown p_width wide, the page needs no sideways scrolling and each named
    // box ends inside it.
    static void fitsThePage(SettingInputOutput &p_page, int p_width, std::initializer_list<const char *> p_boxes)
    {
        // The checks in this helper return from the helper only, so a caller that goes on
        // measuring must first ask QTest::currentTestFailed().
        p_page.resize(p_width, 900);
        p_page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p_page));
        // Posted layout requests are delivered now, otherwise the boxes could still have their
        // sizes from before the resize.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *scroll = p_page.findChild<QScrollArea *>();
        QVERIFY(scroll);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        for (const char *name : p_boxes) {
            QWidget *box = p_page.box(name);
            const QRect shown(box->mapTo(scroll->viewport(), QPoint()), box->size());
            // right() is the last column inside the box, so in a viewport 800 wide a box may end
            // at 799 but not at 800.
            QVERIFY2(shown.right() < scroll->viewport()->width(), name);
        }
    }

    void startAs(const QString &p_type)
    {
        device = std::make_unique<FakeDevice>();
        QVERIFY(startModel(*device, p_type));
    }

private slots:
    void cleanup()
    {
        device.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Two pages are opened on one device. The first shows that the flag at index 6, counted from
    // 0, selects buttons 16 to 19 and frames their box. The second shows that the flags have no
    // effect while HDMI is the output.
    void dv237DrawsTheAnalogOutputsFromFlagSix()
    {
        startAs("DV237");
        FakeDeviceInputOutput::setModes(*device, 130, "0,0,0,0,0,0,1,0", 4);
        auto page = openPage(*device);
        QCOMPARE(page->labelButton(6)->text(), QString("COAX IN"));
        QCOMPARE(page->labelButton(6)->textStyle(), QString("color:#B18658;font-size:18px;"));
        QCOMPARE(page->box("widget_box_line")->styleSheet(), QString("#widget_box_line { border:3px solid #B18658; }"));
        QVERIFY(isFramedPlain(*page, "widget_box_local"));
        // Button 6 is the input for mode 130, and 16 to 19 come from the flag. The list is
        // compared whole, so one button too many fails as well.
        QCOMPARE(selectedButtons(*page), (QList<int>{6, 16, 17, 18, 19}));
        QVERIFY(isFramedGold(*page, "widget_box_setting_bal12_out"));
        QVERIFY(isFramedPlain(*page, "widget_box_setting_internal_out"));

        // HDMI as the output: the flags are not drawn.
        FakeDeviceInputOutput::setModes(*device, 0, "0,1,1,1,1,1,1,0", 2);
        // The new page is built before the assignment destroys the old one, and it reads the modes
        // set just above.
        page = openPage(*device);
        QCOMPARE(selectedButtons(*page), (QList<int>{0, 22}));
        QVERIFY(isFramedGold(*page, "widget_box_hdmi_out"));
        QVERIFY(isFramedPlain(*page, "widget_box_setting_internal_out"));
        QVERIFY(isFramedPlain(*page, "widget_box_setting_bal12_out"));
        QVERIFY(isFramedPlain(*page, "widget_box_dac_2010_out"));
    }

    // Input modes 0, 1 and 2 select buttons 0, 1 with 2, and 3. Flag 0 selects 23, flag 1 selects
    // 31 and 32, and flag 2 selects 33 and 34.
    void dv468DrawsItsFlagCombinations_data()
    {
        QTest::addColumn<int>("funcMode");
        QTest::addColumn<QString>("internalMode");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("flagLineFramed");
        QTest::newRow("optical, short list") << 1 << "1,0" << QList<int>{1, 2, 23} << true;
        // Flag 0 together with flag 1 selects no output at all, so only the input button is left.
        QTest::newRow("two flags with optical") << 2 << "1,1,0" << QList<int>{3} << true;
        QTest::newRow("pre-amp and amp") << 0 << "0,1,1" << QList<int>{0, 31, 32, 33, 34} << false;
        QTest::newRow("amp alone") << 0 << "0,0,1" << QList<int>{0, 33, 34} << false;
        // Input mode 3 has no button on this page, yet the outputs are still drawn from the flags.
        QTest::newRow("input not drawn") << 3 << "0,1,0" << QList<int>{31, 32} << false;
        // Entries after the third are ignored: the two trailing ones select nothing beyond 31 and
        // 32.
        QTest::newRow("long list") << 0 << "0,1,0,1,1" << QList<int>{0, 31, 32} << false;
    }
    void dv468DrawsItsFlagCombinations()
    {
        QFETCH(int, funcMode);
        QFETCH(QString, internalMode);
        QFETCH(QList<int>, selected);
        QFETCH(bool, flagLineFramed);
        startAs("DV468");
        FakeDeviceInputOutput::setModes(*device, funcMode, internalMode, 1);
        auto page = openPage(*device);
        QCOMPARE(selectedButtons(*page), selected);
        QCOMPARE(isFramedGold(*page, "widget_box_line"), flagLineFramed);
        // The optical and amp boxes never take the gold frame.
        QVERIFY(isFramedPlain(*page, "widget_box_opt_out"));
        QVERIFY(isFramedPlain(*page, "widget_box_setting_amp12_out"));
        // Starting from -1, which is no flag value, shows that get_data() fills all three places,
        // also for the two-entry list "1,0".
        int flags[3] = {-1, -1, -1};
        QCOMPARE(page->get_data(3, flags), 1);
        const QVector<int> expected = InputOutputModeState::parseFlags(internalMode, 3);
        QCOMPARE((QVector<int>{flags[0], flags[1], flags[2]}), expected);
    }

    void beforeTheReplyEverythingIsPlain()
    {
        startAs("DV468");
        FakeDeviceInputOutput::setReplyMode(*device, "in.out.mode.get", Io::Hold);
        auto page = openPage(*device, false);
        // The reply is held back, so the arrival of the request is what the test waits for.
        // Without this wait there might be no last request to look at.
        QVERIFY(device->waitFor("in.out.mode.get"));
        QCOMPARE(device->last("in.out.mode.get").json(), QJsonObject());
        QVERIFY(device->last("in.out.mode.get").header("authorization").isEmpty());
        QCOMPARE(page->labelButton(0)->text(), QString("DV468"));
        QCOMPARE(page->labelButton(0)->size(), QSize(330, 150));
        QVERIFY(selectedButtons(*page).isEmpty());
        for (const char *name : {"widget_box_local", "widget_box_line", "widget_box_usb", "widget_box_hdmi",
                                 "widget_box_opt_out", "widget_box_setting_amp12_out"})
            QVERIFY2(isFramedPlain(*page, name), name);
    }

    void aFailedReadLeavesThePageUsable()
    {
        startAs("DV237");
        FakeDeviceInputOutput::setReplyMode(*device, "in.out.mode.get", Io::Fail);
        auto page = openPage(*device);
        QVERIFY(selectedButtons(*page).isEmpty());
        QVERIFY(isFramedPlain(*page, "widget_box_local"));
        // The count must be exact, because a page that retried by itself would still look right on
        // the screen.
        QCOMPARE(device->requests("in.out.mode.get").size(), 1); // no second read of a failed read

        // A good answer later, then a failed one: the good drawing stays.
        FakeDeviceInputOutput::setReplyMode(*device, "in.out.mode.get", Io::Answer);
        // Input mode 2 selects button 7 and flag 5 selects button 12. This gives the next failed
        // read a drawing that it could wrongly wipe out.
        FakeDeviceInputOutput::setModes(*device, 2, "0,0,0,0,0,1,0,0", 1);
        page->requestInputOutputMode();
        // The number counts all requests since the device started, including the failed first one,
        // so the later reads are the second and the third.
        QVERIFY(device->waitFor("in.out.mode.get", 2));
        QVERIFY(settle(*page));
        QCOMPARE(selectedButtons(*page), (QList<int>{7, 12}));
        FakeDeviceInputOutput::setReplyMode(*device, "in.out.mode.get", Io::Fail);
        page->requestInputOutputMode();
        QVERIFY(device->waitFor("in.out.mode.get", 3));
        QVERIFY(settle(*page));
        // Both the drawing and the stored state must survive the failure. A page that cleared only
        // its state would go wrong at the next press.
        QCOMPARE(selectedButtons(*page), (QList<int>{7, 12}));
        QCOMPARE(page->modeState().outputMode, 1);

        // Still usable: a press sends its command.
        press(*page, 3);
        QVERIFY(device->waitFor("input.mode.set"));
        QCOMPARE(device->last("input.mode.set").json(), (QJsonObject{{"funcMode", 1}}));
    }

    // A good read that names no output mode selects no output.
    void aModeReplyWithoutOutputModeSelectsNoOutput_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("internalMode");
        QTest::addColumn<int>("optIn");
        // The same input mode 2 is button 7 on one model and button 3 on the other, so the
        // expected button is a column of its own.
        QTest::newRow("DV237") << "DV237" << "0,1,0,0,0,0,0,0" << 7;
        QTest::newRow("DV468") << "DV468" << "1,0,0" << 3;
    }
    void aModeReplyWithoutOutputModeSelectsNoOutput()
    {
        QFETCH(QString, model);
        QFETCH(QString, internalMode);
        QFETCH(int, optIn);
        startAs(model);
        // Output mode 2 is drawn first, so button 22 is selected and the later reply has something
        // to clear.
        FakeDeviceInputOutput::setModes(*device, 2, internalMode, 2);
        auto page = openPage(*device);
        QCOMPARE(selectedButtons(*page), (QList<int>{optIn, 22}));
        // This answer replaces the device's usual one and leaves out the outputMode key
        // altogether.
        device->route("in.out.mode.get",
                      FakeHttpServer::Reply::json(QJsonObject{{"funcMode", 2}, {"internalMode", internalMode}}));
        page->requestInputOutputMode();
        QVERIFY(device->waitFor("in.out.mode.get", 2));
        QVERIFY(settle(*page));
        // A successful reply without the key resets the output mode to 0, unlike a failed read,
        // which keeps the previous one. The flags are not drawn either: flag 0 of the DV468 row
        // would otherwise select button 23.
        QCOMPARE(page->modeState().outputMode, 0);
        QCOMPARE(selectedButtons(*page), QList<int>{optIn});
        for (const char *name : {"widget_box_hdmi_out", "widget_box_hdmi"})
            QVERIFY(!isFramedGold(*page, name));
    }

    void aLateReplyChangesNeitherPage()
    {
        startAs("DV468");
        // The first read answers late, with modes the device no longer holds.
        int reads = 0;
        device->route("in.out.mode.get", [&reads](const FakeHttpServer::Request &) {
            // Elements of a braced list are evaluated from left to right, so the increment in the
            // first pair has already happened when outputMode looks at reads.
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                QJsonObject{{"funcMode", ++reads == 1 ? 2 : 1}, {"internalMode", "0,0,1"}, {"outputMode", reads == 1 ? 2 : 1}});
            reply.delayMs = reads == 1 ? 400 : 0;
            return reply;
        });
        auto first = openPage(*device, false);
        QVERIFY(device->waitFor("in.out.mode.get"));
        // The first page is destroyed while its answer is still 400 ms away, so that answer
        // arrives with no page of its own.
        first.reset(); // the next visit replaces the page
        auto second = openPage(*device);
        QCOMPARE(selectedButtons(*second), (QList<int>{1, 2, 33, 34}));
        // The wait must be longer than the 400 ms delay, otherwise the late answer would not have
        // come and the check below would prove nothing. Had it been drawn, buttons 3 and 22 would
        // be selected.
        QTest::qWait(600);
        QCOMPARE(selectedButtons(*second), (QList<int>{1, 2, 33, 34}));
    }

    // At 990 two boxes of 450 stand side by side, 916 wide together, which leaves a margin of 37.
    // At 933 there is one column of 450 with a margin of 241, rounded down. One pixel less
    // switches to boxes of 640, and (932 - 640) / 2 gives 146. The rows sit on both sides of that
    // switch.
    void inputBoxesFollowThePageWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("leftMargin");
        QTest::addColumn<int>("boxWidth");
        QTest::newRow("990") << 990 << (990 - 916) / 2 << 450;
        QTest::newRow("933") << 933 << (933 - 450) / 2 << 450;
        QTest::newRow("932") << 932 << 146 << 640;
        QTest::newRow("800") << 800 << 80 << 640;
        QTest::newRow("704") << 704 << 32 << 640;
    }
    void inputBoxesFollowThePageWidth()
    {
        QFETCH(int, width);
        QFETCH(int, leftMargin);
        QFETCH(int, boxWidth);
        startAs("DV468");
        auto page = openPage(*device);
        page->resize(width, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // The cast gives null for any other kind of layout, and the check stops the test before
        // the margins are read through it.
        auto *flow = dynamic_cast<FlowLayout *>(page->inputFlowWidget()->layout());
        QVERIFY(flow);
        QCOMPARE(flow->contentsMargins().left(), leftMargin);
        QCOMPARE(page->box("widget_box_local")->minimumWidth(), boxWidth);
        QCOMPARE(page->box("widget_box_line")->minimumWidth(), boxWidth);
    }

    // 942 and 943 are the two sides of the change from stacked to side by side, so a shift of the
    // limit by one pixel fails a row.
    void dv237FitsThePageWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("flagSideBySide");
        QTest::newRow("704") << 704 << false;
        QTest::newRow("942") << 942 << false;
        QTest::newRow("943") << 943 << true;
        QTest::newRow("990") << 990 << true;
    }
    void dv237FitsThePageWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, flagSideBySide);
        startAs("DV237");
        auto page = openPage(*device);
        fitsThePage(*page, width,
                    {"widget_box_local", "widget_box_line", "widget_box_hdmi_out", "widget_box_setting_internal_out",
                     "widget_box_setting_bal12_out"});
        // A failed check in fitsThePage() does not end this test, and comparing positions on a
        // page that did not fit would only add a misleading second failure.
        if (QTest::currentTestFailed())
            return;
        const QPoint hdmi = page->box("widget_box_hdmi_out")->mapTo(page.get(), QPoint());
        const QPoint internal = page->box("widget_box_setting_internal_out")->mapTo(page.get(), QPoint());
        // Stacked boxes do not have the internal box further right, so one comparison of x covers
        // both layouts. Both points are mapped to the page because the boxes need not share a
        // parent.
        QCOMPARE(internal.x() > hdmi.x(), flagSideBySide);
    }

    // The DV468's amp box is 924 wide: on a narrower page the output boxes
    // stack and the amp outputs take two rows inside a narrower box.
    void dv468FitsThePageWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("flagSideBySide");
        QTest::newRow("684") << 684 << false;
        QTest::newRow("989") << 989 << false;
        QTest::newRow("990") << 990 << true;
    }
    void dv468FitsThePageWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, flagSideBySide);
        startAs("DV468");
        auto page = openPage(*device);
        fitsThePage(*page, width,
                    {"widget_box_local", "widget_box_line", "widget_box_usb", "widget_box_hdmi", "widget_box_opt_out",
                     "widget_box_setting_amp12_out"});
        if (QTest::currentTestFailed())
            return;
        QWidget *amp = page->box("widget_box_setting_amp12_out");
        // Each output button must lie wholly inside the amp box. When the box narrows, a button
        // left in its old place would stick out and be cut off.
        for (int btnNo : {44, 31, 32, 33, 34}) {
            QWidget *button = page->button(btnNo);
            const QRect inBox(button->mapTo(amp, QPoint()), button->size());
            QVERIFY2(amp->rect().contains(inBox), qPrintable(QString("output %1 at %2,%3").arg(btnNo).arg(inBox.right()).arg(inBox.bottom())));
        }
        const QPoint usb = page->box("widget_box_usb")->mapTo(page.get(), QPoint());
        const QPoint hdmi = page->box("widget_box_hdmi")->mapTo(page.get(), QPoint());
        QCOMPARE(hdmi.x() > usb.x(), flagSideBySide);
    }

    void otherModelsGetNoPage()
    {
        startAs("DV794");
        auto page = openPage(*device, false);
        QVERIFY(!page->button(0));
        QCOMPARE(ToastProbe::texts(page.get()),
                 QStringList{"Currently, only LIRK468 and DE237 are in service for setting function."});
        // Gives an unwanted request time to arrive. Counting at once could pass before it was
        // recorded.
        QTest::qWait(100);
        QCOMPARE(device->requests("in.out.mode.get").size(), 0);
    }

    // The button is used without being shown, which is why isHidden() is asked: isVisible() would
    // be false for the caption in both states.
    void btnLabelHidesAnEmptyCaption()
    {
        BtnLabel button(QString(), ":/images/inout_opt_gold_selected.png", ":/images/inout_opt.png");
        QLabel *caption = nullptr;
        // The button holds several labels, and the caption is recognised as the one without a
        // picture. pixmap() may return null, so that is tested before isNull().
        for (QLabel *label : button.findChildren<QLabel *>())
            if (!label->pixmap() || label->pixmap()->isNull())
                caption = label;
        QVERIFY(caption);
        QVERIFY(caption->isHidden());
        button.setText("x");
        QVERIFY(!caption->isHidden());
        QCOMPARE(caption->styleSheet(), QString("color:#FFFFFF;font-size:18px;"));
        button.setSelected(true);
        // Selecting changes only the colour of the caption's style and keeps the font size,
        // whereas setTextStyle() replaces the whole text.
        QCOMPARE(caption->styleSheet(), QString("color:#B18658;font-size:18px;"));
        button.setTextStyle("color:#707070;");
        QCOMPARE(button.textStyle(), QString("color:#707070;"));
    }
};

// exec() blocks until the dialog closes, so each test first registers a callback with DialogHook
// that acts as the user while exec() is running. Results are compared after exec() has returned.
class TestSelectUsbDac : public QObject
{
    Q_OBJECT
private:
    // Returns null when no radio button has this text, which the tests use to check that a choice
    // exists.
    static QRadioButton *radioOf(QDialog *p_dialog, const QString &p_text)
    {
        for (QRadioButton *radio : p_dialog->findChildren<QRadioButton *>())
            if (radio->text() == p_text)
                return radio;
        return nullptr;
    }
    // Does nothing when no button matches. The dialog then stays open, so the texts must match
    // exactly.
    static void clickText(QDialog *p_dialog, const QString &p_text)
    {
        for (QPushButton *button : p_dialog->findChildren<QPushButton *>())
            if (button->text() == p_text)
                button->click();
    }

private slots:
    void init() { DialogHook::reset(); }
    // An answer still waiting means that a dialog the test expected never opened.
    void cleanup() { QCOMPARE(DialogHook::pending(), 0); }

    void answers_data()
    {
        QTest::addColumn<QString>("choice"); // radio text, "" for none
        QTest::addColumn<QString>("key");    // "Apply", "Escape", "Enter+Escape"
        QTest::addColumn<int>("result");
        // What the caller gets back: Apply gives the id for the DAC or the literal "Unused", while
        // Escape must leave the value set before the dialog opened, even though another radio
        // button was clicked.
        QTest::addColumn<QString>("selectType");
        QTest::newRow("the DAC") << "Lirk DAC" << "Apply" << 1 << "Lirk DAC id";
        QTest::newRow("unused") << "Unused" << "Apply" << 1 << "Unused";
        QTest::newRow("Escape") << "Unused" << "Escape" << 0 << "Lirk DAC id";
        QTest::newRow("Enter does nothing") << "Unused" << "Enter+Escape" << 0 << "Lirk DAC id";
    }
    void answers()
    {
        QFETCH(QString, choice);
        QFETCH(QString, key);
        QFETCH(int, result);
        QFETCH(QString, selectType);
        // Written inside the callback and checked after exec(), because a failed check in a
        // callback would leave only the callback.
        bool flagStillOpen = false;
        DialogHook::answerNext([&](QDialog *p_dialog) {
            QVERIFY(radioOf(p_dialog, "Lirk DAC"));
            QVERIFY(!radioOf(p_dialog, "Unused")->isChecked());
            radioOf(p_dialog, choice)->click();
            if (key == "Apply") {
                clickText(p_dialog, "Apply");
                return;
            }
            if (key.startsWith("Enter")) {
                // Return and the keypad's Enter are two different keys in Qt, and neither may
                // trigger a default button.
                QTest::keyClick(p_dialog, Qt::Key_Return);
                QTest::keyClick(p_dialog, Qt::Key_Enter);
                flagStillOpen = p_dialog->isVisible();
            }
            // Also closes the dialog after the Enter keys had no effect. Without it exec() would
            // not return.
            QTest::keyClick(p_dialog, Qt::Key_Escape);
        });
        Dialog::DialogSelect_Usbdac dialog;
        dialog.setSelectType("Lirk DAC id");
        dialog.setUsbDacText("Lirk DAC");
        dialog.setUsbDacReadableName("Lirk DAC");
        QCOMPARE(dialog.size(), QSize(600, 380));
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.getSelectType(), selectType);
        if (key.startsWith("Enter"))
            QVERIFY(flagStillOpen);
    }

    void applyWithoutAChoiceStaysOpen()
    {
        QStringList toasts;
        bool flagStillOpen = false;
        DialogHook::answerNext([&](QDialog *p_dialog) {
            clickText(p_dialog, "Apply");
            // The toasts belong to the dialog and are collected before Cancel closes it.
            toasts = ToastProbe::texts(p_dialog);
            flagStillOpen = p_dialog->isVisible();
            clickText(p_dialog, "Cancel");
        });
        Dialog::DialogSelect_Usbdac dialog;
        QCOMPARE(dialog.exec(), 0);
        QVERIFY(flagStillOpen);
        QCOMPARE(toasts, QStringList{"Please select a USB DAC."});
        // No type was set beforehand and none was chosen, so the answer stays empty.
        QCOMPARE(dialog.getSelectType(), QString());
    }
};

LIRK_TEST(TestInputOutputPage)
LIRK_TEST(TestSelectUsbDac)
#include "tst_inputoutputpage.moc"
