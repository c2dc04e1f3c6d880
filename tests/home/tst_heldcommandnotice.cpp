// Commands held back while the device is shown as not answering are told
// wherever they were sent from: a page that says nothing of its own (the
// album page's "Play all") gets the notice once for a burst of presses,
// inside the visible screen, and nothing reaches the device.
#include "musicfakes.h"
#include "requestidspy.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/nowplayingstate.h"
#include "fakecloud.h"
#include "fakedevice.h"
#include "home/heldcommandnotice.h"
#include "librarydbfixture.h"
#include "music/albumdetail.h"
#include "widget/devicecommandnotice.h"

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

// The device shown as not answering, as after polls that failed.
void loseTheDevice()
{
    NowPlayingState *state = NowPlayingState::getInstance();
    while (state->isDeviceAnswering())
        state->applyPollBody(false, QByteArray());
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
        loseTheDevice();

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
        NowPlayingState::getInstance()->noteDeviceAnswered();
        for (QWidget *up : ToastProbe::toasts(&page))
            up->close();
        TestKit::buttonOf(&page, "Play all")->click();
        QVERIFY(device->waitFor("/music_song"));
        QTRY_COMPARE(ids.pending(), 0);
        QVERIFY(ToastProbe::texts(&page).isEmpty());
    }
};

LIRK_TEST(TestHeldCommandNotice)
#include "tst_heldcommandnotice.moc"
