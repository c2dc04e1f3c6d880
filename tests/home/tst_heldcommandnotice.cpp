// Commands held back while the device is shown as not answering are told
// wherever they were sent from: a page that says nothing of its own (the
// album page's "Play all") gets the notice once for a burst of presses,
// inside the visible screen, and nothing reaches the device. A command
// dropped unsent while it waited for a busy device is told as that, not as
// a silent device.
#include "musicfakes.h"
#include "requestidspy.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "core/nowplayingstate.h"
#include "fakecloud.h"
#include "fakedevice.h"
#include "fakedeviceplaystate.h"
#include "home/sectionbottom.h"
#include "home/heldcommandnotice.h"
#include "librarydbfixture.h"
#include "music/albumdetail.h"
#include "widget/devicecommandnotice.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

// What the album tile hands its page: two tracks of album 7.
QJsonObject albumMessage()
{
    QJsonArray tracks;
    for (int id : {7, 15})
        tracks.append(QJsonObject{{"id", QString::number(id)}, {"album_id", 7}, {"album", "Album 7"},
                                  {"artist", "Artist 1"}, {"title", QString("Track %1").arg(id)},
                                  {"data", QString("/storage/t%1.flac").arg(id)}});
    return QJsonObject{{"pageCode", "albumInfo"}, {"op_type", 11}, {"op_data", tracks}};
}

} // namespace

class TestHeldCommandNotice : public QObject {
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        QVERIFY(MusicFakes::start(device, cloud, QStringLiteral("held-member-token")));
        // The page plays the library's own records of the album's tracks.
        MediaDbSpec spec;
        spec.tracks = 20;
        spec.albums = 8;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
        HeldCommandNotice::install();
    }
    void cleanup()
    {
        NowPlayingState::getInstance()->reset();
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void playAllHeldBackIsToldOnce()
    {
        AlbumDetail page;
        page.setDataABSPage(albumMessage());
        page.resize(1400, 900);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // What the page asks on its own has its answers first.
        QTRY_COMPARE(RequestIdSpy::pendingOf(&page, true), 0);
        auto answering = qScopeGuard([] { NowPlayingState::getInstance()->reset(); });
        showDeviceNotAnswering();

        RequestIdSpy ids(&page, true);
        for (int press = 0; press < 3; ++press)
            TestKit::buttonOf(&page, "Play all")->click();
        QCOMPARE(ids.capture(), 3);
        QTRY_COMPARE(ids.pending(), 0);
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{DeviceCommandNotice::text()});
        QCoreApplication::processEvents();
        QCOMPARE(ToastProbe::texts(&page).size(), 1);
        QWidget *toast = ToastProbe::toasts(&page).first();
        const QRect shown(toast->mapToGlobal(QPoint(0, 0)), toast->size());
        QVERIFY2(page.screen()->availableGeometry().contains(shown),
                 qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QCOMPARE(device->requests("/music_song").size(), 0);

        // The device back: the press goes out, and nothing more is told.
        showDeviceAnswering();
        for (QWidget *up : ToastProbe::toasts(&page))
            up->close();
        TestKit::buttonOf(&page, "Play all")->click();
        QVERIFY(device->waitFor("/music_song"));
        QTRY_COMPARE(ids.pending(), 0);
        QVERIFY(ToastProbe::texts(&page).isEmpty());
    }

    // A device slow to carry out commands, its polls answered throughout:
    // presses beyond the connections it is given wait their turn, and
    // those whose time-out passes while they wait are dropped unsent. The
    // user reads that the device is busy and the command was not sent,
    // never that the device does not answer.
    void commandsDroppedWhileTheDeviceIsBusyAreToldSo()
    {
        const int commandMs = 1500;
        const int savedTimeoutMs = global.http_timeoutMs_device;
        const auto restore = qScopeGuard([savedTimeoutMs] { global.http_timeoutMs_device = savedTimeoutMs; });
        // Answered within it; a press that waits for two answers ahead of it is not.
        global.http_timeoutMs_device = commandMs + 1000;
        installPlayState(*device);
        setNowPlaying(*device, QJsonObject{{"playType", "MUSIC"}, {"titleName", "Song A"}, {"artistName", "Artist"},
                                           {"duration", "300000"}, {"curPosition", "1000"}, {"isPlaying", true}});
        device->server().setExtraDelayMs(FakeDevice::path("current_play_state"), commandMs);
        SectionBottom bar;
        bar.setPollTiming(100, 1000);
        bar.resize(1024, 100);
        bar.show();
        QPushButton *next = nullptr;
        for (QPushButton *button : bar.findChildren<QPushButton *>())
            if (button->property("type").toString() == "next")
                next = button;
        QVERIFY(next);
        QTRY_VERIFY(device->requests("get_current_state").size() >= 2);

        const int presses = 15;
        RequestIdSpy ids(&bar);
        for (int press = 0; press < presses; ++press)
            next->click();
        QCOMPARE(ids.capture(), presses);
        // Every notice shown until the last press has its outcome.
        QStringList told;
        QElapsedTimer clock;
        clock.start();
        while ((ids.pending() > 0 || told.isEmpty()) && clock.elapsed() < 20000) {
            for (const QString &text : ToastProbe::texts(&bar))
                if (!told.contains(text))
                    told << text;
            QTest::qWait(20);
        }
        QCOMPARE(ids.pending(), 0);
        const int sent = device->requests("current_play_state").size();
        QVERIFY2(sent >= 5 && sent < presses, qPrintable(QString::number(sent)));
        QVERIFY(NowPlayingState::getInstance()->isDeviceAnswering());
        QCOMPARE(told, QStringList{DeviceCommandNotice::busyText()});
        QVERIFY(DeviceCommandNotice::busyText() != DeviceCommandNotice::text());
    }
};

LIRK_TEST(TestHeldCommandNotice)
#include "tst_heldcommandnotice.moc"
