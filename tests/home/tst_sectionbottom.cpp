// The now-playing bar against the fake device: the one-second poll, what it
// shows, the transport commands, the covers, the standby notice and a device
// that stops answering.
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/networkpollhttp.h"
#include "core/nowplayingstate.h"
#include "dialoghook.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "fakedeviceplaystate.h"
#include "home/dialogwakeup.h"
#include "home/playbarslider.h"
#include "home/sectionbottom.h"
#include "requestidspy.h"
#include "toastprobe.h"
#include "widget/clickablelabel.h"
#include "widget/uiutil.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QImage>
#include <QJsonArray>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSlider>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/socket.h>

namespace {

const QString POLL = "get_current_state";
const QString PLAY_STATE = "current_play_state";
const int FAST_POLL_MS = 40;
const int FAST_TIMEOUT_MS = 300;
const QString EMPTY_TEXT = "The selected playlist is empty.";
const QString NO_ANSWER = "The device does not answer.";

QImage imageOf(const QPixmap &p_pixmap)
{
    return p_pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QJsonObject musicTrack(const QString &p_title)
{
    return QJsonObject{{"playType", "MUSIC"},         {"titleName", p_title}, {"artistName", "Artist"},
                       {"duration", "300000"},        {"curPosition", "1000"}, {"isPlaying", false},
                       {"repeatMode", 0},             {"shuffleMode", 0}};
}

// A device whose process is stopped: its kernel completes the connections
// and queues what they carry, and nobody reads until it goes on.
class StalledPort {
public:
    bool listen(const QHostAddress &p_address, quint16 p_port)
    {
        if (!server.listen(p_address, p_port))
            return false;
        server.pauseAccepting();
        return true;
    }
    // Takes the connections the kernel holds and reads what they still
    // carry (a connection given up on by the client carries nothing).
    QByteArray readWhatIsHeld()
    {
        QByteArray held;
        QList<QTcpSocket *> sockets;
        const QMetaObject::Connection taking = QObject::connect(&server, &QTcpServer::newConnection, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                sockets << socket;
        });
        server.resumeAccepting();
        QTest::qWait(1000);
        QObject::disconnect(taking);
        for (QTcpSocket *socket : sockets)
            held += socket->readAll();
        return held;
    }
    void close() { server.close(); }

private:
    QTcpServer server;
};

// A device port that resets each connection once it has read the request:
// the abortive close makes the kernel send a reset, not an orderly end.
class ResettingPort {
public:
    bool listen(const QHostAddress &p_address, quint16 p_port)
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    const linger abortive{1, 0};
                    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
                    socket->abort();
                    socket->deleteLater();
                    ++resetCount;
                });
        });
        return server.listen(p_address, p_port);
    }
    int resets() const { return resetCount; }

private:
    QTcpServer server;
    int resetCount = 0;
};

} // namespace

class TestSectionBottom : public QObject {
    Q_OBJECT
private:
    FakeDevice *device = nullptr;
    SectionBottom *bar = nullptr;

    void makeBar(bool p_flagFast = true)
    {
        bar = new SectionBottom;
        if (p_flagFast)
            bar->setPollTiming(FAST_POLL_MS, FAST_TIMEOUT_MS);
    }

    // The bar shown at 1024 wide, polling a device that plays p_track.
    void showBar(const QJsonObject &p_track)
    {
        setNowPlaying(*device, p_track);
        makeBar();
        bar->resize(1024, 100);
        bar->show();
    }

    // With one poll in flight at most, the reply to poll n has been applied
    // once poll n + 1 has arrived.
    bool waitPolls(int p_more)
    {
        return device->waitFor(POLL, device->requests(POLL).size() + p_more, 5000);
    }

    ClickableLabel *label(const QString &p_text) const
    {
        for (ClickableLabel *lb : bar->findChildren<ClickableLabel *>())
            if (lb->text() == p_text)
                return lb;
        return nullptr;
    }

    ClickableLabel *cover() const
    {
        for (ClickableLabel *lb : bar->findChildren<ClickableLabel *>())
            if (lb->minimumSize() == QSize(79, 79) && lb->maximumSize() == QSize(79, 79))
                return lb;
        return nullptr;
    }

    QPushButton *button(const QString &p_type) const
    {
        for (QPushButton *btn : bar->findChildren<QPushButton *>())
            if (btn->property("type").toString() == p_type)
                return btn;
        return nullptr;
    }

    QPixmap coverPixmap() const { return cover()->pixmap(Qt::ReturnByValue); }

    QSlider *slider() const { return bar->findChild<QSlider *>(); }

    // The blurred copy of the cover behind the row: the one plain label
    // placed by hand on the row's background.
    QLabel *blurredBackground() const
    {
        for (QLabel *lb : bar->findChild<QWidget *>("sectionBottom")->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<ClickableLabel *>(lb))
                return lb;
        return nullptr;
    }

    // The bar as the screen shows it: what its backing store holds.
    QImage onScreen() const
    {
        QTest::qWait(150);
        return bar->screen()->grabWindow(bar->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    bool coverShows(const QString &p_resource) const
    {
        return cover() && imageOf(coverPixmap()) == imageOf(UiUtil::loadPixmap(p_resource));
    }

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        installPlayState(*device);
        device->pointGlobal();
        global.port_img = device->portText();
        DialogHook::reset();
    }

    void cleanup()
    {
        delete bar;
        bar = nullptr;
        delete device;
        device = nullptr;
        DialogHook::reset();
    }

    void pollsEverySecondAndShowsTheState()
    {
        setNowPlaying(*device, musicTrack("Song A"));
        // The gaps come from the fake's own request times: a test that is
        // slow to notice a request under load does not shorten them.
        const qint64 madeAt = QDeadlineTimer::current().deadline();
        makeBar(false);

        QVERIFY(device->waitFor(POLL, 1, 3000));
        const qint64 first = device->requests(POLL).first().receivedAtMs;
        QVERIFY2(first - madeAt >= 900, qPrintable(QString::number(first - madeAt)));
        QCOMPARE(device->last(POLL).json(),
                 QJsonObject({{"lirkToken", device->token()}, {"currentPlayState", ""}}));

        QTRY_VERIFY(label("Song A"));
        QVERIFY(label("Artist")->isVisibleTo(bar));
        QCOMPARE(slider()->maximum(), 300000);
        QCOMPARE(slider()->value(), 1000);
        QCOMPARE(global.device.playType, QString("MUSIC"));

        QVERIFY(device->waitFor(POLL, 2, 3000));
        const qint64 gap = device->requests(POLL).at(1).receivedAtMs - first;
        QVERIFY2(gap >= 900, qPrintable(QString::number(gap)));
        QCOMPARE(device->last(POLL).json().value("currentPlayState").toString(), QString("MUSIC"));
    }

    void withoutDeviceAddressNothingIsSent()
    {
        global.device.setData(QJsonObject{{"deviceIP", ""}});
        makeBar();
        QTest::qWait(10 * FAST_POLL_MS);
        QCOMPARE(device->requests(POLL).size(), 0);
        QVERIFY(label(EMPTY_TEXT));
        QVERIFY(coverShows(":/images/def_mus_75.png"));
    }

    void trackChangeIsSignalledOnce_data()
    {
        QTest::addColumn<QJsonObject>("before");
        QTest::addColumn<QJsonObject>("after");
        QTest::addColumn<bool>("flagSignal");

        const QJsonObject music = musicTrack("Song A");
        QJsonObject musicB = music;
        musicB["titleName"] = "Song B";
        QTest::newRow("title A to B") << music << musicB << true;
        QJsonObject musicOtherAlbum = music;
        musicOtherAlbum["albumName"] = "Other album";
        QTest::newRow("music album alone") << music << musicOtherAlbum << false;

        const QJsonObject tube{{"playType", "YOUTUBE"}, {"titleName", "Clip"}, {"albumName", "id-1"},
                               {"artistName", "Channel"}};
        QJsonObject tubeB = tube;
        tubeB["albumName"] = "id-2";
        QTest::newRow("youtube album alone") << tube << tubeB << true;

        const QJsonObject tidal{{"playType", "TIDAL"}, {"titleName", "Same"},
                                {"subAppCurrentData", R"({"id": 11, "title": "Same"})"}};
        QJsonObject tidalB = tidal;
        tidalB["subAppCurrentData"] = R"({"id": 12, "title": "Same"})";
        QTest::newRow("tidal track id") << tidal << tidalB << true;

        // Bugs sends its ids as numbers or as decimal texts.
        const QJsonObject bugs{{"playType", "BUGS"}, {"titleName", "Same"},
                               {"subAppCurrentData", R"({"track_id": "7"})"}};
        QJsonObject bugsB = bugs;
        bugsB["subAppCurrentData"] = R"({"track_id": 8})";
        QTest::newRow("bugs track id as text") << bugs << bugsB << true;
        QJsonObject bugsSame = bugs;
        bugsSame["subAppCurrentData"] = R"({"track_id": 7, "track_title": "Same"})";
        QTest::newRow("bugs same id") << bugs << bugsSame << false;

        QJsonObject withAudio = music;
        withAudio["thumbnail"] = QJsonArray{"", "", "isShareFile:false", "", "audioId:5"};
        QJsonObject otherAudio = withAudio;
        otherAudio["thumbnail"] = QJsonArray{"", "", "isShareFile:false", "", "audioId:6"};
        QTest::newRow("library audio id") << withAudio << otherAudio << true;
    }

    void trackChangeIsSignalledOnce()
    {
        QFETCH(QJsonObject, before);
        QFETCH(QJsonObject, after);
        QFETCH(bool, flagSignal);
        setNowPlaying(*device, before);
        makeBar();
        QSignalSpy changed(bar, &SectionBottom::signal_changedCurrPlayTrack);
        QVERIFY(waitPolls(3));
        // A first service item differs from the empty one, which counts.
        const int before_count = changed.count();
        QVERIFY(waitPolls(3));
        QCOMPARE(changed.count(), before_count);

        setNowPlaying(*device, after);
        QVERIFY(waitPolls(4));
        QCOMPARE(changed.count() - before_count, flagSignal ? 1 : 0);
        if (flagSignal) {
            const QJsonObject sent = changed.last().first().toJsonObject();
            QCOMPARE(sent.value("data").toObject(), after);
            QCOMPARE(sent.value("code").toString(), QString("G0000"));
        }
        if (after.value("playType") == "YOUTUBE")
            QVERIFY(!label("Channel") || !label("Channel")->isVisibleTo(bar));
    }

    void transportCommandsReachTheDevice()
    {
        setNowPlaying(*device, musicTrack("Song A"));
        setQueueTitles(*device, {"Song A", "Song B"});
        makeBar();
        QTRY_VERIFY(label("Song A"));
        QVERIFY(button("pause")->styleSheet().contains("/images/play_icon.png"));

        RequestIdSpy ids(bar);
        button("pause")->click();
        ids.capture();
        QVERIFY(device->waitFor(PLAY_STATE, 1));
        QCOMPARE(device->last(PLAY_STATE).json(),
                 QJsonObject({{"currentPlayState", "17"}, {"lirkToken", device->token()}}));
        QTRY_VERIFY(button("pause")->styleSheet().contains("play_pause_icon.png"));

        button("next")->click();
        ids.capture();
        QTRY_VERIFY(label("Song B"));

        // Moving the handle without a release seeks nothing.
        slider()->setSliderDown(true);
        slider()->setValue(42000);
        QCOMPARE(device->requests(PLAY_STATE).size(), 2);
        slider()->setSliderDown(false);
        ids.capture();
        QVERIFY(device->waitFor(PLAY_STATE, 3));
        const QJsonObject seek = device->last(PLAY_STATE).json();
        QCOMPARE(seek, QJsonObject({{"currentPlaySeekto", 42000}, {"currentPlayState", 22},
                                    {"lirkToken", device->token()}}));
        QVERIFY(seek.value("currentPlayState").isDouble());
        QTRY_COMPARE(ids.ids(), QList<int>({17, 18, 77}));
        QTRY_COMPARE(slider()->value(), 42000);
    }

    void radioCannotRepeatNorSeek()
    {
        setNowPlaying(*device, QJsonObject{{"playType", "RADIO"}, {"titleName", "Jazz_FM"},
                                           {"thumbnail", QJsonArray{""}}});
        makeBar();
        QTRY_VERIFY(label("Jazz_FM"));
        // No handle to take.
        QCOMPARE(qobject_cast<PlayBarSlider *>(slider())->handleWidth(), 0);
        QVERIFY(coverShows(":/images/radio_thumd_play_75.png"));
        QLabel *coverText = cover()->findChild<QLabel *>();
        QCOMPARE(coverText->text(), QString("Jazz FM"));
        QVERIFY(coverText->isVisibleTo(bar));

        button("rep")->click();
        slider()->setSliderDown(true);
        slider()->setValue(5000);
        slider()->setSliderDown(false);
        QVERIFY(waitPolls(3));
        QCOMPARE(device->requests(PLAY_STATE).size(), 0);
    }

    void coverComesFromTheFileServer_data()
    {
        QTest::addColumn<QString>("playType");
        QTest::addColumn<QString>("thumbnail");
        QTest::addColumn<QString>("fetchedPath"); // empty: nothing may be fetched
        QTest::addColumn<bool>("flagPicture");

        QTest::newRow("device path") << "MUSIC" << "/a/b.jpg" << "/a/b.jpg" << true;
        QTest::newRow("not a picture") << "MUSIC" << "/a/broken.jpg" << "/a/broken.jpg" << false;
        QTest::newRow("web address") << "YOUTUBE" << "http://127.0.0.1:%1/tube/c.png" << "/tube/c.png" << true;
        QTest::newRow("relative path") << "MUSIC" << "a/b.jpg" << "" << false;
        QTest::newRow("other scheme") << "POD" << "file:///etc/passwd" << "" << false;
    }

    void coverComesFromTheFileServer()
    {
        QFETCH(QString, playType);
        QFETCH(QString, thumbnail);
        QFETCH(QString, fetchedPath);
        QFETCH(bool, flagPicture);
        const QByteArray picture = pictureBytes(QSize(20, 20), Qt::green);
        for (const QString &path : {"/a/b.jpg", "/tube/c.png"})
            device->server().route(path, FakeHttpServer::Reply::bytes(picture, "image/png"));
        device->server().route("/a/broken.jpg", FakeHttpServer::Reply::bytes("not a picture", "image/jpeg"));

        QJsonObject data = musicTrack("Song A");
        data["playType"] = playType;
        if (thumbnail.contains("%1"))
            thumbnail = thumbnail.arg(device->port());
        data["thumbnail"] = QJsonArray{thumbnail};
        setNowPlaying(*device, data);
        makeBar();
        QVERIFY(waitPolls(5));

        int fetched = 0;
        for (const auto &request : device->server().requests())
            fetched += request.path.startsWith("/a/") || request.path.startsWith("/tube/") ? 1 : 0;
        if (fetchedPath.isEmpty()) {
            QCOMPARE(fetched, 0);
        } else {
            QTRY_COMPARE(device->server().count(fetchedPath), 1);
            QCOMPARE(fetched, 1);
            QCOMPARE(device->server().last(fetchedPath).localPort, device->port());
        }
        if (flagPicture) {
            QTRY_COMPARE(coverPixmap().size(), QSize(79, 79));
            QTRY_VERIFY(!coverShows(":/images/def_mus_75.png"));
        } else {
            QTRY_VERIFY(coverShows(":/images/def_mus_75.png"));
        }
    }

    // The background is the cover blurred once into a picture: a new cover
    // makes one, a change of the row's icon or texts none. Redrawn in part
    // after such a change, the bar looks as when drawn whole.
    void backgroundIsBlurredOncePerCover()
    {
        QPixmap halves(40, 40);
        halves.fill(QColor(120, 40, 160));
        QPainter(&halves).fillRect(20, 0, 20, 40, Qt::yellow);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        halves.save(&buffer, "PNG");
        device->server().route("/a/one.png", FakeHttpServer::Reply::bytes(png, "image/png"));
        device->server().route("/a/two.png", FakeHttpServer::Reply::bytes(pictureBytes(QSize(20, 20), Qt::green), "image/png"));

        QJsonObject track = musicTrack("Song A");
        track["thumbnail"] = QJsonArray{"/a/one.png"};
        showBar(track);
        QVERIFY(QTest::qWaitForWindowExposed(bar));
        QTRY_VERIFY(label("Song A"));
        QTRY_VERIFY(!coverShows(":/images/def_mus_75.png"));
        for (QWidget *widget : bar->findChildren<QWidget *>())
            QVERIFY2(!widget->graphicsEffect(), qPrintable(widget->metaObject()->className()));
        QLabel *background = blurredBackground();
        QVERIFY(background);
        QCOMPARE(background->geometry(), QRect(0, 0, 1024, 95));
        const qint64 firstCover = background->pixmap(Qt::ReturnByValue).cacheKey();
        {
            // Blurred: the sharp edge between the halves arrives softened.
            const QImage shown = background->pixmap(Qt::ReturnByValue).toImage();
            const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
            QVERIFY2(middle.green() > 60 && middle.green() < 220, qPrintable(middle.name()));
        }

        // A file without an artist: the artist line goes, the icon moves.
        track.remove("artistName");
        setNowPlaying(*device, track);
        QTRY_VERIFY(!label("Artist") || !label("Artist")->isVisible());
        const QImage inPart = onScreen();
        QCOMPARE(background->pixmap(Qt::ReturnByValue).cacheKey(), firstCover);
        bar->repaint();
        QCOMPARE(inPart, onScreen());

        track["thumbnail"] = QJsonArray{"/a/two.png"};
        setNowPlaying(*device, track);
        QTRY_VERIFY(background->pixmap(Qt::ReturnByValue).cacheKey() != firstCover);
        const qint64 secondCover = background->pixmap(Qt::ReturnByValue).cacheKey();
        QVERIFY(waitPolls(3));
        QCOMPARE(background->pixmap(Qt::ReturnByValue).cacheKey(), secondCover);
    }

    void standbyOpensTheNoticeOnce()
    {
        setNowPlaying(*device, musicTrack("Song A"));
        setAsleep(*device, true);
        QSignalSpy powered(Linker::getInstance(), &Linker::signal_devicePowerChanged);
        makeBar();
        RequestIdSpy ids(bar, true);
        DialogHook::answerNext([&ids](QDialog *p_dialog) {
            for (QPushButton *btn : p_dialog->findChildren<QPushButton *>())
                if (btn->text() == "Power On")
                    btn->click();
            ids.capture();
        });

        QTRY_COMPARE(DialogHook::seen().size(), 1);
        QCOMPARE(DialogHook::seen().first().className, QString("DialogWakeUp"));
        QVERIFY(DialogHook::seen().first().text.contains("Power Standby"));
        QVERIFY(DialogHook::seen().first().text.contains(device->state().value("deviceName").toString()));
        QCOMPARE(device->last("remote_bar_order").json(),
                 QJsonObject({{"barControl", "remote_bar_order_sleep_on_off"}, {"value", "-1"},
                              {"lirkToken", device->token()}}));
        QTRY_VERIFY(!bar->findChild<DialogWakeUp *>()->isVisible());
        QCOMPARE(ids.ids(), QList<int>({10}));
        QCOMPARE(powered.count(), 1);
        QTRY_VERIFY(label("Song A"));

        // Asleep again at once: no second notice within ten seconds. The
        // spare answers would close notices that opened all the same.
        setAsleep(*device, true);
        const int spare = 12;
        for (int i = 0; i < spare; ++i)
            DialogHook::answerNext(DialogHook::Reject);
        QVERIFY(waitPolls(10));
        QCOMPARE(DialogHook::pending(), spare);
        QCOMPARE(DialogHook::seen().size(), 1);
        QCOMPARE(device->requests("remote_bar_order").size(), 1);
    }

    // The notice stays up while the device sleeps and nobody is at the
    // screen: the polls go on beneath it, each answer heard, on the few
    // sockets they need.
    void theNoticeLeftOpenKeepsFewSockets()
    {
        const int ticks = 60;
        setAsleep(*device, true);
        QSignalSpy standbys(NowPlayingState::getInstance(), &NowPlayingState::signal_standby);
        makeBar();
        int mostSockets = 0;
        int pollsAtClose = -1;
        int heardAtClose = -1;
        DialogHook::answerNext([&](QDialog *p_dialog) {
            const int from = device->requests(POLL).size();
            auto *watch = new QTimer(p_dialog);
            connect(watch, &QTimer::timeout, p_dialog, [&, p_dialog, watch, from] {
                mostSockets = qMax(mostSockets, bar->findChild<NetworkPollHttp *>()->findChildren<QTcpSocket *>().size());
                if (device->requests(POLL).size() < from + ticks)
                    return;
                watch->stop();
                pollsAtClose = device->requests(POLL).size();
                heardAtClose = standbys.count();
                p_dialog->reject();
            });
            watch->start(FAST_POLL_MS / 2);
        });
        QTRY_VERIFY_WITH_TIMEOUT(pollsAtClose >= 0, 60000);
        QCOMPARE(DialogHook::seen().size(), 1);
        QVERIFY2(mostSockets <= 3, qPrintable(QString::number(mostSockets)));
        // One may still be on its way.
        QVERIFY2(heardAtClose >= pollsAtClose - 1, qPrintable(QString("%1 of %2").arg(heardAtClose).arg(pollsAtClose)));
    }

    // A command the device refuses or never gets is told, once for a burst
    // of presses.
    // A command that failed is told once for a burst of presses: a refusal
    // (an answer, but not a good one) with its own line, a silence as the
    // device not answering.
    void failedCommandsAreTold_data()
    {
        QTest::addColumn<int>("failure"); // 0: the device gone, else the reply
        QTest::addColumn<QString>("notice");
        const QString refused = "The device refused the command.";
        QTest::newRow("status 500") << 500 << refused;
        QTest::newRow("200, no JSON") << 200 << refused;
        QTest::newRow("time-out") << 1 << NO_ANSWER;
        QTest::newRow("device gone") << 0 << NO_ANSWER;
    }
    void failedCommandsAreTold()
    {
        QFETCH(int, failure);
        QFETCH(QString, notice);
        const int savedTimeoutMs = global.http_timeoutMs_device;
        global.http_timeoutMs_device = 1000;
        auto restore = qScopeGuard([&] { global.http_timeoutMs_device = savedTimeoutMs; });
        setNowPlaying(*device, musicTrack("Song A"));
        makeBar();
        QTRY_VERIFY(label("Song A"));
        RequestIdSpy ids(bar);
        button("pause")->click();
        ids.capture();
        QTRY_COMPARE(ids.pending(), 0);
        QVERIFY(ToastProbe::texts(bar).isEmpty());

        if (failure == 0)
            device->stop();
        else if (failure == 1)
            device->route(PLAY_STATE, FakeHttpServer::Reply::hang());
        else if (failure == 200)
            device->route(PLAY_STATE, FakeHttpServer::Reply::bytes("<html>busy</html>", "text/html"));
        else
            device->route(PLAY_STATE, FakeHttpServer::Reply::withStatus(failure));
        for (const QString &type : {"pause", "next", "back"})
            button(type)->click();
        ids.capture();
        QTRY_COMPARE_WITH_TIMEOUT(ids.pending(), 0, 15000);
        QTRY_COMPARE(ToastProbe::texts(bar), QStringList{notice});
    }

    // A device that stalls (its process stopped, its kernel still taking
    // connections and what is sent on them) would run every press it was
    // sent meanwhile once it goes on: once the bar says that the device
    // does not answer, no press goes out, and the notice says so at once.
    // The first good poll lets presses go again.
    void noPressReachesAStalledDeviceAfterTheNotice()
    {
        showBar(musicTrack("Song A"));
        QTRY_VERIFY(label("Song A"));
        const quint16 port = device->port();
        device->stop();
        StalledPort stalled;
        QVERIFY(stalled.listen(QHostAddress(device->ip()), port));
        QTRY_VERIFY_WITH_TIMEOUT(label(NO_ANSWER), 10000);

        RequestIdSpy ids(bar);
        for (const QString &type : {"pause", "next", "next", "pause"})
            button(type)->click();
        ids.capture();
        QTRY_COMPARE(ids.pending(), 0);
        QCOMPARE(ToastProbe::texts(bar), QStringList{NO_ANSWER});

        // It goes on: what its kernel still holds is read, then it answers.
        const QByteArray held = stalled.readWhatIsHeld();
        QVERIFY2(!held.contains("/" + PLAY_STATE.toUtf8()), held.constData());
        stalled.close();
        QVERIFY(device->start(QHostAddress(device->ip()), port));
        QTRY_VERIFY_WITH_TIMEOUT(label("Song A"), 10000);
        QCOMPARE(device->requests(PLAY_STATE).size(), 0);
        button("pause")->click();
        QVERIFY(device->waitFor(PLAY_STATE));
        QCOMPARE(device->last(PLAY_STATE).json().value("currentPlayState"), QJsonValue("17"));
    }

    // A poll that gets no answer (its time-out passes, the connection is
    // reset or closed without one, the body is cut by a close before its
    // length) brings nothing to apply: the bar keeps the song, its artist,
    // position and pause icon. With every other poll failing it never
    // flips to the empty look nor says that the device does not answer;
    // with every poll failing it says so from the third, the song kept
    // beside it; the first answer takes that back.
    void failedPollsLeaveTheBar_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("flagAlternate"); // the fake can fail every other poll so
        QTest::newRow("timed out") << int(FakeHttpServer::Mode::Hang) << true;
        QTest::newRow("closed without an answer") << int(FakeHttpServer::Mode::Drop) << true;
        QTest::newRow("body cut by a close") << int(FakeHttpServer::Mode::Truncate) << true;
        QTest::newRow("reset") << -1 << false;
    }
    void failedPollsLeaveTheBar()
    {
        QFETCH(int, mode);
        QFETCH(bool, flagAlternate);
        QJsonObject track = musicTrack("Song A");
        track["isPlaying"] = true;
        showBar(track);
        QTRY_VERIFY(label("Song A"));
        QTRY_VERIFY(button("pause")->styleSheet().contains("play_pause_icon.png"));
        const QString pauseLook = button("pause")->styleSheet();
        // Each change of what the bar shows, from the song as it was, is logged.
        QStringList changes;
        const auto look = [&]() {
            QStringList parts;
            if (!label("Song A"))
                parts << "title";
            if (!label("Artist") || !label("Artist")->isVisibleTo(bar))
                parts << "artist";
            if (slider()->value() != 1000)
                parts << QString("position %1").arg(slider()->value());
            if (button("pause")->styleSheet() != pauseLook)
                parts << "play icon";
            return parts.join(", ");
        };
        QString lastLook;
        const auto sample = [&] {
            const QString now = look();
            if (now != lastLook)
                changes << (now.isEmpty() ? QString("the song again") : now);
            lastLook = now;
        };
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, sample);
        watch.start(5);

        if (flagAlternate) {
            failPolls(*device, FakeHttpServer::Mode(mode), 2);
            QVERIFY(waitPolls(10));
            QVERIFY2(changes.isEmpty(), qPrintable(changes.join(" | ")));
            QVERIFY(!label(NO_ANSWER));
        }

        // Every poll fails.
        const quint16 port = device->port();
        std::unique_ptr<ResettingPort> resetting;
        if (flagAlternate) {
            failPolls(*device, FakeHttpServer::Mode(mode));
        } else {
            device->stop();
            resetting.reset(new ResettingPort);
            QVERIFY(resetting->listen(QHostAddress(device->ip()), port));
        }
        QTRY_VERIFY_WITH_TIMEOUT(label(NO_ANSWER), 10000);
        sample();
        watch.stop();
        // The title line says it; the rest of the bar is the song's.
        QVERIFY2(changes == QStringList{"title"}, qPrintable(changes.join(" | ")));
        QCOMPARE(look(), QString("title"));
        if (resetting)
            QVERIFY2(resetting->resets() >= 3, qPrintable(QString::number(resetting->resets())));

        if (resetting) {
            resetting.reset();
            QVERIFY(device->start(QHostAddress(device->ip()), port));
        }
        installPlayState(*device);
        QTRY_VERIFY_WITH_TIMEOUT(label("Song A"), 5000);
        QVERIFY(!label(NO_ANSWER));
        QCOMPARE(look(), QString());
    }

    // A device port that answers 200 with no state record (another
    // server's page, a body cut short, bytes of no text) leaves the bar as
    // it was, then shows the device as not answering and holds the presses
    // back; its first record is shown again.
    void answersThatAreNoRecordLeaveTheBar_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("HTML") << QByteArray("<html><body>Router login</body></html>") << QByteArray("text/html");
        const QByteArray record = QJsonDocument(QJsonObject{{"code", "G0000"}, {"data", musicTrack("Song B")}}).toJson();
        QTest::newRow("cut body") << record.left(record.size() / 2) << QByteArray("application/json");
        QTest::newRow("bytes of no text") << QByteArray::fromHex("89504e470d0a1a0a0000ff00")
                                          << QByteArray("application/octet-stream");
    }
    void answersThatAreNoRecordLeaveTheBar()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        showBar(musicTrack("Song A"));
        QTRY_VERIFY(label("Song A"));
        const QString pauseLook = button("pause")->styleSheet();
        NowPlayingState *state = NowPlayingState::getInstance();
        QSignalSpy changed(state, &NowPlayingState::signal_infoChanged);
        QSignalSpy moved(state, &NowPlayingState::signal_positionChanged);
        QSignalSpy answered(state, &NowPlayingState::signal_pollAnswered);

        device->route(POLL, FakeHttpServer::Reply::bytes(body, type));
        QTRY_VERIFY(label(NO_ANSWER));
        QVERIFY(waitPolls(3));
        QVERIFY(label("Artist") && label("Artist")->isVisibleTo(bar));
        QCOMPARE(slider()->value(), 1000);
        QCOMPARE(button("pause")->styleSheet(), pauseLook);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(answered.size(), 0);

        RequestIdSpy ids(bar);
        button("next")->click();
        ids.capture();
        QTRY_COMPARE(ids.pending(), 0);
        QCOMPARE(device->requests(PLAY_STATE).size(), 0);
        QTRY_COMPARE(ToastProbe::texts(bar), QStringList{NO_ANSWER});

        installPlayState(*device);
        QTRY_VERIFY(label("Song A"));
        QVERIFY(!label(NO_ANSWER));
    }

    // A long title is shortened with "…" to the room left of the buttons,
    // at a resize and at every poll alike; the full title is its tooltip.
    void longTitleIsShortenedToItsRoom()
    {
        const QString longTitle = "A very long title of a live recording, with every guest named in it, "
                                  "and the year and the hall where it was played";
        showBar(musicTrack(longTitle));
        ClickableLabel *title = nullptr;
        for (ClickableLabel *lb : bar->findChildren<ClickableLabel *>())
            if (lb->styleSheet().contains("font-size:20px;color:#FFFFFF;"))
                title = lb;
        QVERIFY(title);
        QTRY_COMPARE(title->toolTip(), longTitle);
        QVERIFY(waitPolls(3));
        QVERIFY2(title->text().endsWith(QChar(0x2026)), qPrintable(title->text()));
        QCOMPARE(title->toolTip(), longTitle);
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->width());
        const int titleRight = title->mapTo(bar, QPoint(title->width(), 0)).x();
        QVERIFY2(titleRight <= button("rep")->mapTo(bar, QPoint(0, 0)).x(), qPrintable(QString::number(titleRight)));

        setNowPlayingValue(*device, "titleName", "Short");
        QTRY_VERIFY(label("Short"));
        QVERIFY(label("Short")->toolTip().isEmpty());
    }

    void lostRepliesDoNotPileUp()
    {
        device->route(POLL, FakeHttpServer::Reply::hang());
        makeBar();
        QTest::qWait(25 * FAST_POLL_MS);
        // 25 ticks, but a new poll only once the one before was given up.
        const int sent = device->requests(POLL).size();
        QVERIFY2(sent >= 2 && sent <= 5, qPrintable(QString::number(sent)));
        QVERIFY(device->server().openConnections() <= 1);

        // The device answers again: the bar is not stuck.
        setNowPlaying(*device, musicTrack("Back again"));
        installPlayState(*device);
        QTRY_VERIFY_WITH_TIMEOUT(label("Back again"), 3000);
    }
};

LIRK_TEST(TestSectionBottom)
#include "tst_sectionbottom.moc"
