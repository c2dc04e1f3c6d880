// The fake server is what every other test stands on: check that it records
// and answers as the tests assume.
#include "fakehttpserver.h"
#include "testregistry.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {

// Copies of what a test wants to know about a reply, so that it can be read after the reply itself
// is given up. A status of 0 means that no HTTP status arrived, and finished tells a time-out from
// a reply that ended, well or badly.
struct Result {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool finished = false;
};

Result fetch(QNetworkAccessManager &nam, const QNetworkRequest &req, const QByteArray &method,
             const QByteArray &body = QByteArray(), int timeoutMs = 3000)
{
    QNetworkReply *reply = nam.sendCustomRequest(req, method, body);
    QSignalSpy spy(reply, &QNetworkReply::finished);
    Result r;
    // The second half covers a reply that ended before the spy could see it. This must be read
    // before abort() below, which ends a running reply and would make a hanging one look finished.
    r.finished = spy.wait(timeoutMs) || reply->isFinished();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    r.error = reply->error();
    // Ends a reply that still hangs. It comes after the copies are taken, because aborting a
    // running reply also sets its error.
    reply->abort();
    reply->deleteLater();
    return r;
}

} // namespace

class TestFakeHttpServer : public QObject {
    Q_OBJECT
private slots:
    void recordsAndAnswersByRoute()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/device_connected", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        QNetworkAccessManager nam;
        // %2B is an encoded plus sign. The recorded rawQuery must still read x=1%2B2; a decoded
        // one would read x=1+2.
        QNetworkRequest req(QUrl(server.baseUrl() + "/device_connected?x=1%2B2"));
        req.setRawHeader("User-Agent", "probe");
        const Result r = fetch(nam, req, "POST", R"({"connectIP":"127.0.0.1"})");
        QCOMPARE(r.status, 200);
        QCOMPARE(QJsonDocument::fromJson(r.body).object().value("code").toString(), QString("G0000"));
        const auto got = server.last("/device_connected");
        QCOMPARE(got.method, QByteArray("POST"));
        // The header was sent as User-Agent and is looked up in lower case: the spelling of the
        // name must not matter.
        QCOMPARE(got.header("user-agent"), QByteArray("probe"));
        QCOMPARE(got.json().value("connectIP").toString(), QString("127.0.0.1"));
        QCOMPARE(got.rawQuery, QString("x=1%2B2"));
    }
    void statusesAndFailures()
    {
        FakeHttpServer server;
        QVERIFY(server.listen(QHostAddress("127.0.0.2")));
        server.route("/missing", FakeHttpServer::Reply::withStatus(404));
        server.route("/drop", FakeHttpServer::Reply::drop());
        server.route("/hang", FakeHttpServer::Reply::hang());
        QNetworkAccessManager nam;
        const QString base = server.baseUrl();
        QCOMPARE(fetch(nam, QNetworkRequest(QUrl(base + "/missing")), "GET").status, 404);
        QVERIFY(fetch(nam, QNetworkRequest(QUrl(base + "/drop")), "GET").error != QNetworkReply::NoError);
        // The route never answers, so the whole time limit is spent here; 300 ms instead of the
        // usual 3000 keeps the test short.
        const Result hung = fetch(nam, QNetworkRequest(QUrl(base + "/hang")), "GET", {}, 300);
        QVERIFY(!hung.finished);
        // A request is recorded even though it gets no answer.
        QCOMPARE(server.count("/hang"), 1);
        // Without a path, last() gives the newest request of any route, here the one to /hang. Its
        // local address shows that the server listens where it was told to.
        QCOMPARE(server.last().localAddress, QHostAddress("127.0.0.2"));
    }
    void refusesNonLoopback()
    {
        // QHostAddress::Any would open the server on every network interface, so listen() must
        // return false for it.
        FakeHttpServer server;
        QVERIFY(!server.listen(QHostAddress::Any));
    }
};

LIRK_TEST(TestFakeHttpServer)
#include "tst_fakehttpserver.moc"
