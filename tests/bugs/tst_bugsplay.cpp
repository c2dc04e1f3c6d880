// Handing Bugs to the device against the fake device and the fake Bugs API:
// the queue bodies, album plays that must not empty the queue, standby,
// and the session the device keeps.
#include "fakebugs.h"
#include "fakedevice.h"
#include "fakedevicebugs.h"
#include "fakedevicequeue.h"
#include "testregistry.h"

#include "bugs/proclirkapi_withbugs.h"
#include "core/global.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

using M = OptMoreTypes;
using bugs::ProcLirkAPI_withBugs;
using Shuffle = AbstractProcLirkPlay::PlayShuffleMode;


// Drives a ProcLirkAPI_withBugs object and checks the JSON it posts to a fake device, or the
// signal it emits when nothing can be played. Track and video plays go straight to the device.
// Album plays first fetch their tracks from the fake Bugs API and then post them. The session
// tests write and read the login record that the device keeps. Both servers are rebuilt for each
// test and data row, so request counts start from zero.
class TestBugsPlay : public QObject {
    Q_OBJECT
private slots:
    // The fake device must be running with its Bugs and queue routes before pointGlobal(), because
    // the play code finds its device and token through the shared global object.
    void init()
    {
        device = std::make_unique<FakeDevice>();
        QVERIFY(device->start());
        FakeDeviceBugs::install(*device);
        installQueues(*device);
        device->pointGlobal();
        bugsFake = std::make_unique<FakeBugs>();
        QVERIFY(bugsFake->start());
        page = std::make_unique<QWidget>();
    }
    // Takes things down in the reverse order of init(), so the parent widget goes before the
    // servers its children may still be talking to.
    void cleanup()
    {
        page.reset();
        bugsFake.reset();
        device.reset();
    }

    // The last row expects Undefined, which is what QJsonObject::value() gives for an absent key,
    // so it checks that no shuffle key is sent.
    void trackQueueBody_data()
    {
        QTest::addColumn<int>("shuffle");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("just play") << int(AbstractProcLirkPlay::JustPlay) << QJsonValue("0");
        QTest::newRow("shuffle") << int(AbstractProcLirkPlay::ShufflePlay) << QJsonValue("1");
        QTest::newRow("no use") << int(AbstractProcLirkPlay::NoUse) << QJsonValue(QJsonValue::Undefined);
    }
    // Starting at position 1 of three tracks, the body must hold tracks 1, 2, 0: the list is
    // turned so that the chosen track comes first and nothing before it is lost.
    void trackQueueBody()
    {
        QFETCH(int, shuffle);
        QFETCH(QJsonValue, sent);
        const QJsonArray tracks = FakeBugs::tracks(3);
        ProcLirkAPI_withBugs play(page.get());
        play.requestPlay_byTracks(tracks, 1, M::Play_RightNow, Shuffle(shuffle));
        QVERIFY(device->server().waitFor("/bugs_set_queue"));
        const FakeHttpServer::Request req = device->server().last("/bugs_set_queue");
        const QJsonObject body = req.json();
        QCOMPARE(body.value("tracks").toArray(), (QJsonArray{tracks.at(1), tracks.at(2), tracks.at(0)}));
        // Because the list was turned, the position sent is 0 and not the 1 that was asked for.
        QCOMPARE(body.value("currentPosition").toInt(), 0);
        QCOMPARE(body.value("playType").toInt(), 15);
        QCOMPARE(body.value("lirkToken").toString(), global.device.getDeviceLirkToken());
        // QJsonValue compares type as well as content: tracks carry the shuffle flag as the text
        // "0" or "1", so a number here would fail.
        QCOMPARE(body.value("shuffle"), sent);
        QVERIFY(!req.headers.contains("authorization"));
        QTRY_COMPARE(queueItems(*device, "bugs").size(), 3);
    }

    // An empty list must end in the signal without any post, while a video play goes to a path of
    // its own.
    void videoQueueAndNothingToPlay()
    {
        ProcLirkAPI_withBugs play(page.get());
        QSignalSpy cannot(&play, &ProcLirkAPI_withBugs::signal_cannotLirkPlay);
        play.requestPlay_byTracks(QJsonArray(), 0, M::Play_RightNow, AbstractProcLirkPlay::JustPlay);
        // Checked without a wait: the signal has to come out during the call itself.
        QCOMPARE(cannot.size(), 1);
        const QJsonArray videos{FakeBugs::video(1, "V1"), FakeBugs::video(2, "V2")};
        play.requestPlay_byVideos(videos, 0, M::Play_RightNow, AbstractProcLirkPlay::ShufflePlay);
        QVERIFY(device->server().waitFor("/bugs_set_queue.video"));
        const QJsonObject body = device->server().last("/bugs_set_queue.video").json();
        QCOMPARE(body.value("mvs").toArray(), videos);
        // Unlike the track body, the video body carries shuffle as a number.
        QCOMPARE(body.value("shuffle"), QJsonValue(1));
        // Covers both calls above: neither the empty track list nor the video play may reach the
        // track queue path.
        QCOMPARE(device->server().count("/bugs_set_queue"), 0);
    }

    // The delete call turns its plain arguments into a count and two one-element arrays, so
    // position 2 becomes [2] and the item is wrapped the same way.
    void queueEdits()
    {
        ProcLirkAPI_withBugs play(page.get());
        const QJsonObject item = FakeBugs::track(4, "T");
        play.request_lirk_bugsPlay_current_playlist_delete_oneItem(10, 2, item);
        play.request_lirk_bugsPlay_set_queue_single(4);
        // Both requests are already under way, and each wait looks at its own path, so the order
        // in which they arrive does not matter.
        QVERIFY(device->server().waitFor("/bugsPlay_current_playlist_delete"));
        QVERIFY(device->server().waitFor("/bugs_set_queue.single"));
        QCOMPARE(device->server().last("/bugsPlay_current_playlist_delete").json(),
                 (QJsonObject{{"totalCnt", 10}, {"deletePosition", QJsonArray{2}}, {"deleteArr", QJsonArray{item}}}));
        const QJsonObject single = device->server().last("/bugs_set_queue.single").json();
        QCOMPARE(single.value("currentPosition").toInt(), 4);
        QCOMPARE(single.value("playType").toInt(), 3);
    }

    // Each of the three album kinds has its own Bugs path, but all end in the same queue post. The
    // count given to waitFor() is therefore a running total: 1, 2, then 3.
    void albumPlaysSendTheFetchedTracksWhole()
    {
        const QJsonArray tracks = FakeBugs::tracks(4);
        bugsFake->route("album/77/track", FakeBugs::Reply::json(FakeBugs::listReply(tracks)));
        bugsFake->route("myalbum/5/track", FakeBugs::Reply::json(FakeBugs::listReply(tracks)));
        bugsFake->route("musicpd/album/6/track", FakeBugs::Reply::json(FakeBugs::listReply(tracks)));
        ProcLirkAPI_withBugs play(page.get());
        play.requestPlay_byAlbum(77, M::Play_RightNow);
        QVERIFY(device->server().waitFor("/bugs_set_queue"));
        const QJsonObject body = device->server().last("/bugs_set_queue").json();
        QCOMPARE(body.value("tracks").toArray(), tracks);
        // The album call takes no shuffle mode, so the key must be absent and not sent as "0".
        QVERIFY(!body.contains("shuffle"));
        QCOMPARE(body.value("playType").toInt(), 15);

        play.requestPlay_byMyAlbum(5, M::SubMenu_QueueAdd_Last);
        QVERIFY(device->server().waitFor("/bugs_set_queue", 2));
        // The personal album is fetched with the device token as device_id, from page 0 and with
        // up to 100 tracks asked for.
        QCOMPARE(bugsFake->last("myalbum/5/track").rawQuery, QString("device_id=%1&page=0&size=100")
                                                                 .arg(global.device.getDeviceLirkToken()));
        // Adding to the end of the queue differs from playing at once in playType: 13 here against
        // 15 above.
        QCOMPARE(device->server().last("/bugs_set_queue").json().value("playType").toInt(), 13);
        play.requestPlay_byPDAlbum(6, M::Play_RightNow);
        QVERIFY(device->server().waitFor("/bugs_set_queue", 3));
    }

    // Three ways to get no tracks: an HTTP error, a good answer with an empty list, and an answer
    // whose ret_code is not 0.
    void albumThatBringsNothingSendsNothing_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::newRow("500") << FakeHttpServer::Reply::withStatus(500);
        QTest::newRow("empty list") << FakeBugs::Reply::json(FakeBugs::listReply(QJsonArray()));
        QTest::newRow("refused") << FakeBugs::Reply::json(QJsonObject{{"ret_code", 3}});
    }
    // An empty queue post could wipe what the device is playing, so a failed fetch must end in
    // signal_cannotLirkPlay alone.
    void albumThatBringsNothingSendsNothing()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        bugsFake->route("album/77/track", reply);
        ProcLirkAPI_withBugs play(page.get());
        QSignalSpy cannot(&play, &ProcLirkAPI_withBugs::signal_cannotLirkPlay);
        play.requestPlay_byAlbum(77, M::Play_RightNow);
        QVERIFY(cannot.wait());
        // Gives a post sent after the signal time to show up; without it the zero count could pass
        // too early.
        QTest::qWait(50);
        QCOMPARE(device->server().count("/bugs_set_queue"), 0);
    }

    // With the device asleep, a play is answered with a message for the user, but a session
    // request stays silent.
    void standbyIsTold()
    {
        FakeDeviceBugs::setSleep(*device, true);
        ProcLirkAPI_withBugs play(page.get());
        QSignalSpy cannot(&play, &ProcLirkAPI_withBugs::signal_cannotLirkPlay);
        QSignalSpy session(&play, &ProcLirkAPI_withBugs::signal_completeReq_get_session_info);
        play.requestPlay_byTracks(FakeBugs::tracks(1), 0, M::Play_RightNow, AbstractProcLirkPlay::NoUse);
        QVERIFY(cannot.wait());
        QCOMPARE(cannot.first().first().toString(), QString("Please turn on the power."));
        play.request_get_session_info();
        QVERIFY(device->server().waitFor("/bugs_get_session_info"));
        // The request did reach the device, so this leaves time for its answer to be handled
        // before checking that no session signal followed.
        QTest::qWait(100);
        QCOMPARE(session.size(), 0);
    }

    // The device returns the record as JSON text inside a string, so the text itself can be broken
    // or the key can be missing.
    void sessionReadBack_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QString>("accessToken");
        QTest::newRow("one key") << QJsonValue("{\"BUGS_AccessToken\":\"x\"}") << "x";
        QTest::newRow("not JSON") << QJsonValue("not json") << "";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "";
    }
    // The signal must come even for unusable data, carrying a default record. With one key
    // present, the other fields keep their defaults.
    void sessionReadBack()
    {
        QFETCH(QJsonValue, data);
        QFETCH(QString, accessToken);
        QJsonObject reply{{"code", "G0000"}};
        if (!data.isUndefined())
            reply.insert("data", data);
        // Takes the place of the session route installed in init(), so the answer is exactly the
        // one built from the row.
        device->route("bugs_get_session_info", FakeHttpServer::Reply::json(reply));
        ProcLirkAPI_withBugs play(page.get());
        QSignalSpy session(&play, &ProcLirkAPI_withBugs::signal_completeReq_get_session_info);
        play.request_get_session_info();
        QVERIFY(session.wait());
        const auto info = session.first().first().value<bugs::LirkSessionInfo_forBugs>();
        bugs::LirkSessionInfo_forBugs expected;
        expected.BUGS_AccessToken = accessToken;
        QVERIFY(info == expected);
    }

    // Writes a record, reads it back through the device and compares the whole of it, so a field
    // lost in either direction shows up.
    void sessionWrittenReadsBackEqual()
    {
        bugs::LirkSessionInfo_forBugs sent;
        sent.BUGS_AccessToken = "acc";
        sent.BUGS_RefreshToken = "ref";
        sent.BUGS_ExpiresIn = "3600";
        sent.BUGS_Nickname = "Nick";
        sent.BUGS_StreamingYn = true;
        sent.BUGS_AdultYn = true;
        ProcLirkAPI_withBugs play(page.get());
        play.request_set_session_info(sent);
        QVERIFY(device->server().waitFor("/bugs_set_session_info"));
        const FakeHttpServer::Request req = device->server().last("/bugs_set_session_info");
        // Six fields were set but eleven keys are sent: unset fields travel too, so an old value
        // on the device gets overwritten.
        QCOMPARE(req.json().size(), 11);
        QVERIFY(!req.json().contains("lirkToken"));
        QVERIFY(!req.headers.contains("authorization"));
        QSignalSpy session(&play, &ProcLirkAPI_withBugs::signal_completeReq_get_session_info);
        play.request_get_session_info();
        QVERIFY(session.wait());
        QVERIFY(session.first().first().value<bugs::LirkSessionInfo_forBugs>() == sent);
        // A logout writes the default record: empty texts, false flags.
        play.request_set_session_info(bugs::LirkSessionInfo_forBugs());
        QVERIFY(device->server().waitFor("/bugs_set_session_info", 2));
        const QJsonObject cleared = device->server().last("/bugs_set_session_info").json();
        // Compared as a JSON value, since toString() would give an empty text for a missing key as
        // well.
        QCOMPARE(cleared.value("BUGS_AccessToken"), QJsonValue(""));
        QCOMPARE(cleared.value("BUGS_FlacPremiumYn"), QJsonValue(false));
    }

private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<FakeBugs> bugsFake;
    std::unique_ptr<QWidget> page;
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below it.
LIRK_TEST(TestBugsPlay)
#include "tst_bugsplay.moc"
