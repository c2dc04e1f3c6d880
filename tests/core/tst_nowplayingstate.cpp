// The now-playing state fed with poll replies: which change signals each
// reply fires (none for a reply that changes nothing), a failed poll that
// changes nothing, the device record's play type and a standby answer.
#include "core/deviceapi.h"
#include "core/devicecommandgate.h"
#include "core/global.h"
#include "core/nowplayingstate.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QtTest>

namespace {

using Replies = QList<QJsonObject>;

QJsonObject musicData(const QString &p_title, const QString &p_audioId)
{
    return QJsonObject{{"playType", "MUSIC"},
                       {"titleName", p_title},
                       {"albumName", "Album"},
                       {"artistName", "Artist"},
                       {"duration", "300000"},
                       {"curPosition", "1000"},
                       {"isPlaying", true},
                       {"isHdmiOn", false},
                       {"repeatMode", 1},
                       {"shuffleMode", 0},
                       {"thumbnail", QJsonArray{"/cover/" + p_title + ".jpg", "", "isShareFile:false", "",
                                                "audioId:" + p_audioId}}};
}

// What the poll hands on for a poll that got no answer.
QJsonObject failedPollReply()
{
    return QJsonObject{{"flagOk", false}};
}

QJsonObject pollReply(const QJsonObject &p_data)
{
    return QJsonObject{{"flagOk", true}, {"data", p_data}};
}

QJsonObject pollWith(QJsonObject p_data, const QString &p_key, const QJsonValue &p_value)
{
    if (p_value.isUndefined())
        p_data.remove(p_key);
    else
        p_data.insert(p_key, p_value);
    return pollReply(p_data);
}

QJsonObject serviceData(const QString &p_playType, const QString &p_item)
{
    return QJsonObject{{"playType", p_playType}, {"titleName", "Same"}, {"subAppCurrentData", p_item}};
}

// Names of the state's signals as they fire.
class SignalLog : public QObject {
public:
    QStringList names;
    SignalLog()
    {
        NowPlayingState *state = NowPlayingState::getInstance();
        auto log = [this](const char *p_name) { return [this, p_name] { names << p_name; }; };
        connect(state, &NowPlayingState::signal_standby, this, log("standby"));
        connect(state, &NowPlayingState::signal_itemChanged, this, log("item"));
        connect(state, &NowPlayingState::signal_infoChanged, this, log("info"));
        connect(state, &NowPlayingState::signal_playTypeChanged, this, log("playType"));
        connect(state, &NowPlayingState::signal_durationChanged, this, log("duration"));
        connect(state, &NowPlayingState::signal_positionChanged, this, log("position"));
        connect(state, &NowPlayingState::signal_playingChanged, this, log("playing"));
        connect(state, &NowPlayingState::signal_modesChanged, this, log("modes"));
        connect(state, &NowPlayingState::signal_coverChanged, this, log("cover"));
        connect(state, &NowPlayingState::signal_hdmiChanged, this, log("hdmi"));
    }
};

} // namespace

class TestNowPlayingState : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The services' records name their item by "id" here.
        DataNowPlaying::setServiceItemIdReader([](const QString &p_type, const QJsonObject &p_item, int &p_id) {
            if (p_type != "TIDAL")
                return false;
            p_id = p_item.value("id").toInt();
            return true;
        });
    }

    void init()
    {
        NowPlayingState::getInstance()->reset();
        global.device.playType = "NONE";
    }

    // No test leaves the device shown as not answering: the gate would hold
    // back the commands of the tests after it.
    void cleanup() { NowPlayingState::getInstance()->reset(); }

    void changeSignals_data()
    {
        QTest::addColumn<Replies>("before");
        QTest::addColumn<QJsonObject>("next");
        QTest::addColumn<QStringList>("fired");

        const QJsonObject a = musicData("Song A", "11");
        const QJsonObject refused = failedPollReply();
        const QStringList resets{"info", "cover", "duration", "position", "playing", "modes"};

        QTest::newRow("first reply") << Replies{} << pollReply(a)
                                     << QStringList{"playType", "info", "cover", "duration", "position", "playing",
                                                    "modes"};
        QTest::newRow("same reply twice") << Replies{pollReply(a)} << pollReply(a) << QStringList{};
        QTest::newRow("position tick") << Replies{pollReply(a)} << pollWith(a, "curPosition", "2000")
                                       << QStringList{"position"};
        QTest::newRow("track change") << Replies{pollReply(a)} << pollReply(musicData("Song B", "12"))
                                      << QStringList{"item", "info", "cover"};
        QTest::newRow("audio id alone") << Replies{pollReply(a)} << pollReply(musicData("Song A", "12"))
                                        << QStringList{"item", "info"};
        QTest::newRow("duration as a number") << Replies{pollReply(a)} << pollWith(a, "duration", 300000)
                                              << QStringList{"duration"};
        QTest::newRow("playing as a text") << Replies{pollReply(a)} << pollWith(a, "isPlaying", "true")
                                           << QStringList{"playing"};
        QTest::newRow("title as a number") << Replies{pollReply(a)} << pollWith(a, "titleName", 5)
                                           << QStringList{"item", "info"};
        QTest::newRow("title missing") << Replies{pollReply(a)} << pollWith(a, "titleName", QJsonValue::Undefined)
                                       << QStringList{"info"};
        // A failed poll applies nothing; the same answer after it neither.
        QTest::newRow("failed poll") << Replies{pollReply(a)} << refused << QStringList{};
        QTest::newRow("failed poll twice") << Replies{pollReply(a), refused} << refused << QStringList{};
        QTest::newRow("back after a failed poll") << Replies{pollReply(a), refused} << pollReply(a) << QStringList{};
        QTest::newRow("standby") << Replies{pollReply(a)} << QJsonObject{{"code", "SLEEP"}}
                                 << QStringList{"standby"} + resets;
        QTest::newRow("HDMI on") << Replies{pollReply(a)} << pollWith(a, "isHdmiOn", true) << QStringList{"item", "hdmi"};
        QTest::newRow("play type") << Replies{pollReply(a)} << pollWith(a, "playType", "TIDAL")
                                   << QStringList{"item", "playType"};
        QTest::newRow("play type missing") << Replies{pollReply(a)} << pollWith(a, "playType", QJsonValue::Undefined)
                                           << QStringList{"playType"};
        QTest::newRow("album outside YOUTUBE") << Replies{pollReply(a)} << pollWith(a, "albumName", "Other")
                                               << QStringList{"info"};
        const QJsonObject video{{"playType", "YOUTUBE"}, {"titleName", "Clip"}, {"albumName", "v1"}};
        QTest::newRow("YOUTUBE video id") << Replies{pollReply(video)} << pollWith(video, "albumName", "v2")
                                          << QStringList{"item", "info"};
        QTest::newRow("service id") << Replies{pollReply(serviceData("TIDAL", R"({"id": 11})"))}
                                    << pollReply(serviceData("TIDAL", R"({"id": 12})")) << QStringList{"item", "info"};
        QTest::newRow("same service id") << Replies{pollReply(serviceData("TIDAL", R"({"id": 11})"))}
                                         << pollReply(serviceData("TIDAL", R"({"id": 11, "title": "Same"})"))
                                         << QStringList{"info"};
        QTest::newRow("service id of a type without one")
            << Replies{pollReply(serviceData("ROON", R"({"id": 11})"))} << pollReply(serviceData("ROON", R"({"id": 12})"))
            << QStringList{"info"};
    }

    void changeSignals()
    {
        QFETCH(Replies, before);
        QFETCH(QJsonObject, next);
        QFETCH(QStringList, fired);
        NowPlayingState *state = NowPlayingState::getInstance();
        for (const QJsonObject &earlier : before)
            state->applyPollReply(earlier);

        const QJsonObject last = state->lastReply();
        SignalLog log;
        state->applyPollReply(next);
        QCOMPARE(log.names, fired);
        QCOMPARE(state->lastReply(), next == failedPollReply() ? last : next);
    }

    // A failed poll brings nothing to apply: the item, its artist, cover,
    // position and play state stay as the last answer left them, and no
    // signal fires. A record is applied whole; one without a play type
    // empties it, but leaves the device's.
    void failedPollKeepsWhatIsShown()
    {
        NowPlayingState *state = NowPlayingState::getInstance();
        state->applyPollReply(pollReply(musicData("Song A", "11")));
        QCOMPARE(global.device.playType, QString("MUSIC"));
        const DataNowPlaying shown = state->current();
        const QJsonObject reply = state->lastReply();

        SignalLog log;
        state->applyPollReply(QJsonObject{{"flagOk", false}});
        state->applyPollBody(false, QByteArray());
        QCOMPARE(log.names, QStringList());
        QVERIFY(state->current() == shown);
        QCOMPARE(state->current().shownArtist(), QString("Artist"));
        QCOMPARE(state->current().curPosition, 1000);
        QVERIFY(state->current().flagPlaying);
        QCOMPARE(state->lastReply(), reply);

        state->applyPollReply(pollWith(musicData("Song A", "11"), "playType", QJsonValue::Undefined));
        QVERIFY(state->current().playType.isEmpty());
        QCOMPARE(global.device.playType, QString("MUSIC"));
    }

    // Polls that keep failing: the device counts as not answering from the
    // third failure in a row, or at a failure seconds after its last answer
    // (a poll that waited for its time-out), and as answering again at its
    // first answer, a standby answer too. The item stays meanwhile.
    void deviceThatStopsAnsweringIsTold()
    {
        NowPlayingState *state = NowPlayingState::getInstance();
        QSignalSpy answering(state, &NowPlayingState::signal_answeringChanged);
        const QByteArray song = QJsonDocument(QJsonObject{{"data", musicData("Song A", "11")}}).toJson();
        state->applyPollBody(true, song);
        state->applyPollBody(false, QByteArray());
        state->applyPollBody(false, QByteArray());
        QVERIFY(state->isDeviceAnswering());
        QCOMPARE(answering.size(), 0);
        state->applyPollBody(false, QByteArray());
        QVERIFY(!state->isDeviceAnswering());
        state->applyPollBody(false, QByteArray());
        QCOMPARE(answering.size(), 1);
        QCOMPARE(answering.first().first().toBool(), false);
        QCOMPARE(state->current().titleName, QString("Song A"));

        state->applyPollBody(true, QJsonDocument(QJsonObject{{"code", "SLEEP"}}).toJson());
        QVERIFY(state->isDeviceAnswering());
        QCOMPARE(answering.size(), 2);

        state->applyPollBody(true, song);
        QTest::qWait(3100);
        state->applyPollBody(false, QByteArray());
        QVERIFY(!state->isDeviceAnswering());
        state->applyPollBody(true, song);
        QVERIFY(state->isDeviceAnswering());
        QCOMPARE(answering.size(), 4);
    }

    // A 200 whose body is no state record (a page of another server, a body
    // cut short, bytes of no text, JSON of another kind) is a failed poll:
    // nothing shown changes, no one hears of an answer, and a device that
    // answers only such bodies is shown as not answering, its commands held
    // back, until it answers a record again (a standby answer too).
    void answerThatIsNoRecordIsAFailedPoll_data()
    {
        QTest::addColumn<QByteArray>("body");
        const QByteArray record = R"({"code":"G0000","data":{"playType":"MUSIC","titleName":"Other"}})";
        QTest::newRow("HTML page") << QByteArray("<html><body>Service busy</body></html>");
        QTest::newRow("cut body") << record.left(record.size() / 2);
        QTest::newRow("bytes of no text") << QByteArray::fromHex("00ff9c0b8fe17f00c3");
        QTest::newRow("a record, then bytes") << record + QByteArray::fromHex("00ff");
        QTest::newRow("JSON of another kind") << QByteArray(R"({"error":"busy"})");
        QTest::newRow("a list") << QByteArray(R"([{"code":"G0000"}])");
        QTest::newRow("empty") << QByteArray();
    }
    void answerThatIsNoRecordIsAFailedPoll()
    {
        QFETCH(QByteArray, body);
        const QString savedIP = global.device.getDeviceIP();
        const QString savedPort = global.port;
        auto restore = qScopeGuard([&] {
            global.device.setData(QJsonObject{{"deviceIP", savedIP}});
            global.port = savedPort;
        });
        global.device.setData(QJsonObject{{"deviceIP", "127.0.0.1"}});
        global.port = "9283";
        const QUrl command = DeviceApi::controlUrl(DeviceApi::current_play_state);

        NowPlayingState *state = NowPlayingState::getInstance();
        const QByteArray song =
            "{\"code\":\"G0000\",\"data\":" + QJsonDocument(musicData("Song A", "11")).toJson(QJsonDocument::Compact) + "}";
        state->applyPollBody(true, song);
        const DataNowPlaying shown = state->current();
        const QJsonObject reply = state->lastReply();
        QSignalSpy answered(state, &NowPlayingState::signal_pollAnswered);
        SignalLog log;

        for (int i = 0; i < 4; ++i)
            state->applyPollBody(true, body);
        QVERIFY(!state->isDeviceAnswering());
        QVERIFY(DeviceCommandGate::isWithheld(command));
        QCOMPARE(log.names, QStringList());
        QCOMPARE(answered.size(), 0);
        QVERIFY(state->current() == shown);
        QCOMPARE(state->lastReply(), reply);
        QCOMPARE(global.device.playType, QString("MUSIC"));

        state->applyPollBody(true, R"({"code":"SLEEP"})");
        QVERIFY(state->isDeviceAnswering());
        QVERIFY(!DeviceCommandGate::isWithheld(command));
        QCOMPARE(answered.size(), 1);
    }

    // The standby notice runs modal while the polls go on: a reply applied
    // meanwhile is newer and is not overwritten by the standby answer.
    void replyDuringStandbyNoticeHolds()
    {
        NowPlayingState *state = NowPlayingState::getInstance();
        state->applyPollReply(pollReply(musicData("Song A", "11")));
        const QJsonObject newer = pollReply(musicData("Song B", "12"));
        QObject context;
        connect(state, &NowPlayingState::signal_standby, &context, [&] { state->applyPollReply(newer); });

        state->applyPollReply(QJsonObject{{"code", "SLEEP"}});
        QCOMPARE(state->current().titleName, QString("Song B"));
        QCOMPARE(state->current().curPosition, 1000);
        QCOMPARE(state->lastReply(), newer);
    }

    // Replies as the poll hands them in, body bytes: a body the same as the
    // one applied last changes nothing, one with only its position moved
    // moves the position; after a reset or in standby the same bytes count
    // again, after a failure not: a failure applies nothing.
    void bodiesAsTheyCame()
    {
        NowPlayingState *state = NowPlayingState::getInstance();
        const QByteArray songA = QJsonDocument(musicData("Song A", "11")).toJson(QJsonDocument::Compact);
        const QByteArray bodyA = "{\"code\":\"G0000\",\"data\":" + songA + "}";
        QByteArray movedA = bodyA;
        movedA.replace("\"1000\"", "\"2000\"");
        const QByteArray sleep = R"({"code":"SLEEP"})";
        const auto fired = [state](const QList<QPair<bool, QByteArray>> &p_bodies) {
            SignalLog log;
            for (const auto &body : p_bodies)
                state->applyPollBody(body.first, body.second);
            return log.names;
        };

        QVERIFY(fired({{true, bodyA}}).contains("info"));
        QCOMPARE(state->lastReply().value("flagOk"), QJsonValue(true));
        QCOMPARE(fired({{true, bodyA}}), QStringList());
        QCOMPARE(fired({{true, movedA}}), QStringList{"position"});
        QCOMPARE(state->current().curPosition, 2000);
        QCOMPARE(state->current().titleName, QString("Song A"));
        // The reply handed on is the one last applied, position and all.
        QCOMPARE(state->lastReply().value("data").toObject().value("curPosition"), QJsonValue("2000"));
        QCOMPARE(state->lastReply().value("flagOk"), QJsonValue(true));
        QByteArray movedB = movedA;
        movedB.replace("\"2000\"", "\"3000\"").replace("Song A", "Song B");
        QVERIFY(fired({{true, movedB}}).contains("info"));
        QCOMPARE(state->current().titleName, QString("Song B"));
        QCOMPARE(state->current().curPosition, 3000);
        QVERIFY(fired({{true, movedA}}).contains("info"));

        state->reset();
        QCOMPARE(fired({{true, movedA}}).contains("info"), true);
        QCOMPARE(state->current().titleName, QString("Song A"));

        // A failure between two same answers changes nothing, nor does the second.
        QCOMPARE(fired({{false, movedA}, {true, movedA}}), QStringList());
        QCOMPARE(state->current().artistName, QString("Artist"));

        QCOMPARE(fired({{true, sleep}, {true, sleep}}).count("standby"), 2);

        // In standby's notice the device answers what it played before: that holds.
        QCOMPARE(fired({{true, bodyA}}).contains("info"), true);
        QObject context;
        connect(state, &NowPlayingState::signal_standby, &context, [&] { state->applyPollBody(true, bodyA); });
        state->applyPollBody(true, sleep);
        QVERIFY(!state->current().isStandby());
        QCOMPARE(state->current().titleName, QString("Song A"));
    }

    void serviceRecordFields()
    {
        QJsonObject data = musicData("Song A", "11");
        data.insert("subAppCurrentData", R"({"id": 4, "mMusicSongInfo": {"album_id": 77}})");
        data.insert("thumbnail", QJsonArray{"http://host/a.jpg", "", "isShareFile:true", "", "audioId:"});
        const DataNowPlaying now = DataNowPlaying::fromPollReply(pollReply(data));
        QCOMPARE(now.albumId, 77);
        QCOMPARE(now.thumbnail, QString("http://host/a.jpg"));
        QVERIFY(now.flagShareFile);
        QVERIFY(now.audioId.isEmpty());
        int id = 0;
        QVERIFY(!now.serviceItemId(id));
    }
};

LIRK_TEST(TestNowPlayingState)
#include "tst_nowplayingstate.moc"
