// The typed result the handler form of NetworkHttp::create hands over, for
// each way a reply can end, and the handler's tie to its context.
#include "fakehttpserver.h"
#include "refusedport.h"
#include "testregistry.h"

#include "core/global.h"
#include "core/httpresult.h"
#include "core/networkhttp.h"

#include <QJsonArray>
#include <QtTest>

#include <memory>

// Lets the enum travel in a QVariant, which addColumn() and QFETCH need for the failure column. It
// has to stand outside any class, ahead of its first use.
Q_DECLARE_METATYPE(HttpResult::Failure)

class TestHttpResult : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Qt Test calls cleanup() after every test function and every data row, even when a check
        // failed and left the function early. The limits that replyToResult() tightens on the
        // shared global are therefore put back for whatever runs next, with the values of a newly
        // built Global.
        const Global defaults;
        global.http_timeoutMs = defaults.http_timeoutMs;
        global.http_timeoutMs_device = defaults.http_timeoutMs_device;
        global.http_maxReplyBytes = defaults.http_maxReplyBytes;
    }

    void replyToResult_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("status"); // -1: whatever arrived before the cut
        QTest::addColumn<HttpResult::Failure>("failure");
        QTest::addColumn<QJsonObject>("json");

        using F = HttpResult::Failure;
        // The JSON expected for each kind of failure: nothing but the flag, whatever body the
        // server sent.
        const QJsonObject failed{{"flagOk", false}};
        // The server sends only the name; flagOk is added on the way to the handler.
        QTest::newRow("200 object") << "object" << true << 200 << F::None
                                    << QJsonObject{{"name", "a"}, {"flagOk", true}};
        // An array cannot carry a flag of its own, so it arrives wrapped in an object under the
        // key "array".
        QTest::newRow("200 array") << "array" << true << 200 << F::None
                                   << QJsonObject{{"array", QJsonArray{1, 2}}, {"flagOk", true}};
        // Status 200 alone does not make a result ok: the body must also parse as JSON.
        QTest::newRow("200 not JSON") << "html" << false << 200 << F::NotJson << failed;
        QTest::newRow("401") << "401" << false << 401 << F::Status << failed;
        // Only TIDAL requests hand on the body of a refusal.
        QTest::newRow("500 with body") << "500" << false << 500 << F::Status << failed;
        // Here and in the time-out row no HTTP status ever arrives, so the status stays 0.
        QTest::newRow("refused connection") << "refused" << false << 0 << F::Network << failed;
        QTest::newRow("time-out") << "hang" << false << 0 << F::TimedOut << failed;
        QTest::newRow("too large") << "huge" << false << -1 << F::TooLarge << failed;
    }
    void replyToResult()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ok);
        QFETCH(int, status);
        QFETCH(HttpResult::Failure, failure);
        QFETCH(QJsonObject, json);

        // The "refused" entry is only a filler, as that row sends its request to another port. The
        // "huge" body is 262144 spaces and "{}", far above the 16384 bytes allowed below; spaces
        // are legal JSON, so its size is the only thing wrong with it.
        const QHash<QString, FakeHttpServer::Reply> replies{
            {"object", FakeHttpServer::Reply::json(QJsonObject{{"name", "a"}})},
            {"array", FakeHttpServer::Reply::json(QJsonArray{1, 2})},
            {"html", FakeHttpServer::Reply::bytes("<html>busy</html>", "text/html")},
            {"401", FakeHttpServer::Reply::withStatus(401)},
            {"500", FakeHttpServer::Reply::json(QJsonObject{{"error", "down"}}, 500)},
            {"refused", FakeHttpServer::Reply()},
            {"hang", FakeHttpServer::Reply::hang()},
            {"huge", FakeHttpServer::Reply::bytes(QByteArray(256 * 1024, ' ') + "{}", "application/json")},
        };
        // Set before the requests are made. 400 ms keeps the "hang" row short, and it is the value
        // that row is expected to run into.
        global.http_timeoutMs = 400;
        global.http_maxReplyBytes = 16 * 1024;
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/r", replies.value(kind));
        RefusedPort refusedPort;
        QVERIFY(refusedPort.port());
        const QString url = (kind == "refused" ? refusedPort.baseUrl() : server.baseUrl()) + "/r";

        QObject context;
        QList<HttpResult> results;
        QList<int> plainIds;
        NetworkHttp::create(&context, [&results](const HttpResult &r) { results << r; })
            ->request(7, url, QJsonObject{{"a", 1}}, true, false);
        // The slot form, on the same wire, still gets the plain reply object.
        NetworkHttp::create(&context, [&plainIds, json](int p_id, QJsonObject p_json) {
            // A failed QCOMPARE only leaves this lambda, not the test function. The id is then not
            // added, so the wait for plainIds below fails as well.
            QCOMPARE(p_json, json);
            plainIds << p_id;
        })->request(8, url, QJsonObject{{"a", 1}}, true, false);

        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(plainIds, QList<int>{8}, 5000);
        const HttpResult r = results.first();
        QCOMPARE(r.id, 7);
        QCOMPARE(r.ok, ok);
        // In the "too large" row the status depends on how much had arrived when the reply was
        // cut, so -1 skips the check.
        if (status >= 0)
            QCOMPARE(r.status, status);
        QCOMPARE(r.failure, failure);
        QCOMPARE(r.json, json);
        // Only the 401 row may count as a refusal of the login: the 500 row has the same
        // Failure::Status and must not.
        QCOMPARE(r.isAuthRefusal(), kind == "401");
        // Each request object goes after its one reply.
        QTRY_VERIFY(context.findChildren<NetworkHttp *>().isEmpty());
    }

    // A handler whose context went before the reply is never called, and
    // the request goes with its context.
    void handlerNotCalledAfterItsContextIsGone()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        FakeHttpServer::Reply slow = FakeHttpServer::Reply::json(QJsonObject{{"a", 1}});
        // The delay leaves time to destroy the context while all three replies are still to come.
        slow.delayMs = 300;
        server.route("/slow", slow);

        int typedCalls = 0;
        int plainCalls = 0;
        int keptCalls = 0;
        // Held by pointer so that it can be destroyed in the middle of the test, while kept lives
        // on to the end.
        auto context = std::make_unique<QObject>();
        QObject kept;
        NetworkHttp::create(context.get(), [&typedCalls](const HttpResult &) { ++typedCalls; })
            ->request(1, server.baseUrl() + "/slow", QJsonObject(), false, false);
        NetworkHttp::create(context.get(), [&plainCalls](int, QJsonObject) { ++plainCalls; })
            ->request(2, server.baseUrl() + "/slow", QJsonObject(), false, false);
        // The control: same route and same delay, but a living context. Its call proves that
        // replies do arrive, so the zero counts of the other two mean something.
        NetworkHttp::create(&kept, [&keptCalls](const HttpResult &) { ++keptCalls; })
            ->request(3, server.baseUrl() + "/slow", QJsonObject(), false, false);
        // All three requests must have reached the server before the context goes; otherwise the
        // test could pass merely because a request was never sent.
        QVERIFY(server.waitFor("/slow", 3));
        context.reset();

        QTRY_COMPARE_WITH_TIMEOUT(keptCalls, 1, 5000);
        // The three replies are due at about the same time, so a little more waiting gives a wrong
        // late call the chance to show.
        QTest::qWait(100);
        QCOMPARE(typedCalls, 0);
        QCOMPARE(plainCalls, 0);
    }
};

LIRK_TEST(TestHttpResult)
#include "tst_httpresult.moc"
