// The hand-run device plays as a device does: its play clock moves the
// position on while playing and goes on to the queue's next entry at the
// end (a fixture's device keeps still); service tracks show their artist and
// cover on the bar; an emptied queue leaves the bar empty. The hand-run
// program's search suggestions answer as the service does.
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/nowplayingstate.h"
#include "fakedevice.h"
#include "fakedeviceplay.h"
#include "fakedeviceplayclock.h"
#include "fakedeviceplaystate.h"
#include "fakedeviceqobuz.h"
#include "fakedevicequeue.h"
#include "fakedevicesamplenowplaying.h"
#include "fakedevicetidal.h"
#include "fakedevicetrackdetails.h"
#include "fakedeviceusbfolders.h"
#include "fakesuggestions.h"
#include "mediadbgenerator.h"
#include "home/searchremotebar.h"
#include "home/sectionbottom.h"
#include "widget/customlineedit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A device as the hand-run program starts it (five library tracks queued,
// the first playing), without its clock.
struct HandrunDevice {
    FakeDevice device;
    bool start()
    {
        if (!device.start())
            return false;
        installPlayState(device);
        installPlayCommands(device);
        installTidalPlay(device);
        installQobuzPlay(device);
        installQueues(device);
        device.pointGlobal();
        global.port_img = device.portText();
        setSampleQueue(device, MediaDbSpec(), 5);
        return setSampleNowPlaying(device, "MUSIC");
    }
    QString playing(const QString &p_key) { return nowPlaying(device).value(p_key).toString(); }
    // True once the bar has taken a poll asked after this call: the poll
    // keeps one request in flight, so the second one after now is sent only
    // when the first one's answer has landed.
    bool waitForFreshPoll()
    {
        return device.waitFor("get_current_state", device.requests("get_current_state").size() + 2, 30000);
    }
    // Posts p_body to p_endpoint as the application would.
    bool post(const QString &p_endpoint, const QJsonObject &p_body)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(
            QUrl(QString("http://%1:%2%3").arg(device.ip(), device.portText(), FakeDevice::path(p_endpoint))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        std::unique_ptr<QNetworkReply> reply(manager.post(request, QJsonDocument(p_body).toJson()));
        return QTest::qWaitFor([&reply] { return reply->isFinished(); }, 5000) && reply->error() == QNetworkReply::NoError;
    }
};

const DataNowPlaying &handrunBar()
{
    return NowPlayingState::getInstance()->current();
}

} // namespace

class TestHandrunPlayClock : public QObject {
    Q_OBJECT
    HandrunDevice *fx = nullptr;

private slots:
    void init()
    {
        fx = new HandrunDevice;
        QVERIFY(fx->start());
    }
    void cleanup() { delete fx; }

    void oneStep_data()
    {
        QTest::addColumn<bool>("flagPlaying");
        QTest::addColumn<bool>("flagAsleep");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("positionAfter");
        QTest::addColumn<QString>("titleAfter");
        QTest::addColumn<bool>("flagPlayingAfter");
        QTest::newRow("playing moves on") << true << false << "1000" << "215000" << "2500" << "Track 1" << true;
        QTest::newRow("paused holds") << false << false << "1000" << "215000" << "1000" << "Track 1" << false;
        QTest::newRow("asleep holds") << true << true << "1000" << "215000" << "1000" << "Track 1" << true;
        QTest::newRow("no length never ends") << true << false << "1000" << "0" << "2500" << "Track 1" << true;
        QTest::newRow("the end plays the next entry") << true << false << "214000" << "215000" << "0" << "Track 2"
                                                      << true;
    }
    void oneStep()
    {
        QFETCH(bool, flagPlaying);
        QFETCH(bool, flagAsleep);
        QFETCH(QString, position);
        QFETCH(QString, duration);
        QFETCH(QString, positionAfter);
        QFETCH(QString, titleAfter);
        QFETCH(bool, flagPlayingAfter);
        setNowPlayingValue(fx->device, "isPlaying", flagPlaying);
        setNowPlayingValue(fx->device, "curPosition", position);
        setNowPlayingValue(fx->device, "duration", duration);
        setAsleep(fx->device, flagAsleep);
        advancePlayClock(fx->device, 1500);
        QCOMPARE(fx->playing("curPosition"), positionAfter);
        QCOMPARE(fx->playing("titleName"), titleAfter);
        QCOMPARE(nowPlaying(fx->device).value("isPlaying").toBool(), flagPlayingAfter);
        QCOMPARE(queuePosition(fx->device, "music"), titleAfter == "Track 2" ? 1 : 0);
    }

    // Without a queue of its own (an episode), the end stops the device.
    void theEndOfAnItemWithoutQueueStops()
    {
        playNow(fx->device, QJsonObject{{"playType", "POD"}, {"titleName", "Episode 1"}, {"duration", "60000"}});
        advancePlayClock(fx->device, 61000);
        QCOMPARE(fx->playing("titleName"), QString("Episode 1"));
        QCOMPARE(fx->playing("curPosition"), QString("60000"));
        QVERIFY(!nowPlaying(fx->device).value("isPlaying").toBool());
    }

    // The bar's position moves with the started clock, and only then.
    void theBarShowsTheClock()
    {
        SectionBottom bar;
        bar.setPollTiming(100, 1000);
        QTRY_COMPARE(handrunBar().titleName, QString("Track 1"));
        QVERIFY(fx->waitForFreshPoll());
        QCOMPARE(handrunBar().curPosition, 0);
        startPlayClock(fx->device, 100);
        QTRY_VERIFY_WITH_TIMEOUT(handrunBar().curPosition >= 500, 10000);
        const int moved = handrunBar().curPosition;
        QVERIFY2(moved < 60000, qPrintable(QString::number(moved)));
        QTRY_VERIFY(handrunBar().curPosition > moved);
    }
};

class TestHandrunPlaysOnBar : public QObject {
    Q_OBJECT
    HandrunDevice *fx = nullptr;
    SectionBottom *bar = nullptr;

private slots:
    void init()
    {
        fx = new HandrunDevice;
        QVERIFY(fx->start());
        setTidalImageBase(fx->device, "http://127.0.0.1:9/images/");
        bar = new SectionBottom;
        bar->setPollTiming(50, 1000);
        QTRY_COMPARE(handrunBar().titleName, QString("Track 1"));
    }
    void cleanup()
    {
        delete bar;
        delete fx;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Tracks as the service pages send them: TIDAL's own records, Qobuz's
    // rebuilt ones whose artist is in the artist lists.
    void serviceTracksShowTheAlbumsArtistAndCover_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("playType");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("cover");
        const QJsonObject tidal{{"id", 103},
                                {"title", "Album 1 track 3"},
                                {"duration", 211},
                                {"artists", QJsonArray{QJsonObject{{"id", 50}, {"name", "Artist 50"}}}},
                                {"album", QJsonObject{{"cover", "al-1"}, {"id", 1}, {"title", "Album 1"}}}};
        const QJsonObject qobuz{
            {"id", 1},
            {"title", "Track 1"},
            {"duration", 121},
            {"performer", QJsonObject{{"id", 0}, {"name", ""}}},
            {"artist", QJsonObject{{"list_artist_albums_count", QJsonArray{4}},
                                   {"list_artist_id", QJsonArray{501}},
                                   {"list_artist_name", QJsonArray{"Album artist"}}}},
            {"album", QJsonObject{{"id", "0000000000001"},
                                  {"title", "Album 1"},
                                  {"image", QJsonObject{{"large", "http://127.0.0.1:9/covers/album1-large.png"},
                                                        {"small", "http://127.0.0.1:9/covers/album1-small.png"},
                                                        {"thumbnail", "http://127.0.0.1:9/covers/album1-thumb.png"}}}}}};
        QTest::newRow("TIDAL") << "tidalPlay_set_queue"
                               << QJsonObject{{"playType", 15}, {"tidalModeItem", QJsonArray{tidal}}} << "TIDAL"
                               << "Artist 50" << "http://127.0.0.1:9/images/al/1/320x320.jpg";
        QTest::newRow("Qobuz") << "qobuz_set_queue" << QJsonObject{{"playType", 15}, {"tracks", QJsonArray{qobuz}}}
                               << "QOBUZ" << "Album artist" << "http://127.0.0.1:9/covers/album1-thumb.png";
    }
    void serviceTracksShowTheAlbumsArtistAndCover()
    {
        QFETCH(QString, endpoint);
        QFETCH(QJsonObject, body);
        QFETCH(QString, playType);
        QFETCH(QString, artist);
        QFETCH(QString, cover);
        QVERIFY(fx->post(endpoint, body));
        QTRY_COMPARE(handrunBar().playType, playType);
        QCOMPARE(handrunBar().artistName, artist);
        QCOMPARE(handrunBar().thumbnail, cover);
        // The service's record travels with it, so the track is known by its id.
        int id = 0;
        QVERIFY(handrunBar().serviceItemId(id));
        QCOMPARE(id, body.value(endpoint == "qobuz_set_queue" ? "tracks" : "tidalModeItem")
                         .toArray().at(0).toObject().value("id").toInt());
    }

    // Emptying the queue that plays stops the device: the bar shows the
    // empty queue. Emptying another one changes nothing that plays.
    void anEmptiedQueueStops_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("titleAfter");
        QTest::newRow("music, the queue that plays")
            << "music_current_playlist_play"
            << QJsonObject{{"musicArr", QJsonArray()}, {"playType", "music_current_playlist_modify"},
                           {"remotePositionPlay", 0}}
            << QString();
        QTest::newRow("LirkTube, another queue")
            << "youtubePlay.playlist.delete" << QJsonObject{{"youtube", QJsonArray()}, {"remotePositionPlay", 0}}
            << "Track 1";
    }
    void anEmptiedQueueStops()
    {
        QFETCH(QString, endpoint);
        QFETCH(QJsonObject, body);
        QFETCH(QString, titleAfter);
        QVERIFY(fx->post(endpoint, body));
        QVERIFY(fx->waitForFreshPoll());
        QCOMPARE(handrunBar().titleName, titleAfter);
        QCOMPARE(handrunBar().flagPlaying, !titleAfter.isEmpty());
    }

    // The device names the file that plays, by which the full-screen heart
    // is asked: the sample queue's, the queue's next entry's, a played
    // track's; a stream has none.
    void theBarKnowsTheFileThatPlays()
    {
        QCOMPARE(handrunBar().path, MediaDbGenerator::trackPath(MediaDbSpec(), 1));
        QVERIFY(fx->post("music_current_playlist_play", QJsonObject{{"remotePositionPlay", 1}}));
        QTRY_COMPARE(handrunBar().titleName, QString("Track 2"));
        QCOMPARE(handrunBar().path, MediaDbGenerator::trackPath(MediaDbSpec(), 2));
        const QJsonObject track{{"id", "7"}, {"title", "Song"}, {"data", "/storage/music/Album 2/Song.flac"}};
        QVERIFY(fx->post("music_song", QJsonObject{{"musicPlayType", 15}, {"music", QJsonArray{track}}}));
        QTRY_COMPARE(handrunBar().titleName, QString("Song"));
        QCOMPARE(handrunBar().path, QString("/storage/music/Album 2/Song.flac"));
        const QJsonObject radio{{"radio_nm", "Station"}, {"radio_url", "http://127.0.0.1:9/stream"}};
        QVERIFY(fx->post("radioPlay", QJsonObject{{"radio", QJsonArray{radio}}}));
        QTRY_COMPARE(handrunBar().titleName, QString("Station"));
        QCOMPARE(handrunBar().path, QString());
    }

    // A service queue emptied entry by entry stops it too; removing the
    // entry that plays makes the next one play.
    void deletingTheServiceEntryThatPlays()
    {
        QVERIFY(fx->post("qobuz_set_queue",
                         QJsonObject{{"playType", 15},
                                     {"tracks", QJsonArray{qobuzQueueEntry(1, "First", "A", ""),
                                                           qobuzQueueEntry(2, "Second", "A", "")}}}));
        QTRY_COMPARE(handrunBar().titleName, QString("First"));
        QVERIFY(fx->post("qobuzPlay_current_playlist_delete", QJsonObject{{"deletePosition", QJsonArray{0}}}));
        QTRY_COMPARE(handrunBar().titleName, QString("Second"));
        QVERIFY(fx->post("qobuzPlay_current_playlist_delete", QJsonObject{{"deletePosition", QJsonArray{0}}}));
        QTRY_COMPARE(handrunBar().titleName, QString());
        QVERIFY(!handrunBar().flagPlaying);
    }

    // What the device learns of an item as it plays it: a video's length, so
    // the bar's position moves on through it; a file's tags, so the bar names
    // its artist as the folder's row does.
    void videoPositionMovesOnTheBar_data()
    {
        QTest::addColumn<QJsonObject>("video");
        QTest::addColumn<int>("duration");
        const QJsonObject sent{{"id", "v7"}, {"channelId", "UCv7"}, {"channelName", "Channel 7"}, {"title", "Video 7"}};
        QJsonObject timed = sent;
        timed.insert("duration", "4:10");
        QTest::newRow("sent without its length, as a channel page sends it") << sent << 185000;
        QTest::newRow("sent with its length") << timed << 250000;
    }
    void videoPositionMovesOnTheBar()
    {
        QFETCH(QJsonObject, video);
        QFETCH(int, duration);
        QVERIFY(fx->post("youtubePlay", QJsonObject{{"youtube", QJsonArray{video}}}));
        QTRY_COMPARE(handrunBar().playType, QString("YOUTUBE"));
        QCOMPARE(handrunBar().duration, duration);
        startPlayClock(fx->device, 100);
        auto *slider = bar->findChild<QSlider *>();
        QVERIFY(slider);
        QTRY_VERIFY_WITH_TIMEOUT(slider->value() >= 500, 10000);
        QCOMPARE(slider->maximum(), duration);
    }

    void playedFileNamesTheArtistOfItsTags()
    {
        QTemporaryDir dir;
        const QString tags = dir.filePath("tags.db");
        QVERIFY(MediaDbGenerator::write(tags));
        FakeDeviceTrackDetails::install(fx->device);
        QVERIFY(FakeDeviceTrackDetails::setMetaInfoFromLibrary(fx->device, tags));
        // The first file of the sample USB folder, as its row sends it.
        const QString path = MediaDbGenerator::trackPath(MediaDbSpec(), 1);
        QJsonObject file = FakeDeviceUsbFolders::fileEntry(path);
        file.insert("isThumbNailGetting", true);
        QVERIFY(fx->post("music_network_play",
                         QJsonObject{{"musicPlayType", 15}, {"music", QJsonArray{file}}, {"playType", 20}}));
        QTRY_COMPARE(handrunBar().titleName, QString("Track 1.flac"));
        QCOMPARE(handrunBar().artistName, MediaDbGenerator::artistName(1));
        QCOMPARE(handrunBar().albumName, MediaDbGenerator::albumName(1));
        // A file the library does not hold has no tags to read.
        file = FakeDeviceUsbFolders::fileEntry("/storage/other/Song.flac");
        QVERIFY(fx->post("music_network_play", QJsonObject{{"musicPlayType", 15}, {"music", QJsonArray{file}}}));
        QTRY_COMPARE(handrunBar().titleName, QString("Song.flac"));
        QCOMPARE(handrunBar().artistName, QString());
    }
};

class TestHandrunSuggestions : public QObject {
    Q_OBJECT
private slots:
    // Typed keys get the service's answer: the list's words that begin
    // with the text, then the text with common endings.
    void typedTextGetsSuggestions()
    {
        FakeSuggestions fake;
        QVERIFY(fake.start());
        QWidget window;
        auto *bar = new SearchRemoteBar(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bar->getSearchField()->setFocus();
        QTRY_VERIFY(bar->getSearchField()->hasFocus());
        QSignalSpy replies(Linker::getInstance(), &Linker::signal_searchSuggestionsChanged);
        QTest::keyClicks(bar->getSearchField(), "lo");
        QVERIFY(fake.server().waitFor("/complete/search", 2));
        QTRY_VERIFY(!replies.isEmpty()
                    && replies.last().at(0).toJsonObject().value("array").toArray().at(0).toString() == "lo");
        const QJsonArray shown = replies.last().at(0).toJsonObject().value("array").toArray().at(1).toArray();
        QCOMPARE(shown.at(0).toString(), QString("love song"));
        QCOMPARE(shown.at(2).toString(), QString("lofi hip hop"));
        QCOMPARE(shown.at(3).toString(), QString("lo live"));
        QCOMPARE(fake.suggestionsFor("  ").size(), 0);
    }
};

LIRK_TEST(TestHandrunPlayClock)
LIRK_TEST(TestHandrunPlaysOnBar)
LIRK_TEST(TestHandrunSuggestions)

#include "tst_handrunplays.moc"
