// The fake device that the shell and section tests talk to.
#include "core/datadevice.h"
#include "fakedevice.h"
#include "fakedevicetrackdetails.h"
#include "mediadbgenerator.h"
#include "testregistry.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sends the body and blocks until the reply ends or 3 seconds pass; the wait runs an event loop,
// which the network access needs to make progress. A refused connection, a time-out and a body
// that is no JSON object all come back as an empty object, which discoveryGrowthAndRestart()
// relies on to see that nobody answers.
QJsonObject post(const QString &p_url, const QJsonObject &p_body)
{
    QNetworkAccessManager nam;
    QNetworkRequest request{QUrl(p_url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8;");
    QNetworkReply *reply = nam.post(request, QJsonDocument(p_body).toJson());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that ended before the spy was attached would not signal again, and the wait would
    // then run its full 3 seconds.
    if (!reply->isFinished())
        finished.wait(3000);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

} // namespace

class TestFakeDevice : public QObject {
    Q_OBJECT
private slots:
    void answersConnectionAndRecordsIt()
    {
        FakeDevice device;
        QVERIFY(device.start(QHostAddress("127.0.0.7")));
        device.state()["deviceName"] = "Study";
        // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number can hold, so
        // the size check further down fails if the value passes through an int. A double holds it
        // exactly.
        device.state()["dbFileSize"] = double(4294967296LL);
        const QString url = QString("http://%1:%2/device_connected").arg(device.ip(), device.portText());
        const QJsonObject answer = post(url, QJsonObject{{"connectIP", "127.0.0.1"}});
        QVERIFY(answer.contains("status"));

        DataDevice record;
        record.setData(answer.value("data").toObject());
        QCOMPARE(record.getDeviceIP(), QString("127.0.0.7"));
        QCOMPARE(record.getDeviceName(), QString("Study"));
        QCOMPARE(record.getDeviceLirkToken(), device.token());
        QCOMPARE(record.getDbFileSize(), qint64(4294967296LL));

        // The path is given here without its leading slash and in the next line with it: both must
        // find the same request.
        QCOMPARE(device.requests("device_connected").size(), 1);
        const FakeHttpServer::Request got = device.last("/device_connected");
        QCOMPARE(got.json(), QJsonObject({{"connectIP", "127.0.0.1"}}));
        QCOMPARE(got.localAddress, QHostAddress("127.0.0.7"));
        // The body held only connectIP and no lirkToken, so the request must count as one without
        // a token. The opposite case is the volume request in discoveryGrowthAndRestart().
        QVERIFY(!device.hasToken(got));
    }

    // The hand-run program's "meta_info_get" answers the library's own tags.
    void metaInfoFromTheLibrary()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("tags.db");
        MediaDbSpec spec;
        spec.tracks = 12;
        spec.albums = 4;
        QVERIFY(MediaDbGenerator::write(file, spec));
        FakeDevice device;
        QVERIFY(device.start(QHostAddress("127.0.0.7")));
        FakeDeviceTrackDetails::install(device);
        QVERIFY(FakeDeviceTrackDetails::setMetaInfoFromLibrary(device, file));
        const QString url = QString("http://%1:%2/meta_info_get").arg(device.ip(), device.portText());
        // The expected album depends on the spec above: with 12 tracks on 4 albums, id 6 must give
        // the name albumName(2) makes. Changing either count can change this answer.
        const QJsonObject answer = post(url, QJsonObject{{"musicData", QJsonObject{{"mMusicSongInfo", QJsonObject{{"id", 6}}}}},
                                                         {"type", "MUSIC"}, {"lirkToken", device.token()}});
        QCOMPARE(answer.value("code").toString(), QString("G0000"));
        QCOMPARE(answer.value("album").toString(), MediaDbGenerator::albumName(2));
        QVERIFY(answer.value("artist").toString().startsWith("Artist "));
        QVERIFY(answer.value("genre").toString().startsWith("Genre "));
        // A library file that is not there must be reported by the return value.
        QVERIFY(!FakeDeviceTrackDetails::setMetaInfoFromLibrary(device, dir.filePath("missing.db")));
    }

    void discoveryGrowthAndRestart()
    {
        FakeDevice device;
        QVERIFY(device.start());
        const QString base = QString("http://%1:%2/").arg(device.ip(), device.portText());
        QCOMPARE(post(base + "device_name", {}).value("data").toObject().value("deviceType").toString(),
                 QString("DV468"));

        // The handler holds the device by reference and writes to its state, so the device must
        // outlive the route. It answers from the state and not from the request, so the 30 that
        // comes back shows that the value was stored.
        device.route("volume", [&device](const FakeHttpServer::Request &r) {
            device.state()["volume"] = r.json().value("volume");
            return FakeHttpServer::Reply::json(QJsonObject{{"volume", device.state().value("volume")}});
        });
        QCOMPARE(post(base + "volume", {{"volume", 30}, {"lirkToken", device.token()}}).value("volume").toInt(), 30);
        QVERIFY(device.hasToken(device.last("volume")));

        // Read before stop(), so that the restart can ask for the same port and the address in
        // base stays good.
        const quint16 port = device.port();
        device.stop();
        // With the device stopped, post() gets no answer and returns its empty object.
        QVERIFY(post(base + "device_name", {}).isEmpty());
        QVERIFY(device.start(QHostAddress::LocalHost, port));
        QCOMPARE(post(base + "device_name", {}).value("data").toObject().value("deviceID").toString(),
                 QString("FAKE-0001"));
        // The volume was set before the stop: state() must survive a stop and a new start.
        QCOMPARE(device.state().value("volume").toInt(), 30);
    }
};

LIRK_TEST(TestFakeDevice)
#include "tst_fakedevice.moc"
