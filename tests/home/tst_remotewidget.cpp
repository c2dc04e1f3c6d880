// The remote panel and the volume control against a fake device: what each
// key sends, what a showing asks and how the answers are shown, and the
// volume that is shown without being sent back.
#include "fakedevice.h"
#include "fakedeviceplaystate.h"
#include "fakedeviceremote.h"
#include "requestidspy.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/scanaddresssource.h"
#include "widget/remotebtnitem.h"
#include "home/remotewidget.h"
#include "home/volumncontrol.h"
#include "widget/clickablewidget.h"
#include "widget/outsidetext.h"
#include "widget/searchdevicewidget.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// Looks a key up by the dynamic property "httpId", the number the tests use for keys throughout:
// 13 is volume plus, 14 is minus. It gives nullptr when no key has the number. Callers use the
// result unchecked, so a wrong number ends in a crash rather than a failed check.
RemoteBtnItem *keyOf(QWidget *p_panel, int p_httpId)
{
    for (RemoteBtnItem *key : p_panel->findChildren<RemoteBtnItem *>()) {
        if (key->property("httpId").toInt() == p_httpId)
            return key;
    }
    return nullptr;
}

// Both lookups are dereferenced at once, so the key must exist and hold a label named "lb_text".
QString captionOf(QWidget *p_panel, int p_httpId)
{
    return keyOf(p_panel, p_httpId)->findChild<QLabel *>("lb_text")->text();
}

// Compares whole label texts, so "37" is not found in "137". Labels that are hidden at the moment
// count as well, since findChildren() does not look at visibility.
bool panelShowsText(QWidget *p_panel, const QString &p_text)
{
    for (QLabel *label : p_panel->findChildren<QLabel *>()) {
        if (label->text() == p_text)
            return true;
    }
    return false;
}

// Both volume boxes name their slider "slider_vol", which lets the template checks below run on
// either panel.
QSlider *sliderOf(QWidget *p_panel)
{
    return p_panel->findChild<QSlider *>("slider_vol");
}

// The values of the "volume_set" requests the device has logged. "volume_get" goes to the same
// endpoint and is left out. A value that is absent or no number comes out as -1, so it cannot pass
// for a real volume of 0.
QList<int> volumeSets(FakeDevice &p_device)
{
    QList<int> values;
    for (const FakeHttpServer::Request &request : p_device.requests("volume")) {
        if (request.json().value("volumeType") == "volume_set")
            values << request.json().value("volumeValue").toInt(-1);
    }
    return values;
}

// Two volume steps whose answers cross: one fails at once while the other
// is still on its way and is answered late. The slider of either volume
// box ends at what the device took, never at a value put back meanwhile.
void crossedAnswersData()
{
    // The volume starts at 50, so two presses of plus send 51 and then 52. If 51 is refused and 52
    // accepted, the box must end at 52; if 52 is refused, it must end at 51.
    QTest::addColumn<int>("failing");
    QTest::addColumn<int>("shown");
    QTest::newRow("first fails, second late") << 51 << 52;
    QTest::newRow("second fails, first late") << 52 << 51;
}
// Panel is RemoteWidget or VolumnControl. The calling test needs a data function that runs
// crossedAnswersData(), because the values are fetched in here.
template <class Panel>
void checkCrossedAnswers(FakeDevice &p_device)
{
    QFETCH(int, failing);
    QFETCH(int, shown);
    // Set before the panel is shown, so that its opening question is answered with 50.
    setVolume(p_device, 50);
    Panel panel;
    RequestIdSpy spy(&panel);
    panel.show();
    spy.capture();
    QTRY_COMPARE(spy.pending(), 0);
    QCOMPARE(sliderOf(&panel)->value(), 50);
    // Routed only after the opening question has been answered. From here on the value asked for
    // decides the reply: the failing one is refused at once, the other accepted half a second
    // later, whichever was sent first.
    p_device.route("volume", [failing](const FakeHttpServer::Request &p_request) {
        if (p_request.json().value("volumeValue").toInt() == failing)
            return FakeHttpServer::Reply::withStatus(500);
        // This reply names no volume. A "volume_get" would end here too, as its absent value reads
        // as 0 and not as the failing one, so the number shown at the end has to come from the
        // steps themselves.
        FakeHttpServer::Reply late = FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
        late.delayMs = 500;
        return late;
    });
    RemoteBtnItem *plus = keyOf(&panel, 13);
    // The second press does not wait for the first answer, so both steps are on their way together
    // and the second one counts on from 51, not from 50.
    QTest::mouseClick(plus, Qt::LeftButton);
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(spy.capture(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(spy.pending(), 0, 10000);
    // Still two: moving the slider back after the refusal must not send a set of its own.
    QCOMPARE(volumeSets(p_device).size(), 2);
    QCOMPARE(sliderOf(&panel)->value(), shown);
    QVERIFY(panelShowsText(&panel, QString::number(shown)));
}

// What either volume box shows: its value label's text.
QString volumeText(QWidget *p_panel)
{
    // Both boxes name this label "lb_volumeValue". It is read apart from the slider because only a
    // text can show a volume as unknown.
    return p_panel->findChild<QLabel *>("lb_volumeValue")->text();
}

// With the device shown as not answering, the box opened knows no volume
// and shows it as unknown (not 0); "+" and a drag are held back and
// change nothing shown; once the device answers the box asks it and shows
// its volume.
template <class Panel>
void checkHeldBackVolume(FakeDevice &p_device)
{
    setVolume(p_device, 37);
    // A failing check returns from the function at once. The guard sets the shared state back on
    // that way out too, so that the tests that follow do not start with a device shown as silent.
    const auto answering = qScopeGuard([] { showDeviceAnswering(); });
    showDeviceNotAnswering();
    Panel panel;
    RequestIdSpy spy(&panel);
    panel.show();
    spy.capture();
    QTRY_COMPARE(spy.pending(), 0);
    // An en dash stands where the number would be.
    const QString unknown = QString(QChar(0x2013));
    QCOMPARE(volumeText(&panel), unknown);
    // The slider has to stand somewhere even while the volume is unknown. Its position is noted
    // instead of expected, and must be the same after the press and the drag.
    const int position = sliderOf(&panel)->value();

    QTest::mouseClick(keyOf(&panel, 13), Qt::LeftButton);
    // Stands for a drag: the value changes as it would under the mouse.
    sliderOf(&panel)->setValue(60);
    spy.capture();
    QTRY_COMPARE(spy.pending(), 0);
    QCOMPARE(volumeText(&panel), unknown);
    QCOMPARE(sliderOf(&panel)->value(), position);
    // Not even a question has reached the device, which is new for each test, so its log covers
    // the whole time since the box was opened.
    QVERIFY(p_device.requests("volume").isEmpty());

    // Nothing is clicked after this: the box has to ask for the volume by itself once the state
    // changes.
    showDeviceAnswering();
    QVERIFY(p_device.waitFor("volume"));
    QTRY_COMPARE(volumeText(&panel), QString("37"));
    QCOMPARE(sliderOf(&panel)->value(), 37);
    // The press and the drag made meanwhile are dropped, not kept and sent later. Otherwise a set
    // of 60 could turn up here.
    QVERIFY(volumeSets(p_device).isEmpty());
}

// A step whose answer never came may have been taken: the box shows the
// volume as unknown, then reads it back, and shows what the device holds.
template <class Panel>
void checkUnansweredStepReadBack(FakeDevice &p_device)
{
    // A hanging request ends only by its timeout, so that is cut to half a second for this check.
    // The guard puts the old value back however the function is left.
    const int savedTimeoutMs = global.http_timeoutMs_device;
    global.http_timeoutMs_device = 500;
    const auto restore = qScopeGuard([&] { global.http_timeoutMs_device = savedTimeoutMs; });
    setVolume(p_device, 37);
    Panel panel;
    RequestIdSpy spy(&panel);
    panel.show();
    spy.capture();
    QTRY_COMPARE(spy.pending(), 0);
    QCOMPARE(volumeText(&panel), QString("37"));
    // It takes the step, and its answer is lost.
    p_device.route("volume", [&p_device](const FakeHttpServer::Request &p_request) {
        if (p_request.json().value("volumeType") == "volume_set") {
            // The fake stores the new volume before it lets the request hang, so device and box
            // disagree: the device holds 38 while the box has had no answer.
            setVolume(p_device, p_request.json().value("volumeValue").toInt());
            return FakeHttpServer::Reply::hang();
        }
        // The question that follows gets the stored volume, which is how the box can learn of the
        // 38.
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}, {"volumeValue", volume(p_device)}});
    });
    // Counted before the press, so that the wait covers exactly two more requests: the step that
    // hangs and the question after it. With one question from the opening, it waits for the third.
    const int asked = p_device.requests("volume").size();
    QTest::mouseClick(keyOf(&panel, 13), Qt::LeftButton);
    QVERIFY(p_device.waitFor("volume", asked + 2, 5000));
    // The last request is a question. Sending the step again instead would be wrong, as the device
    // may already have taken it.
    QCOMPARE(p_device.last("volume").json(), (QJsonObject{{"volumeType", "volume_get"}}));
    QTRY_COMPARE(volumeText(&panel), QString("38"));
    QCOMPARE(sliderOf(&panel)->value(), 38);
}

// A device on loopback that the program takes as its current device.
std::unique_ptr<FakeDevice> startCurrentDevice()
{
    // The caller owns the device and has to call forgetCurrentDevice() afterwards, because the
    // program's global state is changed here. The result is null if the device cannot start, and
    // then nothing global has been touched.
    auto device = std::make_unique<FakeDevice>();
    if (!device->start(QHostAddress("127.0.0.1")))
        return nullptr;
    installPlayState(*device);
    installRemote(*device);
    // Port and device data are read after start(), once the fake has its address and port.
    global.port = device->portText();
    global.device.setData(device->deviceData());
    // Set back for every test, as pageKeysHideThePanel() changes it and the VU key depends on it.
    global.device.playType = "NONE";
    ScanAddressSource::setTestAddresses(device->ip());
    return device;
}

void forgetCurrentDevice()
{
    // Empties the address and token, which leaves the program without a current device.
    // noDeviceNoQuestions() and noDeviceSendsNothing() use it for just that, besides the cleanup.
    global.device.setData(QJsonObject{{"deviceIP", QString()}, {"deviceLirkToken", QString()}});
    ScanAddressSource::clearTestAddresses();
}

} // namespace

// Tests the whole remote panel. Each row gets a fresh fake device from init(), so request logs,
// routes and volumes do not carry over. A typical test sets the device's state, shows a panel,
// waits for the opening answers, presses a key found by its number, and then compares what the
// device logged with what the panel shows.
class TestRemoteWidget : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDevice> device;

    // Shows the panel and waits until the answers of the showing are in.
    void showAndSettle(RemoteWidget &p_remote, RequestIdSpy &p_spy)
    {
        // Settling first keeps the opening answers from arriving in the middle of what a test does
        // next. Afterwards the spy already holds the ids of the three opening requests, which
        // later counts have to include.
        p_remote.show();
        p_spy.capture();
        QTRY_COMPARE(p_spy.pending(), 0);
    }

private slots:
    // QtTest runs this before every data row, but after the data function. The _data functions
    // therefore cannot use the device.
    void init()
    {
        device = startCurrentDevice();
        // A failure here keeps the test function from running, so the tests can use the pointer
        // without checking it.
        QVERIFY(device);
    }
    // Runs after failed tests too, so the global state is always put back before the next row.
    void cleanup()
    {
        device.reset();
        forgetCurrentDevice();
        // No test of this class may end with a refused address. One that needs a scan has to set
        // its addresses first, as noDeviceNoQuestions() does.
        QVERIFY(ScanAddressSource::refusedAddresses().isEmpty());
    }

    void showingAsksTheDeviceAndShowsItsAnswers_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("timer set") << 45 << "Timer:45Min";
        // A timer of 0 is one that is off, so the caption stays bare instead of reading
        // "Timer:0Min".
        QTest::newRow("timer off") << 0 << "Timer";
    }
    void showingAsksTheDeviceAndShowsItsAnswers()
    {
        QFETCH(int, timer);
        QFETCH(QString, caption);
        setSleepTimer(*device, timer);
        setDisplayInfo(*device, "4K 60Hz");
        setVolume(*device, 37);
        RemoteWidget remote;
        // The panel asks its questions when it is shown, so it must not already be visible after
        // construction; the spy would then come too late.
        QVERIFY(remote.isHidden());
        RequestIdSpy spy(&remote);
        remote.show();
        QCOMPARE(spy.capture(), 3);
        QTRY_COMPARE(spy.pending(), 0);
        QList<int> ids = spy.ids();
        // The three answers may come in any order, so the ids are sorted before they are compared.
        // 23 and 25 are also the numbers of the keys whose captions show the timer and the
        // resolution.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<int>{23, 25, 99}));

        QVERIFY(device->last("get_control_info").json().isEmpty());
        QVERIFY(device->last("sleep.time.get").json().isEmpty());
        QCOMPARE(device->last("volume").json(), (QJsonObject{{"volumeType", "volume_get"}}));
        QCOMPARE(captionOf(&remote, 23), caption);
        QCOMPARE(captionOf(&remote, 25), QString("4K 60Hz"));
        QCOMPARE(sliderOf(&remote)->value(), 37);
        QVERIFY(panelShowsText(&remote, "37"));
        // Putting the slider at 37 must not send the value back: the opening question stays the
        // only volume request.
        QCOMPARE(device->requests("volume").size(), 1);

        // The picker was empty, so the showing also searched for devices.
        QTRY_COMPARE(device->requests("device_name").size(), 1);
    }

    // A device may name itself at any length: the name is shortened to its
    // box, whose column keeps the search's width, and is whole in the tooltip.
    void longDeviceNameKeepsTheDeviceColumn()
    {
        // The tag shows whether the name is treated as plain text, and the 200 letters make it far
        // wider than its column.
        const QString name = QStringLiteral("<b>Kitchen</b> ") + QString(200, QLatin1Char('w'));
        RemoteWidget remote;
        remote.resize(1400, 800);
        RequestIdSpy spy(&remote);
        showAndSettle(remote, spy);
        auto *search = remote.findChild<SearchDeviceWidget *>();
        QVERIFY(search);
        // Measured with the short name still shown, as the width to compare with afterwards.
        const int columnWidth = search->width();
        QJsonObject data = device->deviceData();
        data.insert("deviceName", name);
        // The signal carries no data, so the new name has to be in the global device before it is
        // emitted.
        global.device.setData(data);
        emit Linker::getInstance()->signal_connected();
        QLabel *shown = nullptr;
        for (QLabel *label : remote.findChildren<QLabel *>())
            if (label->toolTip() == OutsideText::toolTip(name))
                shown = label;
        QVERIFY(shown);
        // Gives the layout time to react to the new text. Measured at once, the widths could still
        // be the old ones and the checks would prove nothing.
        QTest::qWait(50);
        QCOMPARE(search->width(), columnWidth);
        QVERIFY2(shown->width() <= columnWidth, qPrintable(QString("%1 wide").arg(shown->width())));
        // The tag must appear as typed, and the ellipsis (U+2026) at the end shows that the text
        // was cut.
        QVERIFY2(shown->text().startsWith("<b>Kitchen</b> w") && shown->text().endsWith(QChar(0x2026)),
                 qPrintable(shown->text()));
    }

    void everyShowingScansWhileNoDeviceIsFound()
    {
        // With this reply the search finds no device, so the list stays empty and the next showing
        // has a reason to search again.
        device->route("device_name", FakeHttpServer::Reply::withStatus(404));
        RemoteWidget remote;
        remote.show();
        // Waits for the first search before hiding the panel, so that the second request can be
        // put down to the second showing.
        QVERIFY(device->waitFor("device_name", 1));
        remote.hide();
        remote.show();
        QVERIFY(device->waitFor("device_name", 2));
    }

    void noDeviceNoQuestions()
    {
        // Undoes what init() set up. As this clears the scan addresses too, loopback is set again
        // on the next line for the search that a showing starts.
        forgetCurrentDevice();
        ScanAddressSource::setTestAddresses("127.0.0.1");
        RemoteWidget remote;
        RequestIdSpy spy(&remote);
        remote.show();
        QCOMPARE(spy.capture(), 0);
        QVERIFY(panelShowsText(&remote, "There are no devices connected."));
    }

    void keysSendTheirCommands_data()
    {
        QTest::addColumn<int>("httpId");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("toast");
        // Builds the body shared by the keys that go to "remote_bar_order". They differ only in
        // the code; the value is the text "-1" for all of them.
        const auto bar = [](const QString &p_code) {
            return QJsonObject{{"barControl", p_code}, {"value", "-1"}};
        };
        // The code sent is not the key's own number: key 20 sends "17" and key 21 sends "18",
        // while key 19 does send "19".
        const auto play = [](const QString &p_code) { return QJsonObject{{"currentPlayState", p_code}}; };
        QTest::newRow("power") << 10 << "remote_bar_order" << bar("remote_bar_order_sleep_on_off")
                               << "Power On or Power Off";
        QTest::newRow("screen") << 11 << "remote_bar_order" << bar("remote_bar_order.screen_onoff") << "choose Screen";
        QTest::newRow("back") << 15 << "remote_bar_order" << bar("remote_bar_order.back") << "choose Previous";
        QTest::newRow("reboot") << 16 << "remote_bar_order" << bar("remote_bar_order.reboot") << "choose Reboot";
        QTest::newRow("home") << 17 << "remote_bar_order" << bar("remote_bar_order.home") << "choose LIRK Home";
        QTest::newRow("clock") << 18 << "remote_bar_order" << bar("remote_bar_order.clock") << "choose Clock";
        QTest::newRow("previous") << 19 << "current_play_state" << play("19") << "choose previous song";
        QTest::newRow("play") << 20 << "current_play_state" << play("17") << "choose Play/Pause";
        QTest::newRow("next") << 21 << "current_play_state" << play("18") << "choose Next song";
        QTest::newRow("dlna") << 24 << "remote_bar_order" << bar("remote_bar_order_dlna_restart")
                              << "DLNA service is restarting.";
        QTest::newRow("airplay") << 26 << "remote_bar_order" << bar("remote_bar_order_airplay_restart")
                                 << "Airplay service will restart after a while.";
        QTest::newRow("mute") << 27 << "remote_bar_order" << bar("remote_bar_order.mute") << "You have selelcted mute.";
    }
    void keysSendTheirCommands()
    {
        QFETCH(int, httpId);
        QFETCH(QString, endpoint);
        QFETCH(QJsonObject, body);
        QFETCH(QString, toast);
        RemoteWidget remote;
        RequestIdSpy spy(&remote);
        showAndSettle(remote, spy);
        // Drops the opening questions from the log, so that the count below is that of the key
        // alone.
        device->server().clearRequests();
        QSignalSpy powered(Linker::getInstance(), &Linker::signal_devicePowerChanged);

        QTest::mouseClick(keyOf(&remote, httpId), Qt::LeftButton);
        // Checked straight after the click, without waiting: the toast must not depend on the
        // device's answer.
        QVERIFY(ToastProbe::texts(&remote).contains(toast));
        QCOMPARE(spy.capture(), 1);
        // Three answers from the opening and one for the key make four. The last one carries the
        // key's own number.
        QTRY_COMPARE(spy.ids().size(), 4);
        QCOMPARE(spy.ids().last(), httpId);
        // Added here and not in the table, because the data function runs before init() has made
        // the device.
        body.insert("lirkToken", device->token());
        QCOMPARE(device->requests(endpoint).size(), 1);
        QCOMPARE(device->last(endpoint).json(), body);
        // Only the power key announces a change of power, and does so once; for every other key
        // the count must be 0.
        QCOMPARE(powered.size(), httpId == 10 ? 1 : 0);
        QVERIFY(remote.isVisible());
    }

    // A key command or a volume step that the device refuses or never gets
    // is told, once for a burst of presses, with the line that fits; the
    // panel's own questions on showing are not commands and tell nothing.
    void failedCommandsAreTold_data()
    {
        QTest::addColumn<int>("httpId");
        QTest::addColumn<bool>("flagStopped");
        QTest::addColumn<QString>("notice");
        const QString refused = "The device refused the command.";
        const QString silent = "The device does not answer.";
        QTest::newRow("power refused") << 10 << false << refused;
        QTest::newRow("reboot, device gone") << 16 << true << silent;
        QTest::newRow("next refused") << 21 << false << refused;
        QTest::newRow("volume refused") << 13 << false << refused;
        QTest::newRow("volume, device gone") << 13 << true << silent;
    }
    // The two kinds of failure begin at different times. Refusals are routed before the showing,
    // so the panel's own volume question fails as well and has to stay silent. A device that is
    // gone stops only after the showing, so just the key presses meet it.
    void failedCommandsAreTold()
    {
        QFETCH(int, httpId);
        QFETCH(bool, flagStopped);
        QFETCH(QString, notice);
        const QString refused = "The device refused the command.";
        const QString silent = "The device does not answer.";
        RemoteWidget remote;
        RequestIdSpy spy(&remote);
        if (!flagStopped) {
            for (const QString &endpoint : {"remote_bar_order", "current_play_state", "volume"})
                device->route(endpoint, FakeHttpServer::Reply::withStatus(500));
        }
        showAndSettle(remote, spy);
        // This is where the refused opening question would give itself away, before any key is
        // pressed.
        QVERIFY(!ToastProbe::texts(&remote).contains(refused));
        QVERIFY(!ToastProbe::texts(&remote).contains(silent));

        if (flagStopped)
            device->stop();
        // Three quick presses fail one by one, yet the notice must be there exactly once.
        for (int press = 0; press < 3; ++press)
            QTest::mouseClick(keyOf(&remote, httpId), Qt::LeftButton);
        spy.capture();
        QTRY_COMPARE(spy.pending(), 0);
        QTRY_COMPARE(ToastProbe::texts(&remote).count(notice), 1);
        // A refusal must not be told as silence, nor silence as a refusal, so the line that does
        // not fit is looked for too.
        const QString other = notice == refused ? silent : refused;
        QVERIFY(!ToastProbe::texts(&remote).contains(other));
    }

    void pageKeysHideThePanel_data()
    {
        QTest::addColumn<int>("httpId");
        QTest::addColumn<QString>("playType");
        // The signal the key must emit. An empty string marks a mode in which the key is not
        // supported and the panel stays open.
        QTest::addColumn<QString>("signal");
        QTest::newRow("VU during music") << 12 << "MUSIC" << SIGNAL(clickedRemoteVU());
        QTest::newRow("VU during TIDAL video") << 12 << "TIDAL_VIDEO" << QString();
        QTest::newRow("VU during YouTube") << 12 << "YOUTUBE" << QString();
        QTest::newRow("external input") << 22 << "VIDEO" << SIGNAL(clickedRemoteEXTE());
        QTest::newRow("timer") << 23 << "MUSIC" << SIGNAL(clickedRemoteEXTT());
        QTest::newRow("resolution") << 25 << "MUSIC" << SIGNAL(clickedRemoteEXTH());
    }
    void pageKeysHideThePanel()
    {
        QFETCH(int, httpId);
        QFETCH(QString, playType);
        QFETCH(QString, signal);
        RemoteWidget remote;
        RequestIdSpy spy(&remote);
        showAndSettle(remote, spy);
        global.device.playType = playType;
        QList<QSignalSpy *> spies;
        // All four signals are watched in each row, so a key that emits a wrong one, or one too
        // many, is noticed.
        for (const char *name : {SIGNAL(clickedRemoteVU()), SIGNAL(clickedRemoteEXTE()), SIGNAL(clickedRemoteEXTT()),
                                 SIGNAL(clickedRemoteEXTH())})
            spies << new QSignalSpy(&remote, name);

        QTest::mouseClick(keyOf(&remote, httpId), Qt::LeftButton);
        // These keys open a page inside the program and send the device nothing.
        QCOMPARE(spy.capture(), 0);
        int emitted = 0;
        for (QSignalSpy *each : qAsConst(spies)) {
            emitted += each->size();
            // SIGNAL() puts a digit before the signature and QSignalSpy::signal() does not, so the
            // first character is cut off: "2clickedRemoteVU()" becomes "clickedRemoteVU()". An
            // empty expectation stays empty and matches none of the spies.
            if (each->signal() == signal.toLatin1().mid(1))
                QCOMPARE(each->size(), 1);
        }
        qDeleteAll(spies);
        // The outcomes go together: either one signal, a hidden panel and no toast, or no signal,
        // a visible panel and the toast.
        QCOMPARE(emitted, signal.isEmpty() ? 0 : 1);
        QCOMPARE(remote.isVisible(), signal.isEmpty());
        QCOMPARE(ToastProbe::texts(&remote).contains("Not supported in current mode."), signal.isEmpty());
    }

    void volumeStepsStayInRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("httpId");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("plus at 100") << 100 << 13 << QList<int>();
        // 0 is a valid volume, so the step from 1 is sent. A further step down would leave the
        // range and must send nothing, as the next row checks.
        QTest::newRow("minus at 1") << 1 << 14 << QList<int>{0};
        QTest::newRow("minus at 0") << 0 << 14 << QList<int>();
        QTest::newRow("plus at 41") << 41 << 13 << QList<int>{42};
    }
    void volumeStepsStayInRange()
    {
        QFETCH(int, start);
        QFETCH(int, httpId);
        QFETCH(QList<int>, sent);
        setVolume(*device, start);
        RemoteWidget remote;
        RequestIdSpy spy(&remote);
        showAndSettle(remote, spy);
        QCOMPARE(sliderOf(&remote)->value(), start);
        // Created after settling, so that the slider's move to the device's own volume is not
        // counted as a step.
        QSignalSpy slid(&remote, &RemoteWidget::clickedVolumnSlide);

        QTest::mouseClick(keyOf(&remote, httpId), Qt::LeftButton);
        QCOMPARE(spy.capture(), sent.size());
        QTRY_COMPARE(spy.pending(), 0);
        QCOMPARE(volumeSets(*device), sent);
        QCOMPARE(slid.size(), sent.size());
        // Minus is key 14, yet its request carries id 13 like that of plus: the id marks a volume
        // set, not the key pressed.
        if (!sent.isEmpty())
            QCOMPARE(spy.ids().last(), 13);
    }

    // QtTest finds the rows by the "_data" name, so each class needs this forwarder beside its
    // test.
    void crossedAnswersShowWhatTheDeviceTook_data() { crossedAnswersData(); }
    void crossedAnswersShowWhatTheDeviceTook() { checkCrossedAnswers<RemoteWidget>(*device); }
    void heldBackVolumeChangesNothing() { checkHeldBackVolume<RemoteWidget>(*device); }

    // Opened while the device does not answer, the panel asks its timer and
    // resolution once the device answers again.
    void heldBackQuestionsAreAskedAgain()
    {
        setSleepTimer(*device, 45);
        setDisplayInfo(*device, "4K 60Hz");
        const auto answering = qScopeGuard([] { showDeviceAnswering(); });
        showDeviceNotAnswering();
        RemoteWidget remote;
        RequestIdSpy spy(&remote);
        showAndSettle(remote, spy);
        // The bare caption does not mean that the timer is off here: the device holds 45 minutes
        // and has not been asked yet.
        QCOMPARE(captionOf(&remote, 23), QString("Timer"));
        QVERIFY(device->requests("sleep.time.get").isEmpty());

        // No new showing and no click: the change of state alone has to bring the held questions
        // out.
        showDeviceAnswering();
        QTRY_COMPARE(captionOf(&remote, 23), QString("Timer:45Min"));
        QTRY_COMPARE(captionOf(&remote, 25), QString("4K 60Hz"));
    }
    void unansweredStepIsReadBack() { checkUnansweredStepReadBack<RemoteWidget>(*device); }

    // Every key is a Tab stop, and Space works it as a click does; no stop
    // on the way shows nothing.
    void everyKeyIsReachedByTabAndWorkedBySpace_data()
    {
        QTest::addColumn<int>("httpId");
        QTest::addColumn<QString>("endpoint"); // none: a key that opens a page
        const QList<std::tuple<const char *, int, const char *>> keys{
            {"Power", 10, "remote_bar_order"}, {"Screen", 11, "remote_bar_order"}, {"VU Mode", 12, ""},
            {"Previous", 15, "remote_bar_order"}, {"Reboot", 16, "remote_bar_order"},
            {"Home", 17, "remote_bar_order"}, {"Clock", 18, "remote_bar_order"},
            {"previous song", 19, "current_play_state"}, {"play", 20, "current_play_state"},
            {"next song", 21, "current_play_state"}, {"External Input", 22, ""}, {"Timer", 23, ""},
            {"DLNA", 24, "remote_bar_order"}, {"Resolution", 25, ""}, {"Airplay", 26, "remote_bar_order"},
            {"Mute", 27, "remote_bar_order"}, {"volume +", 13, "volume"}, {"volume -", 14, "volume"},
        };
        for (const auto &key : keys)
            QTest::newRow(std::get<0>(key)) << std::get<1>(key) << QString(std::get<2>(key));
    }
    void everyKeyIsReachedByTabAndWorkedBySpace()
    {
        QFETCH(int, httpId);
        QFETCH(QString, endpoint);
        // Leaves room both ways. At 100 plus would send nothing, and at 0 neither would minus, and
        // their rows would wait in vain.
        setVolume(*device, 41);
        RemoteWidget remote;
        RequestIdSpy spy(&remote);
        showAndSettle(remote, spy);
        // Tab and the focus widget work only in the active window.
        QApplication::setActiveWindow(&remote);
        QVERIFY(QTest::qWaitForWindowActive(&remote));
        // Without this the opening "volume_get" would already satisfy the wait for "volume" in the
        // rows of plus and minus.
        device->server().clearRequests();

        RemoteBtnItem *key = keyOf(&remote, httpId);
        // An empty string means that Tab reached the key; otherwise the text says what went wrong
        // on the way.
        const QString fault = TestKit::tabWithin(&remote, key);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Sent to whatever holds the focus and not to the key directly, so it counts only if Tab
        // really got there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        if (endpoint.isEmpty()) {
            QVERIFY(remote.isHidden());
        } else {
            QVERIFY(device->waitFor(endpoint, 1));
            QVERIFY(remote.isVisible());
        }
    }

    // A device chosen from the panel's own list while it is open: the box
    // drops what the device before answered (a step still on its way too)
    // and shows the new device's volume, asked of it.
    void anotherDeviceChosenShowsItsVolume()
    {
        setVolume(*device, 37);
        FakeDevice other;
        // The second device needs an address of its own but the same port, since the program keeps
        // one port for its devices.
        QVERIFY(other.start(QHostAddress("127.0.0.2"), device->port()));
        installPlayState(other);
        installRemote(other);
        setVolume(other, 64);
        setSleepTimer(other, 30);
        RemoteWidget remote;
        RequestIdSpy spy(&remote);
        showAndSettle(remote, spy);
        QCOMPARE(volumeText(&remote), QString("37"));

        FakeHttpServer::Reply late = FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
        // Late enough for the switch to happen first. If this answer were still taken, the step
        // from 37 would show 38 on the new device's panel.
        late.delayMs = 600;
        device->route("volume", late);
        QTest::mouseClick(keyOf(&remote, 13), Qt::LeftButton);
        // The opening question is the first volume request and the step the second. Waiting for it
        // makes sure that the step has reached the old device before the switch.
        QVERIFY(device->waitFor("volume", 2));
        global.device.setData(other.deviceData());
        emit Linker::getInstance()->signal_connected();
        QVERIFY(other.waitFor("volume"));
        QCOMPARE(other.last("volume").json(), (QJsonObject{{"volumeType", "volume_get"}}));
        spy.capture();
        // With nothing pending any more, the late answer cannot change the box after it has been
        // checked.
        QTRY_COMPARE_WITH_TIMEOUT(spy.pending(), 0, 5000);
        QCOMPARE(volumeText(&remote), QString("64"));
        QCOMPARE(sliderOf(&remote)->value(), 64);
        // The step meant for the old device must not be passed on to the new one, whose volume is
        // only read.
        QVERIFY(volumeSets(other).isEmpty());
        QCOMPARE(captionOf(&remote, 23), QString("Timer:30Min"));
    }

    // Left scrolled to its end (as a Tab walk leaves it), the panel opens
    // again at its top: where Power was at the first opening, Power is.
    void reopensAtItsTop()
    {
        RemoteWidget remote;
        // Low enough for the keys not to fit, as the test needs something to scroll.
        remote.resize(1000, 420);
        RequestIdSpy spy(&remote);
        showAndSettle(remote, spy);
        QScrollBar *bar = remote.findChild<QScrollArea *>("scrollArea_remote")->verticalScrollBar();
        // The range is known only once the layout has run, so it is waited for.
        QTRY_VERIFY(bar->maximum() > 0);
        RemoteBtnItem *power = keyOf(&remote, 10);
        const QRect first(power->mapTo(&remote, QPoint(0, 0)), power->size());
        bar->setValue(bar->maximum());
        // Makes sure that scrolling really moved the key. Otherwise the last comparison would hold
        // without any jump back to the top.
        QVERIFY(!QRect(power->mapTo(&remote, QPoint(0, 0)), power->size()).intersects(first));

        remote.hide();
        remote.show();
        // Checked at once after show(), so the panel may not open scrolled and jump to the top
        // later.
        QCOMPARE(bar->value(), 0);
        QCOMPARE(QRect(power->mapTo(&remote, QPoint(0, 0)), power->size()), first);
    }

    void connectedDeviceIsShownAndThePickerSwitches()
    {
        // Gives only a name and a type. The address set by init() has to survive this, as the last
        // of the three checks looks for it.
        global.device.setData(QJsonObject{{"deviceName", "Study"}, {"deviceType", "DV237"}});
        RemoteWidget remote;
        QSignalSpy switched(&remote, &RemoteWidget::connectNewDevice);
        emit Linker::getInstance()->signal_connected();
        QVERIFY(panelShowsText(&remote, "Study"));
        QVERIFY(panelShowsText(&remote, "DV237"));
        QVERIFY(panelShowsText(&remote, device->ip()));

        remote.show();
        ClickableWidget *row = nullptr;
        // The row appears once the search started by the showing is answered. The assignment
        // inside the macro is repeated on each try until the row is found.
        QTRY_VERIFY((row = remote.findChild<ClickableWidget *>("wg_deviceTotal")));
        QTest::mouseClick(row, Qt::LeftButton);
        QCOMPARE(switched.size(), 1);
        QCOMPARE(switched.first().first().toString(), device->ip());
    }
};

// Tests the small volume box on its own, with a fresh device for each row as above. The checks it
// has in common with the remote panel are the templates, run here with VolumnControl.
class TestVolumnControl : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeDevice> device;

    // Shown, and its reading of the device's volume answered.
    static bool showAnswered(VolumnControl &p_control, RequestIdSpy &p_spy)
    {
        p_control.show();
        p_spy.capture();
        // Returns the outcome instead of checking it: a check that fails in a helper leaves only
        // the helper. Callers wrap this in QVERIFY and so stop the test itself.
        return QTest::qWaitFor([&p_spy] { return p_spy.pending() == 0; });
    }

private slots:
    void init()
    {
        device = startCurrentDevice();
        QVERIFY(device);
    }
    void cleanup()
    {
        device.reset();
        forgetCurrentDevice();
    }

    void noDeviceSendsNothing()
    {
        forgetCurrentDevice();
        VolumnControl control;
        RequestIdSpy spy(&control);
        control.show();
        QCOMPARE(spy.capture(), 0);
        QCOMPARE(sliderOf(&control)->value(), 0);
    }

    void showsTheDeviceVolumeThenSendsEveryStep()
    {
        setVolume(*device, 55);
        VolumnControl control;
        RequestIdSpy spy(&control);
        QSignalSpy slid(&control, &VolumnControl::clickedVolumnSlide);
        control.show();
        QCOMPARE(spy.capture(), 1);
        // The box reads the volume under id 12 and sets it under 13, which tells the two apart in
        // the lists below.
        QTRY_COMPARE(spy.ids(), QList<int>{12});
        const FakeHttpServer::Request asked = device->last("volume");
        QCOMPARE(asked.json(), (QJsonObject{{"volumeType", "volume_get"}}));
        QSlider *slider = sliderOf(&control);
        QCOMPARE(slider->value(), 55);
        QVERIFY(panelShowsText(&control, "55"));
        // The answer moved the slider to 55. That move must not count as one of the user's and go
        // back to the device.
        QVERIFY(volumeSets(*device).isEmpty());

        // Dragging moves the slider one value at a time.
        for (int value = 56; value <= 60; ++value)
            slider->setValue(value);
        // Each value passed on the way is sent, not just the last: 56 to 60 are five requests, six
        // answers with the opening one.
        QCOMPARE(spy.capture(), 5);
        QTRY_COMPARE(spy.ids().size(), 6);
        QCOMPARE(spy.ids().mid(1), (QList<int>{13, 13, 13, 13, 13}));
        QList<int> sent = volumeSets(*device);
        // The requests may reach the device in another order than they were sent, so only the set
        // of values is compared.
        std::sort(sent.begin(), sent.end());
        QCOMPARE(sent, (QList<int>{56, 57, 58, 59, 60}));
        QCOMPARE(slid.size(), 5);
        // Unlike the bodies of the command keys, those of volume requests carry no token.
        QVERIFY(!device->last("volume").json().contains("lirkToken"));
        QVERIFY(panelShowsText(&control, "60"));
    }

    // Tab goes round plus, the slider and minus; the slider's arrows and
    // Space on a key step the volume.
    void keysAndSliderAreTabStops()
    {
        setVolume(*device, 50);
        VolumnControl control;
        RequestIdSpy spy(&control);
        QVERIFY(showAnswered(control, spy));
        QApplication::setActiveWindow(&control);
        QVERIFY(QTest::qWaitForWindowActive(&control));
        QSlider *slider = sliderOf(&control);
        // The volume expected after each stop, from 50: plus gives 51, the Up arrow 52, minus 51.
        // The fourth stop is plus again, which shows that Tab wraps round, and gives 52.
        const QList<std::tuple<QWidget *, Qt::Key, int>> stops{
            {keyOf(&control, 13), Qt::Key_Space, 51},
            {slider, Qt::Key_Up, 52},
            {keyOf(&control, 14), Qt::Key_Space, 51},
            {keyOf(&control, 13), Qt::Key_Space, 52}};
        for (const auto &stop : stops) {
            const QString fault = TestKit::tabWithin(&control, std::get<0>(stop), 1);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QTest::keyClick(QApplication::focusWidget(), std::get<1>(stop));
            // Compared right after the key press, so the slider has to move without waiting for
            // the device.
            QCOMPARE(slider->value(), std::get<2>(stop));
        }
    }

    // A set that never reached the device leaves the device's own value
    // shown, not the one asked for.
    void failedSetShowsTheDeviceValue()
    {
        setVolume(*device, 37);
        VolumnControl control;
        RequestIdSpy spy(&control);
        QVERIFY(showAnswered(control, spy));
        QSlider *slider = sliderOf(&control);
        QCOMPARE(slider->value(), 37);
        // Stopped only after 37 has been read, so that the box has a value of the device to return
        // to.
        device->stop();
        slider->setValue(76);
        spy.capture();
        QTRY_COMPARE(spy.pending(), 0);
        QTRY_COMPARE(slider->value(), 37);
        QVERIFY(panelShowsText(&control, "37"));
        // The whole list is compared, so exactly one toast is there and the slider's return to 37
        // tells nothing more.
        QCOMPARE(ToastProbe::texts(&control), QStringList{"The device does not answer."});
        // And the slider goes on sending.
        device->start(QHostAddress(device->ip()), device->port());
        slider->setValue(40);
        // The list holds 40 alone: 76 was not sent again once the device was back, and the return
        // to 37 was not sent as a set.
        QTRY_COMPARE(volumeSets(*device), QList<int>{40});
    }

    void crossedAnswersShowWhatTheDeviceTook_data() { crossedAnswersData(); }
    void crossedAnswersShowWhatTheDeviceTook() { checkCrossedAnswers<VolumnControl>(*device); }
    void heldBackVolumeChangesNothing() { checkHeldBackVolume<VolumnControl>(*device); }
    void unansweredStepIsReadBack() { checkUnansweredStepReadBack<VolumnControl>(*device); }

    void minusAtZeroSendsNothing()
    {
        setVolume(*device, 0);
        VolumnControl control;
        RequestIdSpy spy(&control);
        QVERIFY(showAnswered(control, spy));
        RemoteBtnItem *minus = keyOf(&control, 14);
        QTest::mouseClick(minus, Qt::LeftButton);
        QCOMPARE(spy.capture(), 0);
        QCOMPARE(sliderOf(&control)->value(), 0);
        // The single request is the question asked on showing.
        QCOMPARE(device->requests("volume").size(), 1);
    }
};

// The test classes carry Q_OBJECT in a .cpp, so their moc output has to be included after them, as
// the last line does.
LIRK_TEST(TestRemoteWidget)
LIRK_TEST(TestVolumnControl)
#include "tst_remotewidget.moc"
