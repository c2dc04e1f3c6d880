// What the screen shows of a device on a network like a user's, the fake
// device at 192.0.2.77: the bar while every other poll's answer is cut by
// a close before its length, and the queue and the volume control after a
// press held back while the device is shown as not answering (its link
// down), then once it answers again. The figures go to the log.
#include "testnetwork.h"
#include "testregistry.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"
#include "core/nowplayingstate.h"
#include "home/sectionbottom.h"
#include "home/volumncontrol.h"
#include "playback/queueplaylist.h"
#include "widget/clickablelabel.h"
#include "widget/devicecommandnotice.h"
#include "widget/remotebtnitem.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QtTest>

namespace {

// The bar as a person reads it: its visible texts, the position and the
// play button's picture.
QString barLook(SectionBottom &p_bar)
{
    QStringList texts;
    for (ClickableLabel *label : p_bar.findChildren<ClickableLabel *>())
        if (label->isVisibleTo(&p_bar) && !label->text().isEmpty())
            texts << (label->toolTip().isEmpty() ? label->text() : label->toolTip());
    QString icon;
    for (QPushButton *button : p_bar.findChildren<QPushButton *>())
        if (button->property("type").toString() == "pause")
            icon = button->styleSheet().contains("play_pause_icon.png") ? "pause icon" : "play icon";
    return QString("%1 | %2 ms | %3").arg(texts.join(" / ")).arg(p_bar.findChild<QSlider *>()->value()).arg(icon);
}

// The program's device is the one of the test network, until the guard goes.
auto pointAtTheTestDevice()
{
    const QString savedPort = global.port;
    global.port = "9283";
    global.device.setData(QJsonObject{{"deviceIP", TestNetwork::kDevice}, {"deviceLirkToken", "fake-token-0001"}});
    return qScopeGuard([savedPort] {
        global.port = savedPort;
        global.device.setData(QJsonObject{{"deviceIP", QString()}, {"deviceLirkToken", QString()}});
        NowPlayingState::getInstance()->reset();
    });
}

} // namespace

class TestScreenOutage : public QObject {
    Q_OBJECT
    TestNetwork *net = nullptr;
    QProcess *device = nullptr;

    bool startDevice(const QStringList &p_more)
    {
        device = net->startServing(LIRK_FAKE_DEVICE_EXE, QStringList{"--address", TestNetwork::kDevice, "--tracks", "20",
                                                                  "--albums", "2", "--still-position", "--log-requests"}
                                                           + p_more);
        return device;
    }

private slots:
    void init()
    {
        const QString outside = TestNetwork::outsideTheSuite();
        if (!outside.isEmpty())
            QSKIP(qPrintable(outside));
        net = new TestNetwork(this);
        QVERIFY2(net->start({TestNetwork::kDevice}), qPrintable("no test network: " + net->whyNot()));
    }

    void cleanup()
    {
        delete net;
        net = nullptr;
        device = nullptr;
    }

    // Every other poll's answer is cut: the bar shows the song throughout,
    // and never says that the device does not answer.
    void theBarHoldsWhileEveryOtherPollIsCut()
    {
        QVERIFY(startDevice({"--cut-polls", "2"}));
        const auto restore = pointAtTheTestDevice();
        SectionBottom bar;
        bar.resize(1024, 100);
        bar.show();
        QTRY_VERIFY_WITH_TIMEOUT(NowPlayingState::getInstance()->current().flagHasData, 15000);
        QTest::qWait(300);
        const QString first = barLook(bar);
        int polls = 0;
        int cut = 0;
        connect(bar.findChild<NetworkPollHttp *>(), &NetworkPollHttp::replyBody, this,
                [&](int, bool p_flagOk, const QByteArray &) {
                    ++polls;
                    cut += p_flagOk ? 0 : 1;
                });

        QStringList looks{first};
        QString last = first;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 12000) {
            const QString now = barLook(bar);
            if (now != last)
                looks << QString("%1 ms: %2").arg(clock.elapsed()).arg(now);
            last = now;
            QTest::qWait(20);
        }
        qInfo().noquote() << QString("bar over 12 s, %1 of %2 polls cut:").arg(cut).arg(polls) << looks.size() - 1
                          << "changes;" << looks.join(" -> ");
        QVERIFY2(cut >= 4 && polls - cut >= 4, qPrintable(QString("%1 of %2").arg(cut).arg(polls)));
        QVERIFY2(looks.size() == 1, qPrintable(looks.join(" -> ")));
        QVERIFY(!first.contains(DeviceCommandNotice::text()));
        QVERIFY(NowPlayingState::getInstance()->isDeviceAnswering());
    }

    // The link goes down; once the bar shows the device as not answering,
    // the volume control is opened and "+" pressed, and a queue row is
    // pressed: nothing shown changes, the volume shows as unknown. With the
    // link back the box shows the device's volume and the mark its track.
    void pressesHeldBackChangeNothingShown()
    {
        QVERIFY(startDevice({}));
        const auto restore = pointAtTheTestDevice();
        SectionBottom bar;
        bar.setPollTiming(1000, 2000);
        bar.show();
        QTRY_VERIFY_WITH_TIMEOUT(NowPlayingState::getInstance()->current().flagHasData, 15000);

        int deviceVolume = -1;
        NetworkHttp::create(this, [&deviceVolume](const HttpResult &p_result) {
            deviceVolume = p_result.json.value("volumeValue").toInt(-1);
        })->request(0, DeviceApi::controlUrl(DeviceApi::volume).toString(), QJsonObject{{"volumeType", "volume_get"}},
                    true, false);
        QTRY_VERIFY_WITH_TIMEOUT(deviceVolume >= 0, 10000);

        QueuePlayList queue;
        queue.resize(550, 900);
        queue.show();
        auto *rows = queue.findChild<QListWidget *>();
        QTRY_VERIFY_WITH_TIMEOUT(rows->count() == 20, 10000);
        const int playing = queue.getCurrPosition();

        QVERIFY(net->setDeviceLink(false));
        QTRY_VERIFY_WITH_TIMEOUT(!NowPlayingState::getInstance()->isDeviceAnswering(), 20000);

        VolumnControl volume;
        volume.show();
        auto *value = volume.findChild<QLabel *>("lb_volumeValue");
        auto *slider = volume.findChild<QSlider *>("slider_vol");
        QTest::qWait(300);
        const QString opened = value->text();
        RemoteBtnItem *plus = nullptr;
        for (RemoteBtnItem *key : volume.findChildren<RemoteBtnItem *>())
            if (key->property("httpId").toInt() == 13)
                plus = key;
        QTest::mouseClick(plus, Qt::LeftButton);
        const QRect row = rows->visualItemRect(rows->item(3));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(150, 20));
        QTest::qWait(500);
        const QString pressed = QString("%1 (slider %2), queue mark %3").arg(value->text()).arg(slider->value())
                                    .arg(queue.getCurrPosition());

        QVERIFY(net->setDeviceLink(true));
        QTRY_VERIFY_WITH_TIMEOUT(NowPlayingState::getInstance()->isDeviceAnswering(), 20000);
        QTest::qWait(2000);
        const QString back = QString("%1 (slider %2), queue mark %3").arg(value->text()).arg(slider->value())
                                 .arg(queue.getCurrPosition());
        qInfo().noquote() << QString("device volume %1, playing row %2; volume box opened in the outage: %3; "
                                     "after \"+\" and row 3 pressed: %4; the device back: %5")
                                 .arg(deviceVolume).arg(playing).arg(opened, pressed, back);

        const QString unknown = QString(QChar(0x2013));
        QCOMPARE(opened, unknown);
        QCOMPARE(pressed, QString("%1 (slider 0), queue mark %2").arg(unknown).arg(playing));
        QCOMPARE(back, QString("%1 (slider %1), queue mark %2").arg(deviceVolume).arg(playing));
        QVERIFY(!net->output(device).contains("/music_current_playlist_play"));
    }
};

LIRK_TEST(TestScreenOutage)
#include "tst_screenoutage.moc"
