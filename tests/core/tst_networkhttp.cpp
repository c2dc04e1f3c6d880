// The HTTP client end to end against the loopback fakes: what goes out on
// the wire for each variant, and the reply object every caller relies on.
#include "deviceauthwatch.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakehttpserver.h"
#include "hostileserver.h"
#include "refusedport.h"
#include "testregistry.h"

#include "bugs/procbugsapi.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Sends through a fresh client and waits for its one answer.
struct Answer {
    // The defaults mean that nothing came. A test checks arrived first, since an empty json alone
    // does not tell a missing answer from an empty one.
    bool arrived = false;
    int id = -1;
    QJsonObject json;
};

// The spy is attached after the caller has sent the request, so this relies on the answer arriving
// through the event loop and not inside the request call. On a time-out the defaults of Answer are
// returned.
Answer await(NetworkHttp &p_http, int p_timeoutMs = 5000)
{
    QSignalSpy spy(&p_http, &NetworkHttp::response);
    Answer a;
    a.arrived = spy.wait(p_timeoutMs);
    if (a.arrived) {
        a.id = spy.first().at(0).toInt();
        a.json = spy.first().at(1).toJsonObject();
    }
    return a;
}

// "name=value" expects the header, "name=" expects it absent.
void checkHeaders(const FakeHttpServer::Request &p_request, const QStringList &p_expected)
{
    for (const QString &line : p_expected) {
        // Split at the first "=" only, because a value may hold more of them:
        // "Content-Type=application/json; charset=utf-8;" must keep its charset part.
        const int eq = line.indexOf('=');
        const QByteArray name = line.left(eq).toUtf8();
        const QByteArray value = line.mid(eq + 1).toUtf8();
        // A failed check leaves this helper but not the test that called it. The failure is still
        // recorded, so the call belongs at the end of a test.
        if (value.isEmpty())
            QVERIFY2(!p_request.headers.contains(name.toLower()), name.constData());
        else
            QCOMPARE(p_request.header(name), value);
    }
}

// Filled by collect() and shared by several tests, so each of them clears it before installing the
// handler.
QStringList messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &p_text)
{
    messages << p_text;
}

} // namespace

class TestNetworkHttp : public QObject {
    Q_OBJECT
private slots:
    // Gives every service its own recognisable login value, so a header that takes the value of
    // the wrong service fails its comparison. The values live in the global object and stay for
    // all tests of this class.
    void initTestCase()
    {
        global.tidal_token = "tidal-app-token";
        global.qobuz_appId = "123456789";
        global.user_forTidal.setSessionInfo("tidal-session", "US", 7, "t@example.invalid", false);
        global.user_forTidal.accessToken = "tidal-access";
        global.user_forQobuz.setLoginInfo("qobuz-user-token", "q@example.invalid", "42", false);
        global.user_forBugs.accessToken = "bugs-access";
        FakeCloudMember::logIn("member", "member-token");
    }

    void devicePostCarriesTheBodyAsGivenAndNoMemberToken()
    {
        FakeDevice device;
        QVERIFY(device.start());
        // DeviceApi::controlUrl() builds its address from the global device and port, so both have
        // to point to the fake before the URL is made.
        global.device.setData(QJsonObject{{"deviceIP", device.ip()}, {"deviceVersion", "1.2"}});
        global.port = device.portText();

        NetworkHttp http;
        const QJsonObject body{{"connectIP", "127.0.0.1"}};
        // Even a caller that asks for authorisation gets none on the device.
        const lirktest::DeviceAuthWatch::Expected onPurpose;
        http.request(100, DeviceApi::controlUrl(DeviceApi::device_connected).toString(), body, true, true);
        const Answer a = await(http);
        QVERIFY(a.arrived);
        QCOMPARE(a.id, 100);
        QCOMPARE(a.json.value("flagOk").toBool(), true);
        QCOMPARE(a.json.value("data").toObject().value("deviceIP").toString(), device.ip());

        const auto got = device.last(DeviceApi::device_connected);
        QCOMPARE(got.method, QByteArray("POST"));
        QCOMPARE(got.jsonDocument().object(), body);
        // The length must match the bytes that arrived, as the body is checked as parsed JSON
        // above and would hide a difference.
        QCOMPARE(got.header("content-length"), QByteArray::number(got.body.size()));
        checkHeaders(got, {"User-Agent=Lirk Desktop", "Content-Type=application/json; charset=utf-8;",
                           "Authorization="});
    }

    // A device request is sent once: a connection the device closes
    // without an answer, or one it never answers, fails the request, and
    // nothing sends it again.
    void aDeviceRequestIsNeverSentTwice_data()
    {
        QTest::addColumn<bool>("hang");
        QTest::newRow("closed without an answer") << false;
        QTest::newRow("never answered") << true;
    }
    void aDeviceRequestIsNeverSentTwice()
    {
        QFETCH(bool, hang);
        FakeDevice device;
        QVERIFY(device.start());
        device.pointGlobal();
        // The time-out is global, so it is saved here and put back right after the answer. That
        // happens before the first check, because a failed check returns at once and would leave
        // 600 ms for the later tests.
        const int savedTimeoutMs = global.http_timeoutMs_device;
        global.http_timeoutMs_device = 600;
        device.route(DeviceApi::current_play_state, hang ? FakeHttpServer::Reply::hang() : FakeHttpServer::Reply::drop());
        NetworkHttp http;
        http.request(17, DeviceApi::controlUrl(DeviceApi::current_play_state).toString(),
                     QJsonObject{{"currentPlayState", "17"}}, true, false);
        const Answer a = await(http);
        global.http_timeoutMs_device = savedTimeoutMs;
        QVERIFY(a.arrived);
        // The whole object is compared: a failed request gives flagOk false and nothing else,
        // whether the device closed the connection or stayed silent.
        QCOMPARE(a.json, (QJsonObject{{"flagOk", false}}));
        // A repeated request would come after the failure was reported, so the server has to stay
        // quiet for a while before the requests are counted.
        QVERIFY(device.server().waitQuiet(600));
        QCOMPARE(device.requests(DeviceApi::current_play_state).size(), 1);
        // The client must also let go of the connection that was never answered.
        QTRY_COMPARE(device.server().openConnections(), 0);
    }

    // The member notice hands the chosen device the member's Authorization;
    // no other request to it, and no other address, ever gets it.
    void memberAuthorizationOnlyOnTheChosenDevicesNotice_data()
    {
        // The rows differ from the notice in one point each: the endpoint, a query, the address or
        // the port. An empty authorization means that the header must be absent.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("the notice") << "notice" << QByteArray("Bearer member-token");
        QTest::newRow("another endpoint") << "otherEndpoint" << QByteArray();
        QTest::newRow("the notice with a query") << "query" << QByteArray();
        QTest::newRow("the notice at another address") << "otherAddress" << QByteArray();
        QTest::newRow("the notice on another port") << "otherPort" << QByteArray();
    }
    void memberAuthorizationOnlyOnTheChosenDevicesNotice()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, authorization);
        FakeDevice device;
        QVERIFY(device.start());
        device.pointGlobal();
        FakeHttpServer other;
        // For "otherAddress" the second server has another loopback address, otherwise it has the
        // device's address on a port of its own. It offers the same path as the notice, so the
        // path alone cannot decide.
        QVERIFY(other.listen(QHostAddress(target == "otherAddress" ? "127.0.0.3" : "127.0.0.1")));
        other.route("/set_lirk_user_info", FakeHttpServer::Reply::json(QJsonObject()));

        QString url = DeviceApi::controlUrl(DeviceApi::set_lirk_user_info).toString();
        if (target == "otherEndpoint")
            url = DeviceApi::controlUrl(DeviceApi::get_lirk_user_info).toString();
        if (target == "query")
            url += "?x=1";
        if (target == "otherAddress" || target == "otherPort")
            url = other.baseUrl() + "/set_lirk_user_info";
        const lirktest::DeviceAuthWatch::Expected onPurpose;
        NetworkHttp http;
        // The caller asks for authorisation in every row, so it is the client that has to hold it
        // back.
        http.request(66, url, QJsonObject{{"accesskey", "member-token"}}, true, true);
        QVERIFY(await(http).arrived);
        // The request is looked up on the server that the row's URL points to.
        const bool flagDevice = target != "otherAddress" && target != "otherPort";
        const FakeHttpServer::Request got = flagDevice ? device.server().last() : other.last();
        QCOMPARE(got.header("authorization"), authorization);
        // The body goes out unchanged in each row. The rule concerns the header alone.
        QCOMPARE(got.json(), (QJsonObject{{"accesskey", "member-token"}}));
    }

    void replyObject_data()
    {
        QTest::addColumn<bool>("viaTidal");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QJsonObject>("expected");

        // Each failure has this exact form, without the code or message of the server's body,
        // unless the body is one of the refusals that are read.
        const QJsonObject failed{{"flagOk", false}};
        // flagOk is set by the client from the HTTP outcome, so the server's own false gives way
        // to true.
        QTest::newRow("200 object, server flagOk overwritten")
            << false << 200 << QByteArray(R"({"code":"G0000","flagOk":false})") << false
            << QJsonObject{{"code", "G0000"}, {"flagOk", true}};
        // Callers always get an object, so a top-level array is put under the key "array".
        QTest::newRow("200 array") << false << 200 << QByteArray(R"([1,{"a":2}])") << false
                                   << QJsonObject{{"array", QJsonArray{1, QJsonObject{{"a", 2}}}}, {"flagOk", true}};
        // Success means status 200 exactly. Another 2xx status fails even with valid JSON.
        QTest::newRow("201") << false << 201 << QByteArray(R"({"code":"x"})") << false << failed;
        QTest::newRow("204") << false << 204 << QByteArray() << false << failed;
        QTest::newRow("404 with JSON") << false << 404 << QByteArray(R"({"code":"x"})") << false << failed;
        QTest::newRow("200 not JSON") << false << 200 << QByteArray("<html>busy</html>") << false << failed;
        QTest::newRow("200 JSON scalar") << false << 200 << QByteArray("42") << false << failed;
        QTest::newRow("refused") << false << 200 << QByteArray() << true << failed;
        // For a TIDAL request certain codes in the body make a refusal readable: the fields are
        // passed on, while flagOk stays false. The rows below show that the same body from another
        // request, or another code such as 4005, gives the bare failure.
        QTest::newRow("TIDAL refusal body is read") << true << 401 << QByteArray(R"({"subStatus":11002})")
                                                    << false << QJsonObject{{"subStatus", 11002}, {"flagOk", false}};
        QTest::newRow("TIDAL 6001 in a 400") << true << 400 << QByteArray(R"({"subStatus":6001,"userMessage":"x"})")
                                             << false
                                             << QJsonObject{{"subStatus", 6001}, {"userMessage", "x"}, {"flagOk", false}};
        QTest::newRow("same body elsewhere") << false << 401 << QByteArray(R"({"subStatus":11002})") << false
                                             << failed;
        QTest::newRow("TIDAL 401 other code unread") << true << 401 << QByteArray(R"({"subStatus":4005})") << false
                                                     << failed;
    }
    void replyObject()
    {
        QFETCH(bool, viaTidal);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, refused);
        QFETCH(QJsonObject, expected);

        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/r", FakeHttpServer::Reply::bytes(body, "application/json", status));
        // Gives a port on which nothing accepts a connection, for the row where no HTTP answer
        // exists at all.
        RefusedPort refusedPort;
        QVERIFY(refusedPort.port());
        QString url = (refused ? refusedPort.baseUrl() : server.baseUrl()) + "/r";

        NetworkHttp http;
        // The two branches send to the same route, so the different result for one body comes from
        // the kind of request alone.
        if (viaTidal)
            http.request_forTidal(5, url, NetworkHttp::Tidal_AccessToken, QUrlQuery(), NetworkHttp::Get, false,
                                  QJsonObject());
        else
            http.request(5, url, QJsonObject{{"k", 1}}, true, false);
        const Answer a = await(http);
        QVERIFY(a.arrived);
        QCOMPARE(a.id, 5);
        QCOMPARE(a.json, expected);
    }

    void headerOptions_data()
    {
        // The option is an int because each service has its own enum. headerOptions() casts it
        // back to the enum that belongs to the service column.
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("headers");

        QTest::newRow("Tidal_X_Token") << "tidal" << int(NetworkHttp::Tidal_X_Token)
                                       << QStringList{"X-Tidal-Token=tidal-app-token", "User-Agent=Lirk Desktop",
                                                      "Authorization="};
        // This option asks for the session header together with If-None-Match, which has to go out
        // as a bare asterisk.
        QTest::newRow("Tidal_X_Session_with_IF_None_Match")
            << "tidal" << int(NetworkHttp::Tidal_X_Session_with_IF_None_Match)
            << QStringList{"X-Tidal-SessionId=tidal-session", "If-None-Match=*"};
        QTest::newRow("Tidal_AccessToken") << "tidal" << int(NetworkHttp::Tidal_AccessToken)
                                           << QStringList{"Authorization=Bearer tidal-access", "If-None-Match="};
        // A refresh goes out without the access token, and as a form and not as JSON.
        QTest::newRow("Tidal_RefreshToken") << "tidal" << int(NetworkHttp::Tidal_RefreshToken)
                                            << QStringList{"Authorization=", "X-Tidal-Token=",
                                                           "Content-Type=application/x-www-form-urlencoded; "
                                                           "charset=utf-8;"};
        QTest::newRow("Qobuz_X_Session") << "qobuz" << int(NetworkHttp::Qobuz_X_Session)
                                         << QStringList{"X-App-Id=123456789", "X-User-Auth-Token=qobuz-user-token",
                                                        "If-None-Match="};
        // In contrast to the row above, this option leaves the app id out and sends the user token
        // alone.
        QTest::newRow("Qobuz_X_Session_with_IF_None_Match")
            << "qobuz" << int(NetworkHttp::Qobuz_X_Session_with_IF_None_Match)
            << QStringList{"X-App-Id=", "X-User-Auth-Token=qobuz-user-token", "If-None-Match=*"};
        // The user agent is put together from the device's values: "dev-token" and "1.2" are the
        // ones that headerOptions() stores in the global device.
        QTest::newRow("Bugs_AccessToken") << "bugs" << int(NetworkHttp::Bugs_AccessToken)
                                          << QStringList{"Authorization=Bearer bugs-access",
                                                         "User-Agent=CLIENT|LIRK|1.0.0|dev-token|1.2|PC|COMPANY"};
        QTest::newRow("Bugs_RefreshToken") << "bugs" << int(NetworkHttp::Bugs_RefreshToken)
                                           << QStringList{"Authorization="};
    }
    void headerOptions()
    {
        QFETCH(QString, service);
        QFETCH(int, option);
        QFETCH(QStringList, headers);

        // Has to happen before the request, since the Bugs user agent is built from these two
        // values.
        global.device.setData(QJsonObject{{"deviceLirkToken", "dev-token"}, {"deviceVersion", "1.2"}});
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/h", FakeHttpServer::Reply::json(QJsonObject()));
        const QString url = server.baseUrl() + "/h";

        NetworkHttp http;
        if (service == "tidal")
            http.request_forTidal(1, url, NetworkHttp::HeaderOption(option), QUrlQuery(), NetworkHttp::Get, false, {});
        else if (service == "qobuz")
            http.request_forQobuz(1, url, NetworkHttp::HeaderOption_forQobuz(option), QUrlQuery(), NetworkHttp::Get,
                                  false, {});
        else
            http.request_forBugs(1, url, NetworkHttp::HeaderOption_forBugs(option), QUrlQuery(), NetworkHttp::Get,
                                 false, {});
        QVERIFY(await(http).arrived);
        checkHeaders(server.last("/h"), headers);
    }

    void methodsAndPlacement_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("rawQuery");
        QTest::addColumn<QByteArray>("body");

        // The query is always {"q": "a+b c&d=e", "n": "1"}; the URL has "?old=1".
        const QString q = "q=a%2Bb%20c%26d%3De&n=1";
        // In the encoded text each special character of the value is escaped: "+" is %2B, the
        // blank %20, "&" %26 and "=" %3D. A bare "+" would be read as a blank by a form parser,
        // and a bare "&" would start a new item.
        QTest::newRow("form POST") << "formPost" << QByteArray("POST") << "old=1" << q.toLatin1();
        // With a query of its own a GET loses what the URL had: "old=1" is gone and not joined to
        // the new items.
        QTest::newRow("form GET replaces query") << "formGet" << QByteArray("GET") << q << QByteArray();
        QTest::newRow("JSON GET ignores the object") << "jsonGet" << QByteArray("GET") << "old=1" << QByteArray();
        QTest::newRow("TIDAL GET") << "tidalGet" << QByteArray("GET") << q << QByteArray();
        QTest::newRow("TIDAL POST") << "tidalPost" << QByteArray("POST") << "old=1" << q.toLatin1();
        // The passed query is not sent at all here, neither in the address nor as a body, and the
        // URL keeps its "old=1". Bugs differs, as its DELETE row below shows.
        QTest::newRow("TIDAL DELETE drops query") << "tidalDelete" << QByteArray("DELETE") << "old=1" << QByteArray();
        // The form with two queries puts the first into the address, in place of "old=1", and the
        // second into the body.
        QTest::newRow("TIDAL two queries") << "tidalTwo" << QByteArray("POST") << "x=%2B" << q.toLatin1();
        QTest::newRow("Qobuz DELETE drops query") << "qobuzDelete" << QByteArray("DELETE") << "old=1" << QByteArray();
        QTest::newRow("Qobuz two queries") << "qobuzTwo" << QByteArray("POST") << "x=%2B" << q.toLatin1();
        QTest::newRow("Bugs DELETE carries query") << "bugsDelete" << QByteArray("DELETE") << q << QByteArray();
        QTest::newRow("Bugs POST") << "bugsPost" << QByteArray("POST") << "old=1" << q.toLatin1();
        // The body column stays empty because the PUT body is JSON, which the test compares as a
        // parsed object.
        QTest::newRow("PUT") << "put" << QByteArray("PUT") << "old=1" << QByteArray();
    }
    void methodsAndPlacement()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, method);
        QFETCH(QString, rawQuery);
        QFETCH(QByteArray, body);

        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/m", FakeHttpServer::Reply::json(QJsonObject()));
        const QString url = server.baseUrl() + "/m?old=1";
        QUrlQuery query;
        query.addQueryItem("q", "a+b c&d=e");
        query.addQueryItem("n", "1");
        // A lone "+" as value shows whether the address part is escaped as well, as it must arrive
        // as "x=%2B".
        QUrlQuery plus;
        plus.addQueryItem("x", "+");
        const QJsonObject json{{"k", "v"}};

        NetworkHttp http;
        if (kind == "formPost")
            http.request(1, url, query, true, false);
        else if (kind == "formGet")
            http.request(1, url, query, false, false);
        else if (kind == "jsonGet")
            http.request(1, url, json, false, false);
        else if (kind == "tidalGet")
            http.request_forTidal(1, url, NetworkHttp::Tidal_X_Token, query, NetworkHttp::Get, false, {});
        else if (kind == "tidalPost")
            http.request_forTidal(1, url, NetworkHttp::Tidal_X_Token, query, NetworkHttp::Post, false, {});
        else if (kind == "tidalDelete")
            http.request_forTidal(1, url, NetworkHttp::Tidal_X_Token, query, NetworkHttp::Delete, false, {});
        else if (kind == "tidalTwo")
            http.request_forTidal(1, url, NetworkHttp::Tidal_AccessToken, plus, query, false);
        else if (kind == "qobuzDelete")
            http.request_forQobuz(1, url, NetworkHttp::X_App_Id, query, NetworkHttp::Delete, false, {});
        else if (kind == "qobuzTwo")
            http.request_forQobuz(1, url, NetworkHttp::X_App_Id, plus, query, false);
        else if (kind == "bugsDelete")
            http.request_forBugs(1, url, NetworkHttp::Bugs_AccessToken, query, NetworkHttp::Delete, false, {});
        else if (kind == "bugsPost")
            http.request_forBugs(1, url, NetworkHttp::Bugs_AccessToken, query, NetworkHttp::Post, false, {});
        else if (kind == "put")
            http.requestPut(1, url, json, false);
        QVERIFY(await(http).arrived);

        const auto got = server.last("/m");
        QCOMPARE(got.method, method);
        QCOMPARE(got.rawQuery, rawQuery);
        if (kind == "put") {
            QCOMPARE(got.jsonDocument().object(), json);
            QCOMPARE(got.header("content-length"), QByteArray::number(got.body.size()));
        } else {
            QCOMPARE(got.body, body);
        }
        // A length above 0 would announce a body that these methods do not send. Both a missing
        // header and a length of 0 are fine.
        if (method == "GET" || method == "DELETE")
            QVERIFY(got.header("content-length").isEmpty() || got.header("content-length") == "0");
        // Reads the form back the way a server does and must get the original value, so the
        // escaping is right in meaning and not just in spelling.
        if (!body.isEmpty())
            QCOMPARE(got.form().queryItemValue("q", QUrl::FullyDecoded), QString("a+b c&d=e"));
    }

    void passDataAndFlagTravelWithTheRequest()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/p", FakeHttpServer::Reply::json(QJsonObject()));
        NetworkHttp http;
        // The object and the flag are for the caller's own use. They stay with the client while
        // the request runs and are read back from it after the answer.
        const QJsonObject pass{{"playlist_uuid_target", "u-1"}};
        http.request_forBugs(27, server.baseUrl() + "/p", NetworkHttp::Request_AccessToken, QUrlQuery(),
                             NetworkHttp::Post, true, pass);
        QVERIFY(await(http).arrived);
        QCOMPARE(http.getPassData(), pass);
        QCOMPARE(http.getFlag(), true);
    }

    void memberAuthorizationOnlyToCloudBases_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("cloud base") << "cloud" << QByteArray("Bearer member-token");
        // The rows move the configured cloud base away from the address the request goes to.
        // Scheme, host and port all have to match before the token is sent.
        QTest::newRow("same host, other port") << "otherPort" << QByteArray();
        QTest::newRow("other scheme") << "otherScheme" << QByteArray();
    }
    void memberAuthorizationOnlyToCloudBases()
    {
        QFETCH(QString, base);
        QFETCH(QByteArray, authorization);

        FakeHttpServer cloud;
        // Another loopback address than the one the device fakes use, so the cloud and a device
        // cannot be mistaken for each other here.
        QVERIFY(cloud.listen(QHostAddress("127.0.0.2")));
        cloud.route("/legacy/v3/user/get", FakeHttpServer::Reply::json(QJsonObject()));
        FakeHttpServer other;
        QVERIFY(other.listen(QHostAddress("127.0.0.2")));
        global.api_legacyV3 = cloud.baseUrl() + "/legacy/v3";
        // Only the base changes. The request below still goes to the first server, which is then
        // no longer a cloud address.
        if (base == "otherPort")
            global.api_legacyV3 = other.baseUrl() + "/legacy/v3";
        if (base == "otherScheme")
            global.api_legacyV3 = "https://127.0.0.2:" + QString::number(cloud.port()) + "/legacy/v3";

        // Both request() overloads, with a JSON body and with a form, have to apply the same rule.
        // A fresh client is used for each.
        for (bool form : {false, true}) {
            NetworkHttp http;
            const QString url = cloud.baseUrl() + "/legacy/v3/user/get";
            if (form)
                http.request(1, url, QUrlQuery("a=1"), true, true);
            else
                http.request(1, url, QJsonObject(), true, true);
            QVERIFY(await(http).arrived);
            QCOMPARE(cloud.last().header("authorization"), authorization);
        }
    }

    // The token travels only encrypted, or in plain http to this machine
    // (the test fakes). Nothing is sent here: the header is checked on the
    // request alone, so no outside host is ever looked up.
    void memberAuthorizationOnlyOverHttpsOrLoopback_data()
    {
        // Each base is both the configured cloud base and the start of the request URL, so the
        // match always holds and the scheme and host alone decide.
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("sent");
        QTest::newRow("https host") << "https://api.lirk.invalid/legacy/v3" << true;
        QTest::newRow("http host") << "http://api-beta.lirk.invalid/legacy/v3" << false;
        QTest::newRow("http loopback") << "http://127.0.0.5:8080/legacy/v3" << true;
        QTest::newRow("http localhost") << "http://localhost:8080/legacy/v3" << true;
        QTest::newRow("http other address") << "http://198.51.100.7/legacy/v3" << false;
    }
    void memberAuthorizationOnlyOverHttpsOrLoopback()
    {
        QFETCH(QString, base);
        QFETCH(bool, sent);
        global.api_legacyV3 = base;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        // The query holds a marker text, so the log check below can tell whether the full address
        // was written out.
        QNetworkRequest request(QUrl(base + "/user/get?token=query-secret"));
        NetworkHttp::addMemberAuthorization(request, true);
        qInstallMessageHandler(previous);
        QCOMPARE(request.hasRawHeader("Authorization"), sent);
        // When the token is held back a message has to say so and name the host, but without the
        // path or the query.
        if (!sent) {
            const QString log = messages.join('\n');
            QVERIFY2(log.contains(QUrl(base).host()), qPrintable(log));
            QVERIFY(!log.contains("query-secret") && !log.contains("/user/get"));
        }
    }

    // A real device speaks plain http on its LAN address: its member notice
    // still carries the Authorization, and nothing else there does. Checked
    // on the request alone, so nothing is sent to the documentation address.
    void memberNoticeOfADeviceOnTheLanCarriesTheAuthorization_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("sent");
        // Each row after this one changes one part of the URL: endpoint, query, user info, port,
        // address or scheme. The last one is the cloud base over plain http, which gets no token
        // although it is the configured base.
        QTest::newRow("the notice") << "http://192.0.2.10:9283/set_lirk_user_info" << true;
        QTest::newRow("another endpoint") << "http://192.0.2.10:9283/get_lirk_user_info" << false;
        QTest::newRow("the notice with a query") << "http://192.0.2.10:9283/set_lirk_user_info?x=1" << false;
        QTest::newRow("the notice with user info") << "http://u@192.0.2.10:9283/set_lirk_user_info" << false;
        QTest::newRow("the notice on the file port") << "http://192.0.2.10:8192/set_lirk_user_info" << false;
        QTest::newRow("the notice at another address") << "http://192.0.2.11:9283/set_lirk_user_info" << false;
        QTest::newRow("the notice over https") << "https://192.0.2.10:9283/set_lirk_user_info" << false;
        QTest::newRow("the cloud over plain http") << "http://api-beta.lirk.invalid/legacy/v3/user/get" << false;
    }
    void memberNoticeOfADeviceOnTheLanCarriesTheAuthorization()
    {
        QFETCH(QString, url);
        QFETCH(bool, sent);
        // Three global values are replaced, so all are saved first. They are put back before the
        // comparison, which would return early on a failure.
        const QString savedPort = global.port;
        const QString savedBase = global.api_legacyV3;
        const QString savedIP = global.device.getDeviceIP();
        global.device.setData(QJsonObject{{"deviceIP", "192.0.2.10"}});
        global.port = "9283";
        global.api_legacyV3 = "http://api-beta.lirk.invalid/legacy/v3";
        const lirktest::DeviceAuthWatch::Expected onPurpose;
        // The braces are needed: with parentheses, "request(QUrl(url))" would declare a function
        // and not an object.
        QNetworkRequest request{QUrl(url)};
        NetworkHttp::addMemberAuthorization(request, true);
        global.port = savedPort;
        global.api_legacyV3 = savedBase;
        global.device.setData(QJsonObject{{"deviceIP", savedIP}});
        // An absent header reads as an empty byte array, so one comparison serves both outcomes.
        QCOMPARE(request.rawHeader("Authorization"), sent ? QByteArray("Bearer member-token") : QByteArray());
    }

    // A request to an address of no known scheme, dropped by its owner at
    // once, is not failed twice by Qt.
    void droppedRequestOfAnUnknownSchemeFailsOnce_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown scheme") << QString("gopher://127.0.0.1/x");
    }
    void droppedRequestOfAnUnknownSchemeFailsOnce()
    {
        QFETCH(QString, url);
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        // On the heap so that it can be deleted straight after the request, before the event loop
        // has had a chance to run the request's queued steps.
        auto *http = new NetworkHttp;
        http->request(1, url, QJsonObject(), true, false);
        delete http;
        // Lets queued work of the dropped request run while the handler still listens. The next
        // line then carries out the deletions that were put off.
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(previous);
        // The double failure shows up as a Qt message with these words and not as a signal, since
        // the client is already gone.
        QVERIFY2(!messages.join('\n').contains("Internal problem"), qPrintable(messages.join('\n')));
    }

    void debugLinesHoldNoSecrets()
    {
        FakeHttpServer cloud;
        QVERIFY(cloud.listen());
        cloud.route("/legacy/v3/auth/login", FakeHttpServer::Reply::json(QJsonObject{{"access_token", "reply-secret"}}));
        // With the fake as cloud base the member token really goes out with the request, so the
        // check for it below has something to find if a line were to print it.
        global.api_legacyV3 = cloud.baseUrl() + "/legacy/v3";

        // Switches on every level of the application's categories, since the lines would otherwise
        // be filtered out before they reach the handler.
        QLoggingCategory::setFilterRules("lirk.*=true");
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        NetworkHttp http;
        http.request(1, cloud.baseUrl() + "/legacy/v3/auth/login?token=query-secret",
                     QUrlQuery("password=body-secret"), true, true);
        const Answer a = await(http);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QVERIFY(a.arrived);
        const QString log = messages.join('\n');
        // Shows first that the request was logged at all. Without this the search for the marker
        // texts would also pass on an empty log.
        QVERIFY2(log.contains("POST") && log.contains("/legacy/v3/auth/login") && log.contains("200"),
                 qPrintable(log));
        // The markers cover four places: the query of the address, the form body, the server's
        // answer and the authorization header.
        for (const char *secret : {"query-secret", "body-secret", "reply-secret", "member-token"})
            QVERIFY2(!log.contains(secret), secret);
    }

    // A device on port 80, its URL with or without the port: both name
    // the device's control port, so the request takes its short time-out.
    void aDeviceOnPort80TakesTheDeviceTimeout_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("port left out") << QString("http://127.0.0.1/device_name");
        QTest::newRow("port given") << QString("http://127.0.0.1:80/device_name");
    }
    void aDeviceOnPort80TakesTheDeviceTimeout()
    {
        QFETCH(QString, url);
        // Accepts the connection but gives no answer, so the request can end by a time-out alone.
        HostileServer silent(HostileServer::Mode::Stall);
        // Many systems allow ports this low to privileged processes only, and another server may
        // hold the port, so failing to get it is a skip and not an error.
        if (!silent.listen(QHostAddress::LocalHost, 80))
            QSKIP("port 80 cannot be taken here");
        const QString savedPort = global.port;
        const int savedDeviceMs = global.http_timeoutMs_device;
        const int savedMs = global.http_timeoutMs;
        global.port = "80";
        global.http_timeoutMs_device = 300;
        // The two limits lie far apart, with the 10000 ms wait of await() between them. At 300 ms
        // the answer arrives in time; under the general limit of 30000 ms it would not, and
        // arrived would stay false.
        global.http_timeoutMs = 30000;
        NetworkHttp http;
        http.request(1, url, QJsonObject(), true, false);
        const Answer a = await(http, 10000);
        global.port = savedPort;
        global.http_timeoutMs_device = savedDeviceMs;
        global.http_timeoutMs = savedMs;
        QVERIFY(a.arrived);
        QCOMPARE(a.json, (QJsonObject{{"flagOk", false}}));
    }

    void sameIdOnManyObjects()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        // The delay makes the second request overtake the first, so the answers come in the other
        // order than the requests.
        server.route("/slow", [](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply r = FakeHttpServer::Reply::json(QJsonObject{{"who", "slow"}});
            r.delayMs = 150;
            return r;
        });
        server.route("/fast", FakeHttpServer::Reply::json(QJsonObject{{"who", "fast"}}));
        NetworkHttp slow, fast;
        QSignalSpy slowSpy(&slow, &NetworkHttp::response);
        QSignalSpy fastSpy(&fast, &NetworkHttp::response);
        // Both use the id 9. The id is merely handed back to the caller, so each client must still
        // get its own answer.
        slow.request(9, server.baseUrl() + "/slow", QJsonObject(), true, false);
        fast.request(9, server.baseUrl() + "/fast", QJsonObject(), true, false);
        QTRY_COMPARE(slowSpy.count(), 1);
        // By the time the delayed answer is there the fast one must have come already, so no
        // second wait is needed.
        QCOMPARE(fastSpy.count(), 1);
        QCOMPARE(slowSpy.first().at(1).toJsonObject().value("who").toString(), QString("slow"));
        QCOMPARE(fastSpy.first().at(1).toJsonObject().value("who").toString(), QString("fast"));
    }

    // A device passes its files' tags on as they are: a title in Latin-1 or
    // EUC-KR is no valid UTF-8, yet the answer is taken, each such byte as
    // U+FFFD, the rest of the title and of the answer as they came; so the
    // poll's record and a list of the queue or a folder alike, through the
    // one client and the device's own.
    void answersWithTagsOfNoValidUtf8AreTaken_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path"); // keys and indexes to the title, "/" between them
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("neighbour"); // path to a title of valid text beside it
        // The byte E9 announces a sequence of three bytes, but a blank follows. That one byte
        // becomes U+FFFD and the blank is kept: "Caf", the replacement, " Noir".
        const QByteArray latin1 = "Caf\xE9 Noir";
        const QString latin1Shown = QString("Caf") + QChar(0xFFFD) + " Noir";
        // "노래" in EUC-KR: its first byte is a lone continuation byte, the
        // next three happen to form valid UTF-8 of another syllable.
        const QByteArray eucKr = "\xB3\xEB\xB7\xA1 Live";
        // B3 cannot start a character and becomes U+FFFD. EB B7 A1 is a valid sequence of three
        // bytes for U+BDE1, so it is taken as it stands although the file meant something else.
        const QString eucKrShown = QString(QChar(0xFFFD)) + QChar(0xBDE1) + " Live";
        // The artist's name is valid UTF-8 with a two-byte character, so a repair that damaged
        // correct text would be seen in the neighbour.
        const auto record = [](const QByteArray &p_title) {
            return "{\"code\":\"G0000\",\"data\":{\"titleName\":\"" + p_title
                + "\",\"artistName\":\"Art \xC3\xA9\"}}";
        };
        // The title under test stands between two valid ones. As a top-level array it is found
        // under "array" in the reply, hence paths such as "array/1/title".
        const auto list = [](const QByteArray &p_title) {
            return "[{\"title\":\"One\"},{\"title\":\"" + p_title + "\"},{\"title\":\"\xEC\x9D\x8C\"}]";
        };
        // Both clients run through the same four bodies, so the one cannot accept an answer that
        // the other refuses.
        for (const char *client : {"http", "poll"}) {
            const QString name(client);
            QTest::newRow(qPrintable(name + ", record, Latin-1"))
                << name << record(latin1) << "data/titleName" << latin1Shown << "data/artistName";
            QTest::newRow(qPrintable(name + ", record, EUC-KR"))
                << name << record(eucKr) << "data/titleName" << eucKrShown << "data/artistName";
            QTest::newRow(qPrintable(name + ", list, Latin-1"))
                << name << list(latin1) << "array/1/title" << latin1Shown << "array/2/title";
            QTest::newRow(qPrintable(name + ", list, EUC-KR"))
                << name << list(eucKr) << "array/1/title" << eucKrShown << "array/2/title";
        }
    }
    void answersWithTagsOfNoValidUtf8AreTaken()
    {
        QFETCH(QString, client);
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(QString, neighbour);
        FakeHttpServer device;
        QVERIFY(device.listen());
        device.route("/get_current_state", FakeHttpServer::Reply::bytes(body, "application/json"));
        const QString savedPort = global.port;
        // The port is put back by a guard because many checks follow, and each of them can leave
        // the function. The old value is captured by copy.
        const auto restore = qScopeGuard([savedPort] { global.port = savedPort; });
        // The URL now lies on the configured control port, as a real device's would.
        global.port = QString::number(device.port());
        const QUrl url(device.baseUrl() + "/get_current_state");

        QJsonObject reply;
        if (client == "http") {
            NetworkHttp http;
            // This signal carries the HttpResult, so the kind of failure can be checked beside the
            // JSON. The poll branch reads the object from its response signal.
            QSignalSpy spy(&http, &NetworkHttp::signal_finished);
            http.request(1, url.toString(), QJsonObject{{"lirkToken", "t"}}, true, false);
            QVERIFY(spy.wait());
            const HttpResult result = spy.first().at(0).value<HttpResult>();
            QVERIFY(result.ok);
            QCOMPARE(int(result.failure), int(HttpResult::Failure::None));
            reply = result.json;
        } else {
            NetworkPollHttp poll;
            QSignalSpy spy(&poll, &NetworkPollHttp::response);
            poll.post(1, url, QJsonObject{{"lirkToken", "t"}});
            QVERIFY(spy.wait());
            reply = spy.first().at(1).toJsonObject();
        }
        // Walks the path step by step: a step that reads as a number is an index into an array,
        // any other a key of an object. "array/1/title" takes the key "array", then entry 1, then
        // "title". A wrong step gives an undefined value and in the end an empty text.
        const auto at = [&reply](const QString &p_path) {
            QJsonValue value = reply;
            for (const QString &step : p_path.split('/')) {
                bool flagIndex = false;
                const int index = step.toInt(&flagIndex);
                value = flagIndex ? value.toArray().at(index) : value.toObject().value(step);
            }
            return value.toString();
        };
        QCOMPARE(reply.value("flagOk").toBool(), true);
        QCOMPARE(at(path), title);
        // Needed before the next line, as an empty text would also hold no replacement character.
        QVERIFY(!at(neighbour).isEmpty());
        QVERIFY(!at(neighbour).contains(QChar(0xFFFD)));
    }

    // Whatever the bytes of a string, the answer is taken: a sequence the
    // parser would refuse (a stray continuation, an overlong form, a
    // surrogate, past U+10FFFF, a lead cut short, one past a run of ASCII)
    // becomes U+FFFD with the text around it kept; one it takes (a
    // noncharacter, the last code point) stays as it came.
    void eachByteOfNoValidUtf8BecomesTheReplacement_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString bad(QChar(0xFFFD));
        QTest::newRow("lone continuation") << QByteArray("\x80") << bad;
        QTest::newRow("lead of three before the quote") << QByteArray("\xE9") << bad;
        // An overlong form is not replaced as a whole: C0 cannot begin a character and AF is then
        // a stray continuation, so two bytes give two replacements.
        QTest::newRow("overlong of two") << QByteArray("\xC0\xAF") << bad + bad;
        QTest::newRow("overlong of three") << QByteArray("\xE0\x80\xAF") << bad + bad + bad;
        QTest::newRow("overlong of four") << QByteArray("\xF0\x80\x80\xAF") << bad + bad + bad + bad;
        // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 does not allow. Each of
        // the three bytes is replaced.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << bad + bad + bad;
        // F4 90 80 80 would decode to 0x110000, one past the last code point, while F4 8F BF BF
        // further down is exactly U+10FFFF and stays.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << bad + bad + bad + bad;
        QTest::newRow("no lead at all") << QByteArray("\xFF") << bad;
        // The sixteen plain characters before the bad byte must survive, also where a scan steps
        // over ASCII in larger blocks.
        QTest::newRow("after a run of ASCII") << QByteArray("0123456789abcdef\xE9") << "0123456789abcdef" + bad;
        // U+FFFF is not assigned to a character, but its encoding is well formed, so it must not
        // be replaced.
        QTest::newRow("noncharacter") << QByteArray("\xEF\xBF\xBF") << QString(QChar(0xFFFF));
        QTest::newRow("last code point") << QByteArray("\xF4\x8F\xBF\xBF") << QString::fromUcs4(U"\U0010FFFF");
        // A valid character of four bytes becomes a surrogate pair in the QString, which is why it
        // is built with fromUcs4().
        QTest::newRow("four bytes, valid") << QByteArray("\xF0\x9F\x8E\xB5") << QString::fromUcs4(U"\U0001F3B5");
    }
    void eachByteOfNoValidUtf8BecomesTheReplacement()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        bool flagJson = false;
        // Calls the parsing step directly, without a server. The "<" and ">" around the bytes and
        // the key after them show that the replacement swallows nothing on either side.
        const QJsonObject reply =
            NetworkHttp::replyObject(true, "{\"t\":\"<" + bytes + ">\",\"n\":1}", &flagJson);
        QVERIFY(flagJson);
        QCOMPARE(reply.value("flagOk").toBool(), true);
        QCOMPARE(reply.value("t").toString(), "<" + text + ">");
        QCOMPARE(reply.value("n").toInt(), 1);
    }

    // Each answer is parsed once, whichever client brought it and however
    // its body is judged (a device's, the poll's, a service's refusal read
    // for its code); a body of 4 MiB costs one parse, not two.
    void eachAnswerIsParsedOnce_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("status");
        QTest::newRow("device, through the one client") << "device" << 200;
        QTest::newRow("device, the poll's own client") << "poll" << 200;
        QTest::newRow("service") << "service" << 200;
        // A refusal has to be parsed to find its code, and that parse must also serve for the
        // reply.
        QTest::newRow("service, a refusal read for its code") << "tidal" << 400;
        // The minus sign marks a body that is not JSON. The status sent is its absolute value, so
        // the server answers 200 here.
        QTest::newRow("device, no JSON") << "device" << -200;
    }
    void eachAnswerIsParsedOnce()
    {
        QFETCH(QString, client);
        QFETCH(int, status);
        QByteArray body;
        if (status < 0) {
            body = QByteArray(4 << 20, 'x');
        } else {
            QJsonArray rows;
            // Rows from number 10000 on take 127 bytes each, 96 of them the title, which makes
            // about 3.8 million for 30,000 rows. The shorter rows before them bring the body past
            // 4 MiB, that is 4194304 bytes.
            for (int i = 0; rows.size() < 40000; ++i)
                rows.append(QJsonObject{{"title", QString("Title %1 ").arg(i).repeated(8)}, {"subStatus", 11002}});
            body = QJsonDocument(QJsonObject{{"subStatus", 11002}, {"rows", rows}}).toJson(QJsonDocument::Compact);
            // The shift binds tighter than the comparison, so this reads as size > (4 << 20).
            QVERIFY(body.size() > 4 << 20);
        }
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/r", FakeHttpServer::Reply::bytes(body, "application/json", qAbs(status)));
        const QString savedPort = global.port;
        const auto restore = qScopeGuard([savedPort] { global.port = savedPort; });
        // For the service rows the control port is set to 1, which the fake does not have, so its
        // address is not taken for a device's.
        global.port = client == "device" || client == "poll" ? QString::number(server.port()) : QString("1");
        const QString url = server.baseUrl() + "/r";

        // The counter runs on over the whole process, so the test works with the difference.
        // Nothing else may be parsed between the two readings.
        const quint64 before = NetworkHttp::answersParsed();
        QJsonObject reply;
        if (client == "poll") {
            NetworkPollHttp poll;
            QSignalSpy spy(&poll, &NetworkPollHttp::response);
            poll.post(1, QUrl(url), QJsonObject());
            QVERIFY(spy.wait(15000));
            reply = spy.first().at(1).toJsonObject();
        } else {
            NetworkHttp http;
            QSignalSpy spy(&http, &NetworkHttp::response);
            if (client == "tidal")
                http.request_forTidal(1, url, NetworkHttp::Tidal_AccessToken, QUrlQuery(), NetworkHttp::Get, false,
                                      QJsonObject());
            else
                http.request(1, url, QJsonObject(), true, false);
            QVERIFY(spy.wait(15000));
            reply = spy.first().at(1).toJsonObject();
        }
        QCOMPARE(NetworkHttp::answersParsed() - before, quint64(1));
        // The rows are in the reply for the 400 as well, because its subStatus is one of the codes
        // that make a refusal readable. They are missing just for the body that is no JSON.
        QCOMPARE(reply.contains("rows"), status > 0);
        // True for a real 200 with JSON. The refusal (400) and the body without JSON (-200) both
        // give false.
        QCOMPARE(reply.value("flagOk").toBool(), status == 200);
    }
};

LIRK_TEST(TestNetworkHttp)
#include "tst_networkhttp.moc"
