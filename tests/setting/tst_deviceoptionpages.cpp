// The display, HDMI, timer, video and VU pages against the fake device:
// what each visit and change sends, and what a reply shows.
#include "dialoghook.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "fakedevice.h"
#include "fakedeviceremote.h"
#include "fakedevicesettings.h"
#include "fakedevicevideooutput.h"
#include "fakedeviceplaystate.h"
#include "setting/settingdisplay.h"
#include "setting/settinghdmi.h"
#include "setting/settingtimer.h"
#include "setting/settingvideo.h"
#include "setting/settingvu.h"
#include "widget/onoffwidget.h"

#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QtTest>

// Every text of the device record emptied: no device is connected.
static const QJsonObject NO_DEVICE{{"deviceIP", ""}, {"deviceID", ""}, {"deviceName", ""}, {"deviceType", ""},
                                   {"deviceVersion", ""}, {"deviceLirkToken", ""}};

// Drives the settings pages through their widgets and request methods, and compares the traffic a
// fake device records with what the pages show. init() builds a new device and points the global
// state at it before each test function or data row, and cleanup() undoes both. Pages are locals
// of the test functions, so they are gone before the device is deleted. waitFor() shows that a
// request came, while settle() gives a stray one time to arrive before a test checks that there
// was none.
class TestDeviceOptionPages : public QObject {
    Q_OBJECT
private:
    // Owned by the fixture from init() to cleanup(). A new one for every run means request counts
    // start at zero, which the exact counts below depend on.
    FakeDevice *device = nullptr;

    // Works on a copy, so {"brightness": 9} comes back with the token added. Requests compared
    // without this helper, such as sleep.time.get and vu.mode.type.set, are expected to carry no
    // token.
    QJsonObject withToken(QJsonObject p_body) const
    {
        p_body.insert("lirkToken", device->token());
        return p_body;
    }
    // Empties only the app's record. The fake server keeps running, so its request list can still
    // be checked afterwards.
    void dropDevice() { global.device.setData(NO_DEVICE); }
    // Lets any request that was going to be sent arrive.
    void settle() { QTest::qWait(150); }

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        installPlayState(*device);
        installRemote(*device);
        installVideoOutput(*device);
        FakeDeviceSettings::install(*device);
        device->pointGlobal();
        // The VU page refuses to work in video modes, so tests start from a music mode;
        // vuRefusedInVideoAndWithoutDevice() replaces it.
        global.device.playType = "MUSIC";
    }
    void cleanup()
    {
        delete device;
        // The global state outlives a single test, so the record and play type are reset here even
        // when a failed check has ended the test early.
        global.device.setData(NO_DEVICE);
        global.device.playType = "NONE";
        DialogHook::reset();
        TestKit::flushDeletes();
    }

    void displayFollowsTheDeviceAndSendsEachStep()
    {
        SettingDisplay page;
        page.slider()->setValue(5);
        QVERIFY(device->waitFor("display_value_set"));
        // Changed on the device's side only, so the 9 shown later must come from a reply. The wait
        // above keeps the set of 5 from coming in afterwards and replacing it.
        FakeDeviceSettings::setBrightness(*device, 9);
        page.requestDisplayValue();
        QVERIFY(device->waitFor("display_value_get"));
        QCOMPARE(device->last("display_value_get").json(), withToken(QJsonObject()));
        QTRY_COMPARE(page.valueText(), QString("9"));
        // Showing the reply moves the slider from 5 to 9, and that move is sent like a user's
        // change. This is the second set, after the 5.
        QVERIFY(device->waitFor("display_value_set", 2));
        QCOMPARE(device->last("display_value_set").json(), withToken(QJsonObject{{"brightness", 9}}));
        // Already at 9: the reply sends nothing back.
        page.requestDisplayValue();
        QVERIFY(device->waitFor("display_value_get", 2));
        settle();
        QCOMPARE(device->requests("display_value_set").size(), 2);

        page.slider()->setValue(3);
        QVERIFY(device->waitFor("display_value_set", 3));
        QCOMPARE(FakeDeviceSettings::brightness(*device), 3);
        // The loop never returns to the event loop, so all four changes are made before any answer
        // is handled. A page that merged quick changes into one request would fail here.
        for (int value = 4; value <= 7; value++)
            page.slider()->setValue(value);
        QVERIFY(device->waitFor("display_value_set", 7));
        QList<int> sent;
        // Skips the three earlier sets (5, 9 and 3), leaving the four from the loop.
        for (const auto &request : device->requests("display_value_set").mid(3))
            sent << request.json().value("brightness").toInt();
        // One request each; they may arrive in any order.
        std::sort(sent.begin(), sent.end());
        QCOMPARE(sent, (QList<int>{4, 5, 6, 7}));
    }

    // With the device shown as not answering a visit knows no brightness
    // and shows it as unknown; a click on the slider is held back and
    // changes nothing shown; once the device answers the page reads it and
    // shows the device's value.
    void displayHeldBackChangesNothing()
    {
        FakeDeviceSettings::setBrightness(*device, 6);
        // A failed check returns from the function at once, so the answering state is restored by
        // a guard. It is declared before the page and therefore runs after the page is destroyed.
        const auto answering = qScopeGuard([] { showDeviceAnswering(); });
        showDeviceNotAnswering();
        SettingDisplay page;
        page.resize(990, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.requestDisplayValue();
        settle();
        // An en dash stands for a brightness the page does not know.
        const QString unknown = QString(QChar(0x2013));
        QCOMPARE(page.valueText(), unknown);
        // The dash says nothing about the handle, so its position is kept to show that the click
        // did not move it.
        const int position = page.slider()->value();

        QSlider *slider = page.slider();
        // The click lands two thirds along the slider, for example at x = 400 when it is 600 wide.
        // Multiplying before dividing matters, as 2 / 3 alone is 0 in integers.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() * 2 / 3, slider->height() / 2));
        settle();
        QCOMPARE(page.valueText(), unknown);
        QCOMPARE(slider->value(), position);
        // Covers the visit as well as the click: neither may reach the device.
        QVERIFY(device->server().requests().isEmpty());

        // No new requestDisplayValue() follows. The page has to ask by itself once the device
        // answers again.
        showDeviceAnswering();
        QVERIFY(device->waitFor("display_value_get"));
        QTRY_COMPARE(page.valueText(), QString("6"));
        QCOMPARE(slider->value(), 6);
    }

    // A change whose answer never came may have been taken: the page reads
    // the brightness back and shows the device's.
    void displayUnansweredSetIsReadBack()
    {
        const int savedTimeoutMs = global.http_timeoutMs_device;
        // Short enough for the lost answer to time out well within the 5000 ms allowed for the
        // read-back below.
        global.http_timeoutMs_device = 500;
        const auto restore = qScopeGuard([&] { global.http_timeoutMs_device = savedTimeoutMs; });
        FakeDeviceSettings::setBrightness(*device, 6);
        SettingDisplay page;
        page.show();
        page.requestDisplayValue();
        QTRY_COMPARE(page.valueText(), QString("6"));
        // The device takes at most 12 and its answer is lost.
        device->route("display_value_set", [this](const FakeHttpServer::Request &p_request) {
            // Asked for 15, the device keeps qMin(12, 15) = 12. That differs from both the old 6
            // and the requested 15, so only a read-back can produce it.
            FakeDeviceSettings::setBrightness(*device, qMin(12, p_request.json().value("brightness").toInt()));
            return FakeHttpServer::Reply::hang();
        });
        page.slider()->setValue(15);
        // The first get belongs to the visit above; the second is the page's own, sent after the
        // set has timed out.
        QVERIFY(device->waitFor("display_value_get", 2, 5000));
        QTRY_COMPARE(page.valueText(), QString("12"));
        QCOMPARE(page.slider()->value(), 12);
    }

    // Both the read and the change are dropped silently here, whereas the HDMI and timer pages
    // show a toast in the same state.
    void displayWithoutDeviceSendsAndShowsNothing()
    {
        dropDevice();
        SettingDisplay page;
        page.requestDisplayValue();
        page.slider()->setValue(4);
        settle();
        QVERIFY(device->server().requests().isEmpty());
        QVERIFY(ToastProbe::texts(&page).isEmpty());
    }

    void hdmiShowsAndSetsTheResolution()
    {
        SettingHDMI page;
        setDisplayInfo(*device, "1920x1080i50");
        page.requestControlInfo();
        QVERIFY(device->waitFor("get_control_info"));
        QCOMPARE(device->last("get_control_info").json(), withToken(QJsonObject()));
        QTRY_COMPARE(page.currentText(), QString("       Current HDMI Resolution  :       1920x1080i50"));
        QCOMPARE(page.comboBox()->currentText(), QString("1920x1080i50"));
        // Selecting the device's resolution in the combo box must not count as a user's choice and
        // be sent back as an order.
        settle();
        QCOMPARE(device->requests("remote_bar_order").size(), 0);

        page.comboBox()->setCurrentIndex(page.comboBox()->findText("1920x1080p60"));
        QVERIFY(device->waitFor("remote_bar_order"));
        QCOMPARE(device->last("remote_bar_order").json(),
                 withToken(QJsonObject{{"barControl", "remote_bar_order.hdmi"}, {"strValue", "1920x1080p60"}, {"value", 5}}));
        // The first entry can be chosen too.
        page.comboBox()->setCurrentIndex(0);
        QVERIFY(device->waitFor("remote_bar_order", 2));
        // Read from the fake's state instead of the request, so this also shows that the order was
        // applied.
        QCOMPARE(device->state().value("displayInfo").toString(), QString("1280x720p50"));
    }

    void timerShowsAndSetsByPosition_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("off") << 0 << "Cancel:0";
        QTest::newRow("thirty") << 30 << "30";
        QTest::newRow("ninety") << 90 << "90";
    }
    void timerShowsAndSetsByPosition()
    {
        QFETCH(int, minutes);
        QFETCH(QString, shown);
        SettingTimer page;
        setSleepTimer(*device, minutes);
        page.requestSleepTime();
        QVERIFY(device->waitFor("sleep.time.get"));
        QCOMPARE(device->last("sleep.time.get").json(), QJsonObject());
        QTRY_COMPARE(page.currentText(), "       Current Timer :       " + shown);
        // The label and the combo box differ for a timer that is off: the label reads "Cancel:0"
        // while the entry is plain "0".
        QCOMPARE(page.comboBox()->currentText(), QString::number(minutes));
        settle();
        QCOMPARE(device->requests("remote_bar_order").size(), 0);

        // Must differ from the current entry, because selecting the same index again changes
        // nothing and sends nothing. A timer of 30 switches to 0; 0 and 90 switch to 30.
        const QString other = minutes == 30 ? "0" : "30";
        page.comboBox()->setCurrentIndex(page.comboBox()->findText(other));
        QVERIFY(device->waitFor("remote_bar_order"));
        // The value sent is not the number of minutes: choosing 30 sends 4 and choosing 0 sends 1.
        // The fake turns it back into minutes, as the next check shows.
        QCOMPARE(device->last("remote_bar_order").json(),
                 withToken(QJsonObject{{"barControl", "remote_bar_order.timer"}, {"value", other == "30" ? 4 : 1}}));
        QCOMPARE(device->state().value("sleepTimer").toInt(), other.toInt());
    }

    void hdmiAndTimerWithoutDeviceToast()
    {
        dropDevice();
        SettingHDMI hdmi;
        SettingTimer timer;
        hdmi.show();
        timer.show();
        hdmi.requestControlInfo();
        timer.requestSleepTime();
        timer.requestSleepTime();
        QCOMPARE(ToastProbe::texts(&hdmi), QStringList{"Failed to get LIRK device IP"});
        // Two visits give two toasts; repeated messages are not merged.
        QCOMPARE(ToastProbe::texts(&timer), (QStringList{"Failed to get LIRK device IP", "Failed to get LIRK device IP"}));
        timer.comboBox()->setCurrentIndex(3);
        QCOMPARE(ToastProbe::texts(&timer).last(), QString("Failed to Set LIRK device IP"));
        // The failed choice is not rolled back, so the combo box stays on the entry the user
        // picked.
        QCOMPARE(timer.comboBox()->currentIndex(), 3);
        settle();
        QVERIFY(device->server().requests().isEmpty());
    }

    void videoSwitchFollowsTheAppAndAsksFirst()
    {
        SettingVideo page;
        setVlcInstalled(*device, false);
        // The device has VLC selected although the app is missing. The page must then show the
        // switch as off and disabled, whatever the setting says.
        setVideoIsVLC(*device, true);
        page.requestVideoSetting();
        QTRY_COMPARE(ToastProbe::texts(&page),
                     QStringList{"VLC app is not installed. You can use it after installing it in the market"});
        QVERIFY(!page.vlcSwitch()->isEnabled());
        QVERIFY(!page.vlcSwitch()->getCurrentValue());
        QVERIFY(!page.switchButton()->isEnabled());

        setVlcInstalled(*device, true);
        page.requestVideoSetting();
        QTRY_VERIFY(page.vlcSwitch()->isEnabled());
        QVERIFY(page.vlcSwitch()->getCurrentValue());

        // The answer is queued before the click because the confirmation opens and is answered
        // while click() is still running, so it can be inspected right after.
        DialogHook::answerNext(DialogHook::Reject);
        page.switchButton()->click();
        QCOMPARE(DialogHook::seen().last().className, QString("DialogConfirm"));
        QVERIFY(DialogHook::seen().last().text.contains("Video Player Change"));
        settle();
        QCOMPARE(device->requests("set_video_setting_value").size(), 0);
        QVERIFY(page.vlcSwitch()->getCurrentValue());

        DialogHook::answerNext(DialogHook::Accept);
        page.switchButton()->click();
        QVERIFY(device->waitFor("set_video_setting_value"));
        // The request carries the opposite of what the switch shows: it was on, so isVLC is false.
        QCOMPARE(device->last("set_video_setting_value").json(),
                 (QJsonObject{{"settingType", "VIDEO_VLC_USE"}, {"isVLC", false}}));
        QVERIFY(!page.vlcSwitch()->getCurrentValue());
        page.requestVideoSetting();
        // Third get, after the two visits above. The switch is already off, so there is no change
        // to wait for, and the fixed pause lets the reply be applied.
        QVERIFY(device->waitFor("get_video_setting_value", 3));
        QTest::qWait(100);
        QVERIFY(!page.vlcSwitch()->getCurrentValue());
    }

    void vuMarksTheDevicesThemeAndSendsChanges()
    {
        SettingVU page;
        FakeDeviceSettings::setVuMode(*device, 3);
        page.requestVuMode();
        QTRY_COMPARE(page.markedTheme(), 3);
        QVERIFY(page.staySwitch()->getCurrentValue());
        QCOMPARE(page.pictureOf(3), QString(":/images/setting/vu_mint.png"));
        QCOMPARE(page.pictureOf(5), QString(":/images/setting/vu_red_off.png"));
        // Themes count from 1 but the button list from 0, so theme 3 is at(2) and at(4) below is
        // theme 5.
        QVERIFY(page.themeButtons().at(2)->styleSheet().contains("border:3px solid #B18658;"));

        page.themeButtons().at(4)->click();
        // Compared without waiting: the mark moves on the click itself, not on the device's
        // answer.
        QCOMPARE(page.markedTheme(), 5);
        QCOMPARE(page.pictureOf(3), QString(":/images/setting/vu_mint_off.png"));
        QVERIFY(device->waitFor("vu.mode.type.set"));
        QCOMPARE(device->last("vu.mode.type.set").json(), (QJsonObject{{"vu_mode", 5}}));

        // Off sends the remembered theme and leaves none marked.
        QTest::mouseClick(page.staySwitch(), Qt::LeftButton);
        // This body equals the previous one, so the count of 2 is what proves that switching off
        // sent a request of its own.
        QVERIFY(device->waitFor("vu.mode.type.set", 2));
        QCOMPARE(device->last("vu.mode.type.set").json(), (QJsonObject{{"vu_mode", 5}}));
        QCOMPARE(page.markedTheme(), 0);
    }

    void vuSwitchOnWithoutThemeChoosesTheFirst()
    {
        SettingVU page;
        FakeDeviceSettings::setVuMode(*device, 0);
        page.requestVuMode();
        QVERIFY(device->waitFor("vu.mode.type.get"));
        // The switch is off before and after the reply, so nothing visible marks its arrival. The
        // pause lets it be handled before the click.
        settle();
        QVERIFY(!page.staySwitch()->getCurrentValue());
        QTest::mouseClick(page.staySwitch(), Qt::LeftButton);
        QVERIFY(device->waitFor("vu.mode.type.set"));
        QCOMPARE(device->last("vu.mode.type.set").json(), (QJsonObject{{"vu_mode", 1}}));
        QCOMPARE(page.markedTheme(), 1);
    }

    void vuRefusedInVideoAndWithoutDevice_data()
    {
        QTest::addColumn<QString>("playType");
        QTest::addColumn<bool>("withDevice");
        QTest::addColumn<QString>("toast");
        QTest::newRow("youtube") << "YOUTUBE" << true << "Not supported in current mode.";
        QTest::newRow("tidal video") << "TIDAL_VIDEO" << true << "Not supported in current mode.";
        // An empty toast text means the refusal is silent.
        QTest::newRow("no device") << "MUSIC" << false << "";
    }
    void vuRefusedInVideoAndWithoutDevice()
    {
        QFETCH(QString, playType);
        QFETCH(bool, withDevice);
        QFETCH(QString, toast);
        if (!withDevice)
            dropDevice();
        global.device.playType = playType;
        SettingVU page;
        SettingVideo video;
        page.requestVuMode();
        video.requestVideoSetting();
        page.themeButtons().at(1)->click();
        QTest::mouseClick(page.staySwitch(), Qt::LeftButton);
        QVERIFY(!page.staySwitch()->getCurrentValue());
        QCOMPARE(page.markedTheme(), 0);
        // The VU page is used three times (the visit, a theme and the switch), yet just two toasts
        // are expected in the video modes.
        const QStringList expected = toast.isEmpty() ? QStringList() : QStringList{toast, toast};
        QCOMPARE(ToastProbe::texts(&page), expected);
        settle();
        QCOMPARE(device->requests("vu.mode.type.set").size(), 0);
        // With a device, reading is still allowed and only the set is ruled out. Without one,
        // neither the VU page nor the video page may send anything.
        if (!withDevice)
            QVERIFY(device->server().requests().isEmpty());
    }
};

LIRK_TEST(TestDeviceOptionPages)

#include "tst_deviceoptionpages.moc"
