// Qobuz play on the device: what each play and queue operation posts, the
// cut of the list by menu choice, and plays whose track fetch fails, which
// send nothing.
#include "fakedeviceqobuz.h"
#include "fakedevicequeue.h"
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "testregistry.h"

#include "qobuz/proclirkplay_withqobuz.h"

#include <QSignalSpy>
#include <QtTest>

using Kind = FakeQobuzCatalogue::Kind;
using qobuz::ProcLirkPlay_withQobuz;

namespace {

// Turns a JSON list of tracks into its ids, keeping order and repeats. An item without a numeric
// id gives 0 instead of being skipped, so a malformed item still shows up as a difference in the
// comparison.
QList<int> qobuzIdsOf(const QJsonArray &p_items)
{
    QList<int> ids;
    for (const QJsonValue &item : p_items)
        ids << item.toObject().value("id").toInt();
    return ids;
}

} // namespace

// Each test asks a fresh play object for one operation, waits until the fake device has recorded
// the post under its request name, then reads the JSON body back. Tests where nothing may be
// posted wait for the signal or a fixed time and count the requests.
class TestQobuzPlay : public QObject {
    Q_OBJECT
private:
    // Holds the fake device and the fake Qobuz; init starts them and cleanup stops them for each
    // test and each data row.
    QobuzFixture fx;
    // Handed to each play object. The tests do not delete those objects themselves.
    std::unique_ptr<QWidget> page;

    ProcLirkPlay_withQobuz *newPlay() { return new ProcLirkPlay_withQobuz(page.get()); }

    // Waits for a queue post and returns the body of the latest one. QVERIFY leaves its function
    // with a plain return, which a method returning a value cannot have, so it sits in a lambda.
    // When the wait fails, the failure is recorded but the method still runs on to last().
    QJsonObject lastQueueBody()
    {
        [&] { QVERIFY(fx.device().waitFor("qobuz_set_queue")); }();
        return fx.device().last("qobuz_set_queue").json();
    }

private slots:
    void init()
    {
        QVERIFY(fx.start());
        fx.login();
        // The 3 is the number of tracks an album reply carries. The album test expects ids 1, 2, 3
        // from it, and the failed fetch test installs again with 0.
        FakeQobuzCatalogue::install(fx.qobuz(), QobuzFixture::userId, 3);
        page = std::make_unique<QWidget>();
    }
    void cleanup()
    {
        // The page goes first, while the fake servers it may still be talking to are running.
        page.reset();
        fx.stop();
    }

    // The index counts from 0 and is the row that was clicked, while the ids run from 1 to 10, so
    // index 3 is track 4. Modes travel through the table as int and are cast back to ClickMode in
    // the test.
    void tracksCutByChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("shuffle");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<int>("playType");
        const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("play all") << 0 << int(OptMoreTypes::Play_RightNow) << 0 << all << 15;
        // Shuffling does not reorder what is sent: the ids stay 1 to 10 and the shuffle field
        // alone changes.
        QTest::newRow("shuffle all") << 0 << int(OptMoreTypes::Play_RightNow) << 1 << all << 15;
        // Reorder rotates the list and drops nothing: from index 3 come ids 4 to 10, then the
        // skipped 1, 2, 3 at the end.
        QTest::newRow("fourth with reorder") << 3 << int(OptMoreTypes::Play_RightNow_withReorder) << 0
                                             << QList<int>{4, 5, 6, 7, 8, 9, 10, 1, 2, 3} << 15;
        QTest::newRow("from here, first row") << 0 << int(OptMoreTypes::SubMenu_Play_FromHere) << 0 << all << 15;
        // From here drops the rows before the index, so index 9 of ten leaves the single id 10.
        QTest::newRow("from here, last row") << 9 << int(OptMoreTypes::SubMenu_Play_FromHere) << 0 << QList<int>{10}
                                             << 15;
        QTest::newRow("next, only one") << 4 << int(OptMoreTypes::SubMenu_QueueAdd_CurrNext_OnlyOne) << 0
                                        << QList<int>{5} << 16;
    }
    void tracksCutByChoice()
    {
        QFETCH(int, index);
        QFETCH(int, mode);
        QFETCH(int, shuffle);
        QFETCH(QList<int>, sent);
        QFETCH(int, playType);
        newPlay()->requestPlay_tracks(FakeQobuzCatalogue::items(Kind::Track, 1, 10), index,
                                      OptMoreTypes::ClickMode(mode),
                                      shuffle ? AbstractProcLirkPlay::ShufflePlay : AbstractProcLirkPlay::JustPlay);
        const QJsonObject body = lastQueueBody();
        QCOMPARE(qobuzIdsOf(body.value("tracks").toArray()), sent);
        QCOMPARE(body.value("playType").toInt(), playType);
        QCOMPARE(body.value("shuffle").toInt(), shuffle);
        // The position is 0 even for index 3 or 9, because the list was already cut or rotated to
        // put the chosen track first.
        QCOMPARE(body.value("currentPosition").toInt(), 0);
        QCOMPARE(body.value("lirkToken").toString(), fx.device().token());
        // Compares the queue the fake device holds after the post as well, so the body must also
        // have been accepted.
        QCOMPARE(qobuzIdsOf(queueItems(fx.device(), "qobuz")), sent);
    }

    // Nothing to queue: nothing goes to the device, and the page is told.
    void nothingToPlaySendsNothing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        // Three tracks have indexes 0 to 2, so 7 picks none.
        QTest::newRow("only one, outside the list") << 3 << 7 << int(OptMoreTypes::SubMenu_Play_RightNow_OnlyOne);
        QTest::newRow("play all of an empty list") << 0 << 0 << int(OptMoreTypes::Play_RightNow);
    }
    void nothingToPlaySendsNothing()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(int, mode);
        ProcLirkPlay_withQobuz *play = newPlay();
        QSignalSpy cannot(play, &AbstractProcLirkPlay::signal_cannotLirkPlay);
        const QJsonArray tracks = count ? FakeQobuzCatalogue::items(Kind::Track, 1, count) : QJsonArray();
        play->requestPlay_tracks(tracks, index, OptMoreTypes::ClickMode(mode), AbstractProcLirkPlay::JustPlay);
        // Checked without waiting, so the signal must be emitted inside requestPlay_tracks. The
        // spy therefore has to exist before that call.
        QCOMPARE(cannot.size(), 1);
        QCOMPARE(cannot.first().first().toString(), QString("There is no track to play."));
        // A post that must not happen cannot be waited for, so a stray one gets 300 ms to arrive
        // before the count.
        QTest::qWait(300);
        QCOMPARE(fx.device().requests("qobuz_set_queue").size(), 0);
    }

    void albumAndPlaylistFetchFirst()
    {
        ProcLirkPlay_withQobuz *play = newPlay();
        play->requestPlay_album("0123456789012", OptMoreTypes::Play_RightNow);
        const QJsonObject body = lastQueueBody();
        const FakeHttpServer::Request fetch = fx.qobuz().requests("/album/get").first();
        // The album id is text with a leading zero, which a number would lose on the way.
        QCOMPARE(fetch.query.queryItemValue("album_id"), QString("0123456789012"));
        QCOMPARE(qobuzIdsOf(body.value("tracks").toArray()), (QList<int>{1, 2, 3}));
        // An album play leaves the shuffle key out altogether, while a play of tracks sends it as
        // 0 or 1.
        QVERIFY(!body.contains("shuffle"));
        QCOMPARE(body.value("playType").toInt(), 15);

        qobuz::PlaylistItemData playlist;
        playlist.id = "4";
        // The playlist's own count becomes the limit of the fetch, here 12.
        playlist.numberOfTracks = 12;
        newPlay()->requestPlay_playlist(playlist, OptMoreTypes::SubMenu_QueueAdd_Last);
        // The album's post is already recorded, so the wait asks for two; waiting for one would
        // return at once with the old body.
        QVERIFY(fx.device().waitFor("qobuz_set_queue", 2));
        const FakeHttpServer::Request list = fx.qobuz().requests("/playlist/get").first();
        QCOMPARE(list.query.queryItemValue("extra"), QString("tracks"));
        QCOMPARE(list.query.queryItemValue("limit"), QString("12"));
        QCOMPARE(fx.device().last("qobuz_set_queue").json().value("playType").toInt(), 13);
        // Adding last keeps what was queued: the album's 3 tracks and the playlist's 12 make 15.
        QCOMPARE(queueItems(fx.device(), "qobuz").size(), 3 + 12);
    }

    void failedFetchSendsNothing_data()
    {
        // True makes the album fetch answer 500; false lets it succeed with an album that has no
        // tracks.
        QTest::addColumn<bool>("refused");
        QTest::newRow("500") << true;
        QTest::newRow("no tracks") << false;
    }
    void failedFetchSendsNothing()
    {
        QFETCH(bool, refused);
        if (refused)
            FakeQobuzCatalogue::setStatus(fx.qobuz(), "/album/get", 500);
        else
            FakeQobuzCatalogue::install(fx.qobuz(), QobuzFixture::userId, 0);
        ProcLirkPlay_withQobuz *play = newPlay();
        QSignalSpy failed(play, &AbstractProcLirkPlay::signal_cannotLirkPlay);
        play->requestPlay_album("0123456789012", OptMoreTypes::Play_RightNow);
        // Unlike the empty list above, the failure is known once the fetch has been answered, so
        // the signal has to be waited for.
        QVERIFY(failed.wait());
        QVERIFY(!failed.first().first().toString().isEmpty());
        QTest::qWait(100);
        QCOMPARE(fx.device().requests("qobuz_set_queue").size(), 0);
    }

    void videoAndQueueRows()
    {
        const QJsonObject video{{"id", 9}, {"title", "V"}};
        newPlay()->requestPlay_video(video, OptMoreTypes::Play_RightNow);
        QVERIFY(fx.device().waitFor("qobuzPlay_set_queue.video"));
        const QJsonObject body = fx.device().last("qobuzPlay_set_queue.video").json();
        // The key is read exactly as it is spelt in the body, and the single video travels inside
        // an array.
        QCOMPARE(body.value("qobuzVedioItem").toArray(), QJsonArray{video});
        QCOMPARE(body.value("shuffle").toInt(), 0);
        QCOMPARE(body.value("playType").toInt(), 15);

        const QJsonObject row = FakeQobuzCatalogue::item(Kind::Track, 3);
        newPlay()->request_lirk_qobuzPlay_current_playlist(2, row);
        QVERIFY(fx.device().waitFor("qobuz_set_queue.single"));
        const QJsonObject single = fx.device().last("qobuz_set_queue.single").json();
        // The row number given to the call goes out unchanged as the position, next to the one
        // track.
        QCOMPARE(single.value("currentPosition").toInt(), 2);
        QCOMPARE(single.value("qobuzModeItem").toArray(), QJsonArray{row});

        ProcLirkPlay_withQobuz *remove = newPlay();
        QSignalSpy removed(remove, &ProcLirkPlay_withQobuz::completeReq_qobuzPlay_current_playlist_delete);
        remove->request_lirk_qobuzPlay_current_playlist_delete_oneItem(5, 1, row);
        // Completion follows the device's answer, so the request is already recorded when last()
        // reads it.
        QVERIFY(removed.wait());
        const QJsonObject deleted = fx.device().last("qobuzPlay_current_playlist_delete").json();
        QCOMPARE(deleted.value("totalCnt").toInt(), 5);
        // The call takes one position and one row, but the body carries both as arrays of one.
        QCOMPARE(deleted.value("deletePosition").toArray(), QJsonArray{1});
        QCOMPARE(deleted.value("deleteArr").toArray(), QJsonArray{row});
        QVERIFY(!deleted.contains("lirkToken"));
    }

    void standbyTellsTheCaller()
    {
        setQobuzSleep(fx.device(), true);
        ProcLirkPlay_withQobuz *play = newPlay();
        QSignalSpy cannot(play, &AbstractProcLirkPlay::signal_cannotLirkPlay);
        play->requestPlay_tracks(FakeQobuzCatalogue::items(Kind::Track, 1, 2), 0, OptMoreTypes::Play_RightNow,
                                 AbstractProcLirkPlay::JustPlay);
        // The refusal comes back later, not inside the call. The queue is checked afterwards to
        // show that the device took nothing.
        QVERIFY(cannot.wait());
        QCOMPARE(cannot.first().first().toString(), QString("Please turn on the power."));
        QVERIFY(queueItems(fx.device(), "qobuz").isEmpty());
    }
};

LIRK_TEST(TestQobuzPlay)

#include "tst_qobuzplay.moc"
