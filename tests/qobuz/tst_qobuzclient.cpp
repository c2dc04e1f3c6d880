// The Qobuz client's frame: the last-page rule, the login form, the logout
// (local first) and the session handed to and read from the device; no
// secret in the debug lines.
#include "qobuzfixture.h"
#include "testregistry.h"

#include "core/global.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "fakedeviceqobuz.h"
#include "qobuz/proccommon.h"
#include "qobuz/proclirkplay_withqobuz.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Tests how the Qobuz client logs in and out, keeps a login between runs and exchanges the session
// with the device. A login lives in three places that have to agree: the global user object, one
// row of the User_Qobuz table, and the SecretStore, which holds the token and, under the account's
// e-mail, the password. The helpers read the table and the store directly, so the tests see what
// the client really left there and not what it reports. The fakes are started anew for each test,
// without a login.
QStringList g_qobuzClientLog;

// A message handler is a plain function pointer and cannot capture anything, hence the global
// list. While installed it keeps the lines without printing them.
void collectQobuzClientLog(QtMsgType, const QMessageLogContext &, const QString &p_message)
{
    g_qobuzClientLog << p_message;
}

// Creates the table first where it is missing, so a database never written to counts as zero rows
// instead of giving a failed query.
int qobuzRowCount()
{
    QVariantList rows;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec("CREATE TABLE IF NOT EXISTS User_Qobuz (email VARCHAR(50), password TEXT, token VARCHAR(1023), "
                  "id VARCHAR(50))");
        return p_db.exec("SELECT * FROM User_Qobuz", rows);
    });
    return rows.size();
}

QString qobuzSecret(const QString &p_name)
{
    // The store is read through a marker, the text a database column holds in place of the secret
    // itself.
    return SecretStore::reveal(SecretStore::markerFor(p_name));
}

QString qobuzPasswordOf(const QString &p_email)
{
    return qobuzSecret("qobuz_password:" + p_email);
}

// The password column of the stored row, "<none>" without a row.
QString qobuzPasswordColumn()
{
    QVariantList rows;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) { return p_db.exec("SELECT password FROM User_Qobuz", rows); });
    // An emptied column and a missing row give different results, so a test expecting an empty
    // password also proves that the row is still there.
    return rows.isEmpty() ? QString("<none>") : rows.first().toMap().value("password").toString();
}

// A row as an earlier version wrote it: the token in the store, the
// password column as given.
void writeEarlierQobuzRow(const QString &p_email, const QString &p_passwordColumn)
{
    // What protect returns goes into the token column, while "old-token" itself goes to the store.
    const QString token = SecretStore::protect("qobuz_user_token", "old-token");
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec("CREATE TABLE IF NOT EXISTS User_Qobuz (email VARCHAR(50), password TEXT, token VARCHAR(1023), "
                  "id VARCHAR(50))");
        // Leaves the row written next as the only one, so a load cannot pick another account.
        p_db.exec("DELETE FROM User_Qobuz");
        return p_db.exec("INSERT INTO User_Qobuz (email, password, token, id) VALUES (?, ?, ?, ?)",
                         {p_email, p_passwordColumn, token, QString("7")});
    });
}

// Turns the asynchronous load into a plain call by running the event loop until the callback has
// set flagDone. The callback writes to locals by reference, so they must live until it has run.
// After 12 seconds without an answer it warns and returns an empty login, which the caller's
// comparisons then report.
qobuz::UserLoginInfo loadQobuzLoginAsStartUpDoes()
{
    qobuz::UserLoginInfo loaded;
    bool flagDone = false;
    QObject context;
    qobuz::ProcCommon::loadLoginInfo_fromDBAsync(&context, [&](const qobuz::UserLoginInfo &p_info) {
        loaded = p_info;
        flagDone = true;
    });
    if (!QTest::qWaitFor([&] { return flagDone; }, 12000))
        qWarning("the stored Qobuz login was not read");
    return loaded;
}

} // namespace

class TestQobuzClient : public QObject {
    Q_OBJECT
private:
    QobuzFixture fx;

private slots:
    void init() { QVERIFY(fx.start()); }
    void cleanup() { fx.stop(); }

    void lastPage_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("last");
        // Offset 0 plus limit 25 reaches the total of 25, so nothing is left to load. The numbers
        // sit inside "albums" here and at the top level in the next row; both forms must be
        // understood.
        QTest::newRow("albums full") << QJsonObject{{"albums", QJsonObject{{"offset", 0}, {"limit", 25}, {"total", 25}}}}
                                     << true;
        // 0 plus 25 is below 26, so one more page is needed for a single item.
        QTest::newRow("one more") << QJsonObject{{"offset", 0}, {"limit", 25}, {"total", 26}} << false;
        // A failed reply counts as the last page, which keeps a list from asking on and on after
        // an error.
        QTest::newRow("failed") << QJsonObject{{"flagOk", false}} << true;
    }
    void lastPage()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(bool, last);
        QCOMPARE(qobuz::ProcCommon::isLastPage(reply), last);
    }

    void loginSendsTypedEmailAndDigestOnly()
    {
        // Both values break under careless encoding: an unescaped '+' in a form is read as a
        // space, and "%41" decoded once too often becomes "A".
        fx.qobuz().setAccount("a+b@x.org", "p%41ss", 5, "tok-5");
        qobuz::ProcCommon client(nullptr);
        QSignalSpy ok(&client, &qobuz::ProcCommon::successLogin);
        qobuz::UserLoginInfo info;
        info.email = "a+b@x.org";
        info.password = "p%41ss";
        client.request_login(info);
        QVERIFY(ok.wait());
        const FakeHttpServer::Request sent = fx.qobuz().requests("/user/login").last();
        QCOMPARE(sent.form().queryItemValue("username", QUrl::FullyDecoded), QString("a+b@x.org"));
        // "%2541" is the percent-encoded form of "%41", so the password is looked for both raw and
        // encoded.
        QVERIFY(!sent.body.contains("p%41ss") && !sent.body.contains("p%2541ss"));
        // The digest is taken over the password exactly as typed; one taken over "pAss" would not
        // match.
        QVERIFY(sent.body.contains(QCryptographicHash::hash("p%41ss", QCryptographicHash::Md5).toHex()));
        QCOMPARE(global.user_forQobuz.getUserId(), QString("5"));
    }

    // The session, the stored row and the secrets go before the service
    // answers; any answer then ends the logout.
    void logoutIsLocalFirst_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("500") << 500;
    }
    void logoutIsLocalFirst()
    {
        QFETCH(int, status);
        fx.login();
        qobuz::UserLoginInfo stored;
        stored.email = "user@example.invalid";
        stored.password = "typed";
        stored.token = QobuzFixture::token;
        stored.user_id = "7";
        stored.flagSavedLoginInfo = true;
        // Stored by hand, because the fixture's login is not relied on to write a row. The two
        // checks after it make sure there is something for the logout to remove.
        qobuz::ProcCommon(nullptr).saveLoginInfo_toDB(stored);
        QCOMPARE(qobuzRowCount(), 1);
        QCOMPARE(qobuzPasswordOf("user@example.invalid"), QString("typed"));

        // The answer is held back for 2000 ms, which opens a window for checking what happens
        // before it.
        fx.qobuz().setLogoutReply(status, 2000);
        qobuz::ProcCommon client(nullptr);
        QSignalSpy done(&client, &qobuz::ProcCommon::successLogout);
        client.request_logout();
        // Checked right after the call, with no event loop in between: the session and the row
        // must be gone when request_logout returns.
        QVERIFY(!global.user_forQobuz.isLogined());
        QCOMPARE(global.user_forQobuz.getUserAuthToken(), QString());
        QCOMPARE(qobuzRowCount(), 0);
        QVERIFY(fx.qobuz().waitFor("/logout"));
        // The store may be cleared a little later, so this waits, but for at most 1500 ms. That is
        // less than the 2000 ms of the reply, so the entry must go before the service answers.
        QTRY_COMPARE_WITH_TIMEOUT(qobuzPasswordOf("user@example.invalid"), QString(), 1500);
        QCOMPARE(qobuzSecret("qobuz_user_token"), QString());
        QCOMPARE(done.count(), 0);
        // The request still carried the token it logs out.
        QCOMPARE(fx.qobuz().requests("/logout").last().header("x-user-auth-token"), QByteArray("qobuz-token"));
        // The signal must come for status 500 as well as for 200, since the local logout is
        // already complete.
        QVERIFY(done.wait(4000));
    }

    // The password lives in the credential store under the account's
    // e-mail, never in the file.
    void savedPasswordStaysOutOfTheFile()
    {
        qobuz::UserLoginInfo first;
        first.email = "first@example.invalid";
        first.password = "first-pass";
        first.token = "first-token";
        first.user_id = "7";
        qobuz::ProcCommon(nullptr).saveLoginInfo_toDB(first);
        QCOMPARE(qobuzPasswordColumn(), QString());
        QCOMPARE(qobuzPasswordOf(first.email), QString("first-pass"));
        // Start-up reads the login asynchronously and other callers directly; both ways must find
        // the password in the store.
        QCOMPARE(loadQobuzLoginAsStartUpDoes().password, QString("first-pass"));
        QCOMPARE(qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB().password, QString("first-pass"));

        // Another account replaces the row, and its password the first one.
        qobuz::UserLoginInfo second = first;
        second.email = "second@example.invalid";
        second.password = "second-pass";
        qobuz::ProcCommon(nullptr).saveLoginInfo_toDB(second);
        QCOMPARE(qobuzPasswordColumn(), QString());
        QCOMPARE(qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB().password, QString("second-pass"));
        // Saving the second account also removes the first one's entry, so no password remains for
        // an account without a row.
        QCOMPARE(qobuzPasswordOf(first.email), QString());
    }

    // A row written before keeps its password readable: the store's entry
    // for the e-mail first, else the column (in clear, or the marker of the
    // one entry all accounts shared). Once read it is moved under the
    // e-mail and the column emptied.
    void earlierRowsGiveTheirPasswordAndMoveIt_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("shared");
        QTest::addColumn<QString>("underEmail");
        QTest::addColumn<QString>("password");
        QTest::newRow("in clear") << "old-pass" << "" << "" << "old-pass";
        // The column holds a marker instead of a password, so the value has to be followed to the
        // shared entry.
        QTest::newRow("shared entry") << SecretStore::markerFor("qobuz_password") << "old-pass" << "" << "old-pass";
        // Both places hold a password; the one under the e-mail wins over the column's
        // "stale-pass".
        QTest::newRow("store before column") << "stale-pass" << "" << "new-pass" << "new-pass";
        QTest::newRow("none") << "" << "" << "" << "";
    }
    void earlierRowsGiveTheirPasswordAndMoveIt()
    {
        QFETCH(QString, column);
        QFETCH(QString, shared);
        QFETCH(QString, underEmail);
        QFETCH(QString, password);
        const QString email = "old@example.invalid";
        // Both entries are written for every data row, so a password from the row before does not
        // carry over into this one.
        SecretStore::protect("qobuz_password", shared);
        SecretStore::protect("qobuz_password:" + email, underEmail);
        writeEarlierQobuzRow(email, column);

        const qobuz::UserLoginInfo loaded = loadQobuzLoginAsStartUpDoes();
        QCOMPARE(loaded.email, email);
        QCOMPARE(loaded.password, password);
        QCOMPARE(loaded.token, QString("old-token"));
        // The move may finish after the password has been handed out, so the emptied column and
        // the removed shared entry are waited for.
        QTRY_COMPARE(qobuzPasswordColumn(), QString());
        QTRY_COMPARE(qobuzSecret("qobuz_password"), QString());
        QCOMPARE(qobuzPasswordOf(email), password);
        // The second load finds the password only in its new place. Token and id must have
        // survived the rewriting of the row.
        const qobuz::UserLoginInfo again = qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB();
        QCOMPARE(again.password, password);
        QCOMPARE(again.token, QString("old-token"));
        QCOMPARE(again.user_id, QString("7"));
    }

    void deviceSession_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("emitted");
        QTest::addColumn<QString>("email");
        // The "data" value is a string that itself holds JSON, so it is parsed a second time.
        // Where that gives no user, or fails altogether, the signal still comes, with an empty
        // session.
        QTest::newRow("empty data") << QJsonObject{{"code", "G0000"}, {"data", "{}"}} << true << QString();
        QTest::newRow("data not JSON") << QJsonObject{{"code", "G0000"}, {"data", "not json"}} << true << QString();
        QTest::newRow("session") << QJsonObject{{"code", "G0000"},
                                                {"data", R"({"user":{"email":"d@x.org","id":6}})"}}
                                 << true << "d@x.org";
        // Any code but the successful one must not emit the signal.
        QTest::newRow("other code") << QJsonObject{{"code", "E1"}} << false << QString();
    }
    void deviceSession()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(bool, emitted);
        QFETCH(QString, email);
        fx.device().route("qobuz_get_session_info", FakeHttpServer::Reply::json(reply));
        QWidget owner;
        auto *proc = new qobuz::ProcLirkPlay_withQobuz(&owner);
        QSignalSpy got(proc, &qobuz::ProcLirkPlay_withQobuz::signal_completeReq_get_session_info);
        proc->request_get_session_info();
        QVERIFY(fx.device().waitFor("qobuz_get_session_info"));
        if (!emitted) {
            // Nothing can be awaited where no signal is expected, so a fixed pause gives a wrong
            // one time to come.
            QTest::qWait(200);
            QCOMPARE(got.count(), 0);
            return;
        }
        QTRY_COMPARE(got.count(), 1);
        const auto session = got.first().first().value<qobuz::LirkSessionInfo_forQobuz>();
        QCOMPARE(session.email, email);
        // The device sends the id as the number 6; the session holds it as text.
        QCOMPARE(session.user_id, email.isEmpty() ? QString() : QString("6"));
        QCOMPARE(session.user_auth_token, QString());
    }

    void deviceAsleep()
    {
        setQobuzSleep(fx.device(), true);
        // Set by hand as if a login were running: the refusal has to clear it, or the client would
        // go on believing that one is in progress.
        global.user_forQobuz.flagLoginInProgress = true;
        QWidget owner;
        auto *proc = new qobuz::ProcLirkPlay_withQobuz(&owner);
        QSignalSpy cannot(proc, &AbstractProcLirkPlay::signal_cannotLirkPlay);
        QSignalSpy got(proc, &qobuz::ProcLirkPlay_withQobuz::signal_completeReq_get_session_info);
        proc->request_get_session_info();
        QTRY_COMPARE(cannot.count(), 1);
        QCOMPARE(cannot.first().first().toString(), QString("Please turn on the power."));
        QVERIFY(!global.user_forQobuz.flagLoginInProgress);
        // A sleeping device leads to the one message only; no session, not even an empty one, is
        // reported.
        QCOMPARE(got.count(), 0);
    }

    // A login (which hands the session to the device) and a logout, with
    // every debug category on: no token, digest or password in any line.
    void debugLinesHoldNoSecrets()
    {
        fx.qobuz().setAccount("log@x.org", "pass-secret", 8, "token-secret");
        QLoggingCategory::setFilterRules("*.debug=true");
        g_qobuzClientLog.clear();
        // Installed after the old lines are cleared, so the list holds just this login and logout.
        const QtMessageHandler previous = qInstallMessageHandler(collectQobuzClientLog);
        {
            qobuz::ProcCommon client(nullptr);
            QSignalSpy ok(&client, &qobuz::ProcCommon::successLogin);
            qobuz::UserLoginInfo info;
            info.email = "log@x.org";
            info.password = "pass-secret";
            // Saving the login makes the client handle the password for the store too, so those
            // lines are covered as well.
            info.flagSavedLoginInfo = true;
            client.request_login(info);
            // The results are kept and checked only after the old handler and the filter rules are
            // back. A QVERIFY failing here would return at once and leave the collector in place
            // for later tests.
            const bool loggedIn = ok.wait();
            const bool handedOver = fx.device().waitFor("qobuz_set_session_info");
            QSignalSpy out(&client, &qobuz::ProcCommon::successLogout);
            client.request_logout();
            const bool loggedOut = out.wait();
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
            QVERIFY(loggedIn && handedOver && loggedOut);
        }
        // The digest is what the login sends in place of the password, so it is treated as a
        // secret of its own.
        const QString digest = QCryptographicHash::hash("pass-secret", QCryptographicHash::Md5).toHex();
        const QString log = g_qobuzClientLog.join('\n');
        // Makes sure that lines were collected at all; an empty log would pass the search for
        // secrets without proving anything.
        QVERIFY2(log.contains("/user/login"), qPrintable(log));
        for (const QString &secret : {QString("token-secret"), QString("pass-secret"), digest})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
        // The device did receive the real token, so its absence from the log is not due to a
        // handover without one.
        QCOMPARE(fx.device().last("qobuz_set_session_info").json().value("QOBUZ_LoginUserItem").toObject()
                     .value("user_auth_token").toString(),
                 QString("token-secret"));
    }
};

LIRK_TEST(TestQobuzClient)

#include "tst_qobuzclient.moc"
