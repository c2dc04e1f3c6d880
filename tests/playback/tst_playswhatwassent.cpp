// What an item's Play Now sends is what the fake device then plays, as the
// device reports it: a radio channel by its name, a LirkTube video with its
// id and channel id (so the full-screen page finds its associated content),
// a file of a folder as the file itself in the queue.
#include "playbackfixture.h"
#include "testregistry.h"

#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"
#include "fakedevicetrackdetails.h"
#include "playback/playfullscreenrelation.h"
#include "popupprobe.h"

#include <QJsonArray>
#include <QListWidget>
#include <QtTest>

namespace {

const QString SENT_PLAY_NOW = "Play Now";

// Wraps one record as the sole entry of op_data. The code picks the kind of item, while the titles
// stay fixed at "Title" and "Sub", so a reported name such as "Seoul_Classic_FM" can only have
// come from the record.
QJsonObject sentItemOf(int p_code, const QJsonObject &p_record)
{
    return QJsonObject{{"mainMenuCode", p_code}, {"op_type", 12},          {"op_mainTitle", "Title"},
                       {"op_subTitle", "Sub"},   {"op_data", QJsonArray{p_record}}};
}

// The id, channelId and channelName all differ, so a value that ends up in the wrong reported
// field shows as a mismatch.
const QJsonObject SENT_VIDEO{{"id", "hr100"},
                        {"title", "Sample video 100"},
                        {"channelId", "UChr100"},
                        {"channelName", "Channel 100"},
                        {"thumbnailUrl", "http://127.0.0.1:9/tube/video4.png"}};

} // namespace

// Each test drives the real option popup through playNow(), then reads the outcome from the fake
// device's state rather than from the request that was sent.
class TestDevicePlaysWhatWasSent : public PopupFixture {
    Q_OBJECT

    void playNow(int p_code, const QJsonObject &p_record, const QString &p_endpoint)
    {
        // The scoped pointer deletes the popup on every way out, including the early return of a
        // failed check. Such a return leaves playNow() only: the test is marked failed, but the
        // calling slot runs on.
        QScopedPointer<OptionPopup> popup(load(sentItemOf(p_code, p_record)));
        QAction *entry = PopupProbe::action(popup.data(), SENT_PLAY_NOW);
        QVERIFY(entry);
        entry->trigger();
        // Waiting for the endpoint comes first, because hasRequests() could be false simply
        // because nothing had been sent yet. The second wait lets the popup finish before it is
        // deleted.
        QVERIFY(device->waitFor(p_endpoint));
        QTRY_VERIFY(!hasRequests(popup.data()));
    }

private slots:
    void init()
    {
        // Runs before every test and every data row. The fakes start first because the next call
        // dereferences device.
        startFakes();
        // What played before.
        setNowPlaying(*device, QJsonObject{{"playType", "MUSIC"}, {"titleName", "Previous"}, {"isPlaying", true},
                                           {"duration", "215000"}, {"curPosition", "9000"}});
    }
    void cleanup() { stopFakes(); }

    void playsTheItemSent_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("endpoint");
        // Lists only the fields that matter to a row; others are not compared.
        QTest::addColumn<QJsonObject>("reported"); // fields of the poll's "data"

        // The zeros must replace the earlier track's 215000 and 9000, so leftovers from it fail
        // this row.
        QTest::newRow("radio channel")
            << 5 << QJsonObject{{"radio_nm", "Seoul_Classic_FM"}, {"radio_url", "http://127.0.0.1:9/stream"}}
            << "radioPlay"
            << QJsonObject{{"playType", "RADIO"}, {"titleName", "Seoul_Classic_FM"}, {"duration", "0"},
                           {"curPosition", "0"}};
        // The video id is expected in albumName and the channel id, not "Channel 100", in
        // artistName; the single thumbnail address becomes an array of one.
        QTest::newRow("LirkTube video")
            << 6 << SENT_VIDEO << "youtubePlay"
            << QJsonObject{{"playType", "YOUTUBE"}, {"titleName", "Sample video 100"}, {"albumName", "hr100"},
                           {"artistName", "UChr100"}, {"thumbnail", QJsonArray{SENT_VIDEO.value("thumbnailUrl")}}};
        // The earlier track is MUSIC too, so here titleName alone tells the two apart.
        QTest::newRow("file of a folder")
            << 3 << QJsonObject{{"isFile", true}, {"name", "Track 1.flac"}, {"path", "/storage/music/Track 1.flac"}}
            << "music_network_play" << QJsonObject{{"playType", "MUSIC"}, {"titleName", "Track 1.flac"}};
    }
    void playsTheItemSent()
    {
        QFETCH(int, code);
        QFETCH(QJsonObject, record);
        QFETCH(QString, endpoint);
        QFETCH(QJsonObject, reported);
        playNow(code, record, endpoint);
        const QJsonObject playing = nowPlaying(*device);
        // The comparison is strict about type: "0" does not equal the number 0, and a missing key
        // fails as well.
        for (auto it = reported.begin(); it != reported.end(); ++it)
            QVERIFY2(playing.value(it.key()) == it.value(), qPrintable(it.key() + ": " + playing.value(it.key()).toVariant().toString()));
    }

    // The queue holds the file played, under its name, as a file of its own.
    void aFilePlayedIsQueuedAsTheFile()
    {
        const QJsonObject file{{"isFile", true}, {"name", "Track 1.flac"}, {"path", "/storage/music/Track 1.flac"},
                               {"thumbnail", "http://127.0.0.1:9/covers/album_1.jpg"}};
        playNow(3, file, "music_network_play");
        // With an empty queue this yields an empty object, so the isDirect check below fails
        // cleanly.
        const QJsonObject entry = queueItems(*device, "music").at(0).toObject();
        QVERIFY(entry.value("isDirect").toBool());
        const QJsonObject info = entry.value("mDirectFileInfo").toObject();
        QCOMPARE(info.value("name").toString(), QString("Track 1.flac"));
        QCOMPARE(info.value("path").toString(), file.value("path").toString());
        QCOMPARE(info.value("thumbnail").toString(), file.value("thumbnail").toString());
    }

    // The poll of the video played leads the full-screen page to the
    // device's videos related to it.
    void theVideoPlayedHasItsAssociatedContent()
    {
        FakeDeviceTrackDetails::install(*device);
        // Set before playing, so that both videos are in place when the page asks for them.
        FakeDeviceTrackDetails::setRelatedVideos(
            *device, QJsonArray{FakeDeviceTrackDetails::relatedVideo("rel1", "http://127.0.0.1:9"),
                                FakeDeviceTrackDetails::relatedVideo("rel2", "http://127.0.0.1:9")});
        playNow(6, SENT_VIDEO, "youtubePlay");
        PlayFullScreenRelation page;
        // The page is handed the device's state directly, wrapped as a successful reply, so no
        // polling is needed.
        page.setDataPlayFullScreen(QJsonObject{{"flagOk", true}, {"data", nowPlaying(*device)}});
        QVERIFY(device->waitFor("youtube.current.play.relate.list"));
        auto *list = page.findChild<QListWidget *>("listWidget_relation");
        QVERIFY(list);
        // Retried because the rows appear only after the reply has been handled, later than the
        // request awaited above.
        QTRY_COMPARE(list->count(), 2);
    }
};

LIRK_TEST(TestDevicePlaysWhatWasSent)

#include "tst_playswhatwassent.moc"
