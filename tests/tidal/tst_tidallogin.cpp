// The TIDAL login after the dialog, against the fake TIDAL: the token
// request, the stored token row (secrets in the credential store, only
// markers in the file), refresh, session, subscription and logout, and the
// one refresh a failed genre request may start.
#include "sqliteprobe.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"

#include "core/global.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "tidal/proccommon.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using tidal::ProcCommon;
using FT = FakeTidal;

namespace {

// Reads the table directly instead of through ProcCommon, so a test sees the markers that
// getToken_fromDB would turn back into tokens.
QVariantList tokenRows()
{
    return SqliteProbe::rows(SqliteHelper::pathLocal(), "SELECT * FROM User_Tidal");
}

// Builds the body of a granted token request. The apostrophe in the user name would end an SQL
// string literal early if it were pasted in unescaped, so a test that reads the email back
// unchanged checks the saving as well.
QJsonObject tokenReply(const QString &p_access, const QString &p_refresh = QString())
{
    QJsonObject reply{{"access_token", p_access}, {"expires_in", 3600}, {"token_type", "Bearer"},
                      {"user", QJsonObject{{"username", "o'neil@example.invalid"}}}};
    // An empty p_refresh leaves the key out instead of sending an empty string. The "not rotated"
    // row of refreshRotatesTheRefreshToken depends on that.
    if (!p_refresh.isEmpty())
        reply.insert("refresh_token", p_refresh);
    return reply;
}

} // namespace

// QtTest runs init before and cleanup after each test function and each data row, so a test starts
// on a newly started fixture. The login data lives in the process-wide global, and a test must
// route its replies on the fake before it sends the request.
class TestTidalLogin : public QObject {
    Q_OBJECT
private slots:
    // Sets the client data that the token requests put in their bodies. The tests compare those
    // bodies as whole strings, so a value changed here must be changed there too.
    void init()
    {
        // A failed check in init makes QtTest skip the test function, so no test runs with the
        // pointers below unset.
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
        device = &fixture.device();
        global.tidal_clientId = "clientid12345678";
        // refreshRotatesTheRefreshToken sets a secret in the shared global. Clearing it here keeps
        // it out of the tests that expect a body without client_secret.
        global.tidal_clientSecret.clear();
        global.tidal_codeValue = "XYZ";
        global.tidal_codeVerifier = "verifier";
    }
    void cleanup() { fixture.stop(); }

    // Follows one token from the reply to the database and back: first the request as sent, then
    // the raw row, then the same row read through ProcCommon.
    void tokenByCodeIsStoredProtected()
    {
        fake->route(FT::Auth, "/oauth2/token", FT::Reply::json(tokenReply("acc-1", "ref-1")));
        ProcCommon proc(nullptr);
        // The spy has to exist before the request starts, because it records just the signals
        // emitted after it was made.
        QSignalSpy done(&proc, &ProcCommon::signal_completeReq_getToken);
        proc.request_token_byAuthCode();
        QVERIFY(done.wait());
        QCOMPARE(done.first().at(0).toBool(), true);

        const FakeHttpServer::Request req = fake->last(FT::Auth, "/oauth2/token");
        QCOMPARE(req.method, QByteArray("POST"));
        // The client names itself by client_id in the body, so no Authorization header may go
        // along.
        QVERIFY(!req.headers.contains("authorization"));
        const QString redirect = QString::fromLatin1(QUrl::toPercentEncoding(global.redirectUrl));
        // Compared as one string, so the order of the fields counts too. The + in the scope is the
        // form encoding of a space: r_usr+w_usr stands for "r_usr w_usr".
        QCOMPARE(QString::fromLatin1(req.body),
                 "code=XYZ&client_id=clientid12345678&grant_type=authorization_code&redirect_uri=" + redirect
                     + "&restrictSignup=true&code_verifier=verifier&scope=r_usr+w_usr");

        // The row follows once the store has taken the secrets.
        QTRY_COMPARE(tokenRows().size(), 1);
        const QVariantMap row = tokenRows().first().toMap();
        // The row must hold something other than the token itself. The reads further down show
        // that what it holds still leads back to acc-1 and ref-1.
        QVERIFY(row.value("access_token").toString() != "acc-1");
        QVERIFY(row.value("refresh_token").toString() != "ref-1");
        QCOMPARE(row.value("email").toString(), QString("o'neil@example.invalid"));

        const tidal::TokenInfo read = proc.getToken_fromDB();
        QCOMPARE(read.access_token, QString("acc-1"));
        QCOMPARE(read.refresh_token, QString("ref-1"));
        QCOMPARE(read.email, QString("o'neil@example.invalid"));
        QCOMPARE(read.expires_in, 3600);
        // Both calls return the same token, but found is set by loadToken_fromDB and stays false
        // from getToken_fromDB. A caller that tests found has to use the load.
        QCOMPARE(read.found, false);
        QCOMPARE(proc.loadToken_fromDB().found, true);
    }

    // A credential store that answers late (a locked keyring asking for its
    // password) holds up no token reply: no event loop runs inside it, the
    // token being saved is the one read meanwhile, and the row follows once
    // the store answers.
    void slowStoreHoldsUpNoTokenReply()
    {
        fake->route(FT::Auth, "/oauth2/token", FT::Reply::json(tokenReply("acc-slow", "ref-slow")));
        // The numbers hang together: the reply must be in within half the delay, 750 ms, while the
        // waits for the store get 4 * 1500 = 6000 ms, more than the 5 seconds QTRY_COMPARE allows
        // by default.
        const int delayMs = 1500;
        SecretStore::setAnswerDelayForTest(delayMs);
        TestKit::LoopDepthProbe probe;
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::signal_completeReq_getToken);
        QElapsedTimer clock;
        clock.start();
        proc.request_token_byAuthCode();
        // QSignalSpy::wait() would run an event loop of its own. QTRY_COMPARE processes events
        // without entering one, so the test's waiting adds no loop for the probe to count.
        QTRY_COMPARE(done.size(), 1);
        QVERIFY2(clock.elapsed() < delayMs / 2, qPrintable(QString("answered after %1 ms").arg(clock.elapsed())));
        // The reply is in but the store has not answered, so there can be no row yet. This shows
        // that the signal did not wait for the write.
        QVERIFY(tokenRows().isEmpty());

        tidal::TokenInfo read;
        // The result is compared right after the call, with no wait between. That works because
        // the token still being saved is handed to the callback before the call returns.
        ProcCommon::getToken_fromDBAsync(this, [&read](const tidal::TokenInfo &p_token) { read = p_token; });
        QCOMPARE(read.access_token, QString("acc-slow"));
        QCOMPARE(read.refresh_token, QString("ref-slow"));

        QTRY_COMPARE_WITH_TIMEOUT(tokenRows().size(), 1, 4 * delayMs);
        tidal::TokenInfo loaded;
        // By now the row is written and the token has to come out of the slow store, so this
        // callback may run late. It writes to loaded by reference, which the waiting line below
        // keeps alive.
        ProcCommon::loadToken_fromDBAsync(this, [&loaded](const tidal::TokenInfo &p_token) { loaded = p_token; });
        QTRY_COMPARE_WITH_TIMEOUT(loaded.access_token, QString("acc-slow"), 4 * delayMs);
        QCOMPARE(loaded.found, true);
        QCOMPARE(loaded.email, QString("o'neil@example.invalid"));
        QCOMPARE(probe.deepest(), 0);
        SecretStore::setAnswerDelayForTest(0);
    }

    // A clear while a save waits for the store drops that save.
    void clearDropsTheSaveInFlight()
    {
        // Long enough for the save to be still waiting on the store when the clear comes a few
        // lines later.
        SecretStore::setAnswerDelayForTest(300);
        tidal::TokenInfo token;
        token.access_token = "late";
        ProcCommon::saveToken_toDBAsync(token);
        ProcCommon proc(nullptr);
        proc.clearToken_inDB();
        SecretStore::setAnswerDelayForTest(0);
        // A save that survived the clear would write its row after about 300 ms. Waiting 800 ms
        // leaves 500 ms to spare before the table is looked at.
        QTest::qWait(800);
        QVERIFY(tokenRows().isEmpty());
        QVERIFY(proc.getToken_fromDB().access_token.isEmpty());
    }

    // A clear with a slow store neither waits for it nor runs an event loop;
    // the secrets go all the same.
    void clearDoesNotWaitForTheStore()
    {
        tidal::TokenInfo token;
        token.access_token = "acc-clear";
        token.refresh_token = "ref-clear";
        ProcCommon proc(nullptr);
        // This save is finished when it returns: the very next check already gets the token back
        // from the store.
        proc.saveToken_toDB(token);
        // The marker is made from the key's name and not read from the row, so it can still be
        // asked for after the clear has removed the row.
        const QString marker = SecretStore::markerFor("tidal_access_token");
        QCOMPARE(SecretStore::reveal(marker), QString("acc-clear"));
        // A clear that waited would take the whole delay; half of it is
        // beyond what a busy machine adds to one that does not.
        const int delayMs = 3000;
        SecretStore::setAnswerDelayForTest(delayMs);
        TestKit::LoopDepthProbe probe;
        QElapsedTimer clock;
        clock.start();
        proc.clearToken_inDB();
        QVERIFY2(clock.elapsed() < delayMs / 2, qPrintable(QString("took %1 ms").arg(clock.elapsed())));
        QCOMPARE(probe.deepest(), 0);
        QVERIFY(tokenRows().isEmpty());
        // The removal of the secrets goes on after the clear has returned. 3000 + 300 ms gives the
        // slow store time to carry it out before the checks.
        QTest::qWait(delayMs + 300);
        SecretStore::setAnswerDelayForTest(0);
        QCOMPARE(SecretStore::reveal(marker), QString());
        QCOMPARE(SecretStore::reveal(SecretStore::markerFor("tidal_refresh_token")), QString());
    }

    // Two ways to fail: an error status, and a 200 whose body has a refresh token but no access
    // token. The status alone therefore does not make a login.
    void failedTokens_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("reply");
        QTest::newRow("500") << 500 << QJsonObject();
        QTest::newRow("no access token") << 200 << QJsonObject{{"refresh_token", "r"}};
    }
    // Either failure must give the same signal, false with the same text, and must leave nothing
    // in the table.
    void failedTokens()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, reply);
        fake->route(FT::Auth, "/oauth2/token", FT::Reply::json(reply, status));
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::signal_completeReq_getToken);
        proc.request_token_byAuthCode();
        QVERIFY(done.wait());
        QCOMPARE(done.first().at(0).toBool(), false);
        QCOMPARE(done.first().at(1).toString(), QString("Tidal Service is unavailable."));
        QVERIFY(tokenRows().isEmpty());
    }

    // A load that finds no row removes the table itself, which is why sqlite_master is asked and
    // not the table. The save at the end then has to create it again.
    void emptyTableIsDroppedOnLoad()
    {
        ProcCommon proc(nullptr);
        proc.clearToken_inDB();
        const tidal::TokenInfo token = proc.loadToken_fromDB();
        QCOMPARE(token.found, false);
        QVERIFY(token.access_token.isEmpty());
        QVERIFY(SqliteProbe::rows(SqliteHelper::pathLocal(),
                                  "SELECT name FROM sqlite_master WHERE name = 'User_Tidal'")
                    .isEmpty());
        tidal::TokenInfo again;
        again.access_token = "a";
        proc.saveToken_toDB(again);
        QCOMPARE(proc.getToken_fromDB().access_token, QString("a"));
    }

    void plainRowIsReadAndMovedIntoTheStore()
    {
        ProcCommon proc(nullptr);
        // Writes tokens in plain text, past the save that would put markers in their place. The
        // second row is there to show which one the load picks.
        proc.exec_sqlList({"CREATE TABLE IF NOT EXISTS User_Tidal (access_token VARCHAR(2047), refresh_token "
                           "VARCHAR(2047), expires_in int, token_type VARCHAR(255), email VARCHAR(255))",
                           "DELETE FROM User_Tidal",
                           "INSERT INTO User_Tidal VALUES ('plain-a', 'plain-r', 5, 'Bearer', 'first')",
                           "INSERT INTO User_Tidal VALUES ('other-a', 'other-r', 6, 'Bearer', 'second')"});
        // The load returns the first row and rewrites the table as it goes: two plain rows become
        // one whose access token is no longer readable.
        const tidal::TokenInfo token = proc.loadToken_fromDB();
        QCOMPARE(token.access_token, QString("plain-a"));
        QCOMPARE(token.email, QString("first"));
        const QVariantList rows = tokenRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().toMap().value("access_token").toString() != "plain-a");
        QCOMPARE(proc.getToken_fromDB().refresh_token, QString("plain-r"));
    }

    void refreshRotatesTheRefreshToken_data()
    {
        QTest::addColumn<QString>("rotated");
        QTest::addColumn<QString>("kept");
        QTest::newRow("rotated") << "ref-new" << "ref-new";
        // "tidal-refresh" is the token the fixture's login starts with. With no new one in the
        // reply it must stay, both in the global and in the row.
        QTest::newRow("not rotated") << "" << "tidal-refresh";
    }
    void refreshRotatesTheRefreshToken()
    {
        QFETCH(QString, rotated);
        QFETCH(QString, kept);
        fake->route(FT::Auth, "/oauth2/token", FT::Reply::json(tokenReply("acc-2", rotated)));
        // The + and the / must reach the body as %2B and %2F. In a form body a bare + would be
        // read as a space and change the secret.
        global.tidal_clientSecret = "s3cret+/";
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::signal_completeReq_getRefreshToken);
        proc.request_getRefreshToken();
        QVERIFY(done.wait());
        QCOMPARE(done.first().at(0).toBool(), true);
        // The request carries the old refresh token in both data rows, since the new one arrives
        // with the reply to it.
        QCOMPARE(QString::fromLatin1(fake->last(FT::Auth, "/oauth2/token").body),
                 QString("refresh_token=tidal-refresh&client_id=clientid12345678&client_secret=s3cret%2B%2F"
                         "&scope=r_usr+w_usr&grant_type=refresh_token"));
        QCOMPARE(global.user_forTidal.accessToken, QString("acc-2"));
        QCOMPARE(global.user_forTidal.refreshToken, kept);
        // The token reply has no user id, so the refresh must replace the tokens and leave the
        // rest of the login alone.
        QCOMPARE(global.user_forTidal.getUserId(), 7);
        QCOMPARE(proc.getToken_fromDB().refresh_token, kept);
    }

    void refreshWithoutSecretLeavesItOut()
    {
        fake->route(FT::Auth, "/oauth2/token", FT::Reply::json(tokenReply("acc-3")));
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::signal_completeReq_getRefreshToken);
        proc.request_getRefreshToken();
        QVERIFY(done.wait());
        // The key has to be missing altogether; an empty client_secret= would fail here.
        QVERIFY(!fake->last(FT::Auth, "/oauth2/token").form().hasQueryItem("client_secret"));
    }

    void session()
    {
        fake->route(FT::Api2, "/sessions", FT::Reply::json(QJsonObject{{"sessionId", "S"}, {"userId", 7}}));
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::signal_completeReq_getSession);
        proc.request_getSession();
        QVERIFY(done.wait());
        // The first argument is the error text, empty on success, and the second is the session
        // object as the server sent it.
        QCOMPARE(done.first().at(0).toString(), QString());
        QCOMPARE(done.first().at(1).toJsonObject().value("sessionId").toString(), QString("S"));
        QCOMPARE(fake->last(FT::Api2, "/sessions").header("Authorization"), QByteArray("Bearer tidal-access"));
    }

    // A 401 or 403 ends the login, while a 500 says nothing about the token and must not throw it
    // away.
    void subscriptionFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("401 logs out") << 401 << true;
        QTest::newRow("403 logs out") << 403 << true;
        QTest::newRow("500 keeps the login") << 500 << false;
    }
    void subscriptionFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, cleared);
        ProcCommon proc(nullptr);
        tidal::TokenInfo token;
        token.access_token = "tidal-access";
        // The row is written first so that the test can tell a login that was cleared from one
        // that was never stored.
        proc.saveToken_toDB(token);
        fake->route(FT::Api2, "/users/7/subscription", FT::Reply::json(QJsonObject(), status));
        QSignalSpy done(&proc, &ProcCommon::signal_completeReq_getSubscription);
        proc.request_getSubscription(7);
        QVERIFY(done.wait());
        QVERIFY(!done.first().at(0).toString().isEmpty());
        QCOMPARE(tokenRows().isEmpty(), cleared);
        // The login in memory and the stored row must go together or stay together; either one
        // alone would bring back a half login.
        QCOMPARE(global.user_forTidal.isLogined(), !cleared);
    }

    void logoutWithTidalDown()
    {
        ProcCommon proc(nullptr);
        tidal::TokenInfo token;
        token.access_token = "tidal-access";
        proc.saveToken_toDB(token);
        // The server is closed before the logout, so its request must fail. successLogout is
        // expected all the same.
        fake->server().close();
        QSignalSpy done(&proc, &ProcCommon::successLogout);
        proc.request_logout();
        QVERIFY(tokenRows().isEmpty()); // before the server is asked
        QVERIFY(done.wait());
        QVERIFY(!global.user_forTidal.isLogined());
        QVERIFY(global.user_forTidal.accessToken.isEmpty());
    }

    void logoutTellsTheServerWithTheToken()
    {
        fake->route(FT::Api2, "/logout", FT::Reply::json(QJsonObject()));
        ProcCommon proc(nullptr);
        QSignalSpy done(&proc, &ProcCommon::successLogout);
        proc.request_logout();
        QVERIFY(done.wait());
        const FakeHttpServer::Request req = fake->last(FT::Api2, "/logout");
        QCOMPARE(req.method, QByteArray("POST"));
        // The logout clears the stored login at once, yet the request must still carry the token
        // it is meant to end.
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tidal-access"));
    }

    // A failing genre list refreshes once, asks again once, hands the
    // session to the device, and stops there.
    void failedGenresRefreshOnce()
    {
        // This route keeps answering 401, also after the refresh, so a page that refreshed on each
        // failure would go round and round.
        fake->route(FT::Api2, "/genres", FT::Reply::withStatus(401));
        fake->route(FT::Api2, "/moods", FT::Reply::json(QJsonArray{QJsonObject{{"name", "Calm"}, {"path", "c"}}}));
        fake->route(FT::Auth, "/oauth2/token", FT::Reply::json(tokenReply("acc-4")));
        auto *proc = new ProcCommon(nullptr);
        QSignalSpy genre(proc, &ProcCommon::signal_completeReq_getListGenre);
        proc->request_getListGenres();
        QVERIFY(genre.wait());
        QCOMPARE(genre.first().at(0).toBool(), false);
        QVERIFY(device->waitFor("tidalPlay_set_session_info"));
        QCOMPARE(device->last("tidalPlay_set_session_info").json().value("authorization_token").toString(),
                 QString("acc-4"));
        // Gives a second refresh the time to show up. The counts are then one token request and
        // two genre requests, the first and its one repeat.
        QTest::qWait(300);
        QCOMPARE(fake->requests(FT::Auth, "/oauth2/token").size(), 1);
        QCOMPARE(fake->requests(FT::Api2, "/genres").size(), 2);
        delete proc;
    }

private:
    TidalFixture fixture;
    // Points into the fixture, as device does. init sets both after each start, so neither may be
    // used after cleanup.
    FakeTidal *fake = nullptr;
    FakeDevice *device = nullptr;
};

LIRK_TEST(TestTidalLogin)

#include "tst_tidallogin.moc"
