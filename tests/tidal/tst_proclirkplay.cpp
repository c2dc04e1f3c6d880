// Handing TIDAL to the device against the fake device and the fake TIDAL:
// the queue reordering and play types, the bodies of the six endpoints,
// standby, the session read back, and album plays that must not empty the
// queue when the album cannot be read.
#include "fakedevice.h"
#include "fakedevicetidal.h"
#include "faketidal.h"
#include "testregistry.h"

#include "core/global.h"
#include "tidal/proclirkplay_withtidal.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

using M = OptMoreTypes;
using tidal::ProcLirkPlay_withTidal;
using FT = FakeTidal;

namespace {

// Objects in one source file are initialised in the order they are defined, so these four must
// stay above the array that copies them.
const QJsonObject A{{"id", 1}}, B{{"id", 2}}, C{{"id", 3}}, D{{"id", 4}};
const QJsonArray ABCD{A, B, C, D};

} // namespace

// The client under test is created with new and given the page as its parent, so no test deletes
// it. Track plays go straight to the fake device, while album and playlist plays read from the
// fake TIDAL first.
class TestTidalProcLirkPlay : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        device = std::make_unique<FakeDevice>();
        QVERIFY(device->start());
        installTidalPlay(*device);
        device->pointGlobal();
        tidalFake = std::make_unique<FakeTidal>();
        QVERIFY(tidalFake->start());
        // Stands in for the page that owns the client. A QWidget needs a running QApplication, so
        // these tests cannot run under a QCoreApplication alone.
        page = std::make_unique<QWidget>();
    }
    void cleanup()
    {
        // The page goes first and takes its child clients with it, while both fakes they talk to
        // still exist.
        page.reset();
        tidalFake.reset();
        device.reset();
    }

    // The clicked index acts in three ways. The "right now" modes rotate the list, so index 2
    // turns A B C D into C D A B; the "from here" modes cut off what lies before it and leave C D;
    // the "only one" modes keep a single track.
    void reorderAndPlayType_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QJsonArray>("queued");
        QTest::addColumn<int>("playType");
        QTest::newRow("play now rotates") << 2 << int(M::Play_RightNow) << QJsonArray{C, D, A, B} << 15;
        QTest::newRow("reorder rotates") << 3 << int(M::Play_RightNow_withReorder) << QJsonArray{D, A, B, C} << 15;
        // The valid indexes are 0 to 3, so 4 is one past the end. The list is then queued
        // unchanged and not dropped.
        QTest::newRow("play now past the end") << 4 << int(M::Play_RightNow) << ABCD << 15;
        QTest::newRow("from here") << 2 << int(M::SubMenu_Play_FromHere) << QJsonArray{C, D} << 15;
        QTest::newRow("from here, add last") << 2 << int(M::SubMenu_QueueAdd_FromHere_Last) << QJsonArray{C, D}
                                             << 13;
        // The play type follows the mode and not the cut: the same "from here" cut goes out with
        // 15, 13 or 12 depending on what is to happen to the queue.
        QTest::newRow("from here, empty first") << 1 << int(M::SubMenu_Play_FromHere_procEmpty)
                                                << QJsonArray{B, C, D} << 12;
        QTest::newRow("from here at 0") << 0 << int(M::SubMenu_Play_FromHere) << ABCD << 15;
        // Cutting at 4 would leave nothing; the whole list is sent instead.
        QTest::newRow("from here past the end") << 4 << int(M::SubMenu_Play_FromHere) << ABCD << 15;
        QTest::newRow("only one, next") << 1 << int(M::SubMenu_QueueAdd_CurrNext_OnlyOne) << QJsonArray{B} << 16;
        QTest::newRow("only one, last") << 0 << int(M::SubMenu_QueueAdd_Last_OnlyOne) << QJsonArray{A} << 13;
        // The plain add modes ignore the index, so 3 neither rotates nor cuts the list.
        QTest::newRow("empty and add") << 3 << int(M::SubMenu_QueueAdd_Empty) << ABCD << 12;
        QTest::newRow("add next") << 3 << int(M::SubMenu_QueueAdd_CurrNext) << ABCD << 16;
        // A mode that is no play mode leaves the order alone and gives play type 0.
        QTest::newRow("other mode") << 2 << int(M::Add_MyCollection) << ABCD << 0;
    }
    void reorderAndPlayType()
    {
        QFETCH(int, index);
        QFETCH(int, mode);
        QFETCH(QJsonArray, queued);
        QFETCH(int, playType);
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        // The mode passes through the data table as an int and becomes the enum again here.
        proc->requestPlay_byTracks(ABCD, index, M::ClickMode(mode), ProcLirkPlay_withTidal::JustPlay);
        QVERIFY(device->waitFor("tidalPlay_set_queue"));
        const FakeHttpServer::Request req = device->last("tidalPlay_set_queue");
        QCOMPARE(req.json().value("tidalModeItem").toArray(), queued);
        QCOMPARE(req.json().value("playType").toInt(), playType);
    }

    void playBodyOnTheWire()
    {
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        proc->requestPlay_byTracks(ABCD, 2, M::Play_RightNow, ProcLirkPlay_withTidal::JustPlay);
        QVERIFY(device->waitFor("tidalPlay_set_queue"));
        const FakeHttpServer::Request req = device->last("tidalPlay_set_queue");
        // The whole object is compared, so an extra key fails as surely as a missing one. The
        // position is 0 although track 2 was clicked, because the rotation has moved that track to
        // the front.
        QCOMPARE(req.json(), (QJsonObject{{"currentPosition", 0},
                                          {"playType", 15},
                                          {"lirkToken", device->token()},
                                          {"tidalModeItem", QJsonArray{C, D, A, B}},
                                          {"shuffle", 0}}));
        // The device is addressed with its token in the body; no authorization header may go to
        // it. The header names are stored in lower case.
        QVERIFY(!req.headers.contains("authorization"));

        proc->requestPlay_byTracks(ABCD, 0, M::Play_RightNow, ProcLirkPlay_withTidal::ShufflePlay);
        // Waits for two requests. The first one is already logged and would satisfy a plain wait
        // at once, and last() would then read the old body.
        QVERIFY(device->waitFor("tidalPlay_set_queue", 2));
        QCOMPARE(device->last("tidalPlay_set_queue").json().value("shuffle").toInt(), 1);
    }

    // With four tracks, 7 and -1 both lie outside the list. The "only one" modes have no track to
    // fall back on there, unlike the modes that queue the whole list.
    void nothingToQueueSendsNothing_data()
    {
        QTest::addColumn<QJsonArray>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::newRow("only one at 7") << ABCD << 7 << int(M::SubMenu_Play_RightNow_OnlyOne);
        QTest::newRow("only one at -1") << ABCD << -1 << int(M::SubMenu_QueueAdd_Empty_OnlyOne);
        QTest::newRow("empty list") << QJsonArray() << 0 << int(M::Play_RightNow);
    }
    void nothingToQueueSendsNothing()
    {
        QFETCH(QJsonArray, items);
        QFETCH(int, index);
        QFETCH(int, mode);
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        QSignalSpy cannot(proc, &ProcLirkPlay_withTidal::signal_cannotLirkPlay);
        proc->requestPlay_byTracks(items, index, M::ClickMode(mode), ProcLirkPlay_withTidal::JustPlay);
        // Checked without running the event loop, so the signal has to be emitted before
        // requestPlay_byTracks returns.
        QCOMPARE(cannot.count(), 1);
        QTest::qWait(100);
        QCOMPARE(device->requests("tidalPlay_set_queue").size(), 0);
    }

    // A video has its own endpoint and its own key, spelled tidalVedioItem on the wire, and is
    // sent as an array of one. The play type follows the mode as it does for tracks, so adding
    // last gives 13 again.
    void video()
    {
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        const QJsonObject v{{"id", 77}, {"title", "V"}};
        proc->requestPlay_byVideo(v, M::SubMenu_QueueAdd_Last);
        QVERIFY(device->waitFor("tidalPlay_set_queue.video"));
        const QJsonObject body = device->last("tidalPlay_set_queue.video").json();
        QCOMPARE(body.value("tidalVedioItem").toArray(), QJsonArray{v});
        // The default -1 tells a missing key from a real 0.
        QCOMPARE(body.value("shuffle").toInt(-1), 0);
        QCOMPARE(body.value("playType").toInt(), 13);
        QCOMPARE(body.value("lirkToken").toString(), device->token());
    }

    // The device takes track objects and not an album id, so the client reads the album's tracks
    // first and passes them on in the order of the reply.
    void albumPlayFetchesTracksFirst()
    {
        const QJsonArray tracks{FT::track(1), FT::track(2)};
        tidalFake->route(FT::Api2, "/albums/55/tracks", FT::Reply::json(FT::listReply(tracks, 0, 2, 2)));
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        proc->requestPlay_byAlbum(55, M::SubMenu_QueueAdd_Empty);
        QVERIFY(device->waitFor("tidalPlay_set_queue"));
        QCOMPARE(tidalFake->requests(FT::Api2, "/albums/55/tracks").size(), 1);
        const QJsonObject body = device->last("tidalPlay_set_queue").json();
        QCOMPARE(body.value("tidalModeItem").toArray(), tracks);
        QCOMPARE(body.value("playType").toInt(), 12);
        // The body of an album play has no shuffle key, whereas a track play always names it, with
        // 0 or 1.
        QVERIFY(!body.contains("shuffle"));
    }

    // The playlist's track count becomes the limit, so one request asks for the complete list. The
    // items come wrapped under "item" and reach the device unwrapped.
    void playlistPlayAsksForAllItems()
    {
        const QJsonArray items{QJsonObject{{"item", FT::track(3)}}};
        tidalFake->route(FT::Api2, "/playlists/pl-1/items", FT::Reply::json(FT::listReply(items, 0, 1, 1)));
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        tidal::PlaylistItemData playlist;
        playlist.uuid = "pl-1";
        // This is the number that shows up as limit=1 in the query below.
        playlist.numberOfTracks = 1;
        proc->requestPlay_byPlaylist(playlist, M::Play_RightNow);
        QVERIFY(device->waitFor("tidalPlay_set_queue"));
        QCOMPARE(tidalFake->last(FT::Api2, "/playlists/pl-1/items").rawQuery,
                 QString("countryCode=US&limit=1&offset=0"));
        QCOMPARE(device->last("tidalPlay_set_queue").json().value("tidalModeItem").toArray(),
                 QJsonArray{FT::track(3)});
    }

    // A failed or empty album must not empty the device's queue.
    void unreadableAlbumSendsNothing_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("500") << true;
        QTest::newRow("no tracks") << false;
    }
    void unreadableAlbumSendsNothing()
    {
        QFETCH(bool, fails);
        tidalFake->route(FT::Api2, "/albums/56/tracks",
                         fails ? FT::Reply::withStatus(500) : FT::Reply::json(FT::listReply({}, 0, 0, 0)));
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        QSignalSpy cannot(proc, &ProcLirkPlay_withTidal::signal_cannotLirkPlay);
        proc->requestPlay_byAlbum(56, M::Play_RightNow);
        // The client can decide only after TIDAL has answered, so here the signal comes from the
        // event loop, unlike the refusal of an empty track list.
        QVERIFY(cannot.wait());
        QCOMPARE(device->requests("tidalPlay_set_queue").size(), 0);
    }

    void standbyClearsLoginInProgress()
    {
        setTidalSleep(*device, true);
        // Set by hand, so that the check at the end can see it being cleared. The flag is global
        // and outlives this test.
        global.user_forTidal.flagLoginInProgress = true;
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        QSignalSpy cannot(proc, &ProcLirkPlay_withTidal::signal_cannotLirkPlay);
        // Playing a row of the current queue sends its position and that one track, again in an
        // array. The sleeping fake still logs the request, so the body can be checked as well.
        proc->request_lirk_tidalPlay_current_playlist(3, A);
        QVERIFY(cannot.wait());
        QCOMPARE(cannot.first().first().toString(), QString("Please turn on the power."));
        QVERIFY(!global.user_forTidal.flagLoginInProgress);
        QCOMPARE(device->last("tidalPlay_current_playlist").json(),
                 (QJsonObject{{"currentPosition", 3}, {"lirkToken", device->token()}, {"tidalModeItem", QJsonArray{A}}}));
    }

    // Position and track travel as arrays even for a single row, next to the total count of the
    // queue. The exact comparison also shows that this body has no lirkToken.
    void queueRowDelete()
    {
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        QSignalSpy done(proc, &ProcLirkPlay_withTidal::completeReq_tidalPlay_current_playlist_delete);
        proc->request_lirk_tidalPlay_current_playlist_delete_oneItem(10, 4, B);
        QVERIFY(done.wait());
        QCOMPARE(device->last("tidalPlay_current_playlist_delete").json(),
                 (QJsonObject{{"totalCnt", 10}, {"deletePosition", QJsonArray{4}}, {"deleteArr", QJsonArray{B}}}));
    }

    // The user id changes its form on the way: the client holds an int, sends it as the text "7",
    // and must also accept a plain number when it reads the session back.
    void sessionToTheDeviceAndBack()
    {
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        tidal::LirkSessionInfo_forTidal sent;
        sent.authorization_token = "acc";
        sent.sessionId = "S";
        sent.userId = 7;
        proc->request_set_session_info(sent);
        QVERIFY(device->waitFor("tidalPlay_set_session_info"));
        const FakeHttpServer::Request req = device->last("tidalPlay_set_session_info");
        QCOMPARE(req.json().value("userId"), QJsonValue("7"));
        QVERIFY(!req.json().contains("lirkToken"));

        // The device keeps the numbers as numbers in its text.
        setTidalSession(*device, QJsonObject{{"sessionId", "S"}, {"userId", 7}});
        tidal::LirkSessionInfo_forTidal got;
        int count = 0;
        connect(proc, &ProcLirkPlay_withTidal::signal_completeReq_get_session_info, this,
                [&](tidal::LirkSessionInfo_forTidal s) {
                    got = s;
                    ++count;
                });
        proc->request_get_session_info();
        QTRY_COMPARE(count, 1);
        // Reading the session needs no parameters, so the body is an empty object.
        QCOMPARE(device->last("tidalPlay_get_session_info").json(), QJsonObject());
        QCOMPARE(got.sessionId, QString("S"));
        QCOMPARE(got.userId, 7);
    }

    // Hands the reply straight to the handler, with no request involved. Data that cannot be
    // parsed still leads to a signal, carrying a blank session.
    void sessionDataThatIsNotJson()
    {
        auto *proc = new ProcLirkPlay_withTidal(page.get());
        tidal::LirkSessionInfo_forTidal got;
        // The preset 99 makes the emission visible: only a receiver that was given a blank record
        // can bring it to 0.
        got.userId = 99;
        connect(proc, &ProcLirkPlay_withTidal::signal_completeReq_get_session_info, this,
                [&](tidal::LirkSessionInfo_forTidal s) { got = s; });
        proc->checkResult_get_session_info(QJsonObject{{"code", "G0000"}, {"data", "not json"}});
        QCOMPARE(got.userId, 0);
        QCOMPARE(got.country_code, QString());
    }

private:
    // Members are destroyed from the last to the first, so page, tidalFake and device go in the
    // same order that cleanup() uses. Keep both in step when adding one.
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<FakeTidal> tidalFake;
    std::unique_ptr<QWidget> page;
};

LIRK_TEST(TestTidalProcLirkPlay)

#include "tst_proclirkplay.moc"
