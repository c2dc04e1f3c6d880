// The Bugs account: the token exchange and the stored token row (tokens in
// the credential store), the member information, logout, and the web login
// dialog end to end against the fake login host.
#include "fakebugs.h"
#include "testregistry.h"
#include "testscreen.h"
#include "toastprobe.h"
#include "webengineloginwatch.h"
#include "webenginesandbox.h"

#include "bugs/bugswebview.h"
#include "bugs/dialoglogin_forbugs.h"
#include "bugs/procbugsapi.h"
#include "core/global.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

#include <unistd.h>

using bugs::DialogLogin_forBugs;
using bugs::ProcBugsAPI;

namespace {

QVariantList userBugsRows()
{
    QVariantList rows;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) { return p_db.exec("SELECT * FROM User_Bugs", rows); });
    return rows;
}

const QJsonObject FIVE_KEYS{{"access_token", "acc'1"}, {"refresh_token", "ref-1"}, {"expires_in", 3600},
                            {"token_type", "bearer"}, {"scope", "all"}};

} // namespace

class TestBugsAccount : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        WebEngineSandbox::prepare();
    }
    void init()
    {
        QDir().mkpath(SqliteHelper::configFolder());
        fake = std::make_unique<FakeBugs>();
        QVERIFY(fake->start());
        global.user_forBugs.clearLoginInfo();
        global.user_forBugs.setAuthCode("the-code");
        ProcBugsAPI(nullptr).logout_deleteToken();
    }
    void cleanup() { fake.reset(); }

    void tokenExchangeStoresTheTokens()
    {
        fake->server().route(FakeBugs::tokenPath(), FakeBugs::Reply::json(FIVE_KEYS));
        ProcBugsAPI api(nullptr);
        QSignalSpy done(&api, &ProcBugsAPI::signal_completeReq_getToken);
        api.request_getToken();
        QVERIFY(done.wait(15000));
        QCOMPARE(done.first().at(0).toBool(), true);
        QCOMPARE(done.first().at(1).toString(), QString());
        const FakeHttpServer::Request req = fake->server().last(FakeBugs::tokenPath());
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.rawQuery, QString());
        QCOMPARE(req.form().queryItemValue("grant_type"), QString("authorization_code"));
        QCOMPARE(req.form().queryItemValue("client_secret", QUrl::FullyDecoded), global.bugs_clientSecret);
        QCOMPARE(req.form().queryItemValue("code"), QString("the-code"));
        QVERIFY(!req.body.contains("device_id"));

        const bugs::TokenInfo token = api.loadToken_fromDB();
        QCOMPARE(token.access_token, QString("acc'1"));
        QCOMPARE(token.refresh_token, QString("ref-1"));
        QCOMPARE(token.expires_in, 3600);
        QCOMPARE(token.token_type, QString("bearer"));
        QCOMPARE(token.scope, QString("all"));
        // Not in the clear in the file.
        const QVariantList rows = userBugsRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(SecretStore::isMarker(rows.first().toMap().value("access_token").toString()));
        QVERIFY(SecretStore::isMarker(rows.first().toMap().value("refresh_token").toString()));
    }

    void failedExchangeKeepsTheRow_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::newRow("500") << FakeHttpServer::Reply::withStatus(500);
        QTest::newRow("no tokens") << FakeBugs::Reply::json(QJsonObject());
        QTest::newRow("not JSON") << FakeHttpServer::Reply::bytes("nope", "text/plain");
    }
    void failedExchangeKeepsTheRow()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        ProcBugsAPI api(nullptr);
        api.saveToken_toDB({"earlier", "earlier-ref", 10, "bearer", "all"});
        fake->server().route(FakeBugs::tokenPath(), reply);
        QSignalSpy done(&api, &ProcBugsAPI::signal_completeReq_getToken);
        api.request_getToken();
        QVERIFY(done.wait(15000));
        QCOMPARE(done.first().at(0).toBool(), false);
        QCOMPARE(done.first().at(1).toString(), QString("Bugs Service is unavailable."));
        QCOMPARE(api.loadToken_fromDB().access_token, QString("earlier"));
    }

    void tableAndRows()
    {
        ProcBugsAPI api(nullptr);
        api.exec_sqlList({"DROP TABLE IF EXISTS User_Bugs"});
        const bugs::TokenInfo empty = api.loadToken_fromDB();
        QVERIFY(empty.access_token.isEmpty());
        QCOMPARE(empty.expires_in, 0);
        QVERIFY(userBugsRows().isEmpty()); // the table is there again
        // A row written in the clear, before the store: read as it is and moved.
        api.exec_sqlList({"INSERT INTO User_Bugs VALUES ('plain-1', 'r1', 5, 's', 't')",
                          "INSERT INTO User_Bugs VALUES ('plain-2', 'r2', 6, 's', 't')"});
        QCOMPARE(api.loadToken_fromDB().access_token, QString("plain-1"));
        QVERIFY(SecretStore::isMarker(userBugsRows().first().toMap().value("access_token").toString()));
        api.saveToken_toDB({"a", "b", 1, "t", "s"});
        api.saveToken_toDB({"second", "b2", 2, "t", "s"});
        QCOMPARE(userBugsRows().size(), 1);
        QCOMPARE(api.loadToken_fromDB().access_token, QString("second"));

        global.user_forBugs.setLoginInfo("second", "b2");
        api.logout_deleteToken();
        QVERIFY(userBugsRows().isEmpty());
        QVERIFY(!global.user_forBugs.isLogined());
        QVERIFY(global.user_forBugs.accessToken.isEmpty());
        QCOMPARE(global.user_forBugs.authCode, QString("the-code"));
        QVERIFY(api.loadToken_fromDB().access_token.isEmpty());
    }

    void memberInfo_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("nickname");
        QTest::newRow("member, no product")
            << QJsonObject{{"ret_code", 0}, {"result", QJsonObject{{"member", QJsonObject{{"nickname", "N"}}}}}}
            << "" << "N";
        QTest::newRow("refused") << QJsonObject{{"ret_code", 1}, {"ret_msg", "E"}} << "E" << "";
    }
    void memberInfo()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, error);
        QFETCH(QString, nickname);
        fake->route("member/info", FakeBugs::Reply::json(reply));
        ProcBugsAPI api(nullptr);
        QSignalSpy done(&api, &ProcBugsAPI::signal_completeReq_getMemberInfo);
        api.request_getMemberInfo();
        QVERIFY(done.wait());
        QCOMPARE(done.first().at(0).toString(), error);
        QCOMPARE(done.first().at(1).toJsonObject().value("nickname").toString(), nickname);
        QVERIFY(done.first().at(2).toJsonObject().isEmpty());
    }

    // The web view end to end: the login page sends the browser on to the
    // callback page, whose text decides.
    void webLogin_data()
    {
        QTest::addColumn<QByteArray>("pageText");
        QTest::addColumn<bool>("rightState");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toast");
        QTest::newRow("code") << QByteArray(R"({"code":"abc"})") << true << "abc" << "";
        QTest::newRow("error") << QByteArray(R"({"error":"x","error_description":"Bad"})") << true << "" << "Bad";
        QTest::newRow("no code") << QByteArray("{}") << true << ""
                                 << "The Bugs login did not complete. Please try again.";
        QTest::newRow("not JSON") << QByteArray("<h1>hi</h1>") << true << ""
                                  << "The Bugs login did not complete. Please try again.";
        QTest::newRow("other state") << QByteArray(R"({"code":"abc"})") << false << "" << "";
    }
    void webLogin()
    {
        QFETCH(QByteArray, pageText);
        QFETCH(bool, rightState);
        QFETCH(QString, code);
        QFETCH(QString, toast);
        global.user_forBugs.authCode.clear();
        fake->setLoginPage(rightState ? FakeBugs::LoginPage::ToCallback : FakeBugs::LoginPage::ToCallbackOtherState);
        fake->setCallbackBody(pageText);
        // A desktop screen, where the login keeps its whole size.
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080));
        QWidget window;
        window.resize(900, 900);
        window.show();
        auto *dialog = new DialogLogin_forBugs(&window);
        TestScreen::setPrimaryGeometry(QRect(0, 0, 800, 600));
        QCOMPARE(dialog->size(), QSize(700, 680));
        QSignalSpy success(dialog, &DialogLogin_forBugs::signal_successLogin);
        dialog->show();
        QVERIFY(fake->server().waitFor("/service/application/login", 1, 30000));
        const FakeHttpServer::Request login = fake->server().last("/oauth/2/member/login");
        QCOMPARE(login.query.queryItemValue("response_type"), QString("code"));
        QCOMPARE(login.query.queryItemValue("client_id"), global.bugs_clientId);
        QCOMPARE(login.query.queryItemValue("redirect_uri", QUrl::FullyDecoded), global.bugs_redirectUrl);
        QCOMPARE(login.query.queryItemValue("state"), dialog->state());
        if (!code.isEmpty()) {
            QVERIFY(success.wait(10000));
            QCOMPARE(success.count(), 1);
            QCOMPARE(global.user_forBugs.authCode, code);
            QVERIFY(!dialog->isVisible());
        } else if (!toast.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(ToastProbe::texts(dialog), QStringList{toast}, 10000);
            QVERIFY(dialog->isVisible());
            QCOMPARE(success.count(), 0);
            QVERIFY(global.user_forBugs.authCode.isEmpty());
        } else {
            QTest::qWait(1500);
            QCOMPARE(success.count(), 0);
            QVERIFY(global.user_forBugs.authCode.isEmpty());
            QVERIFY(dialog->isVisible());
        }
        delete dialog;
    }

    // The Bugs login page cannot take the view elsewhere either, as the
    // TIDAL one cannot.
    void loginStaysOnItsOwnPages_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("navigation") << "navigation";
        QTest::newRow("popup") << "popup";
    }
    void loginStaysOnItsOwnPages()
    {
        QFETCH(QString, how);
        FakeHttpServer other;
        const QUrl foreign = WebLoginChecks::foreignPage(other);
        QVERIFY(!foreign.isEmpty());
        fake->server().route("/oauth/2/member/login",
                             FakeHttpServer::Reply::bytes(WebLoginChecks::leavingPage(how, foreign), "text/html"));
        QWidget window;
        window.resize(900, 900);
        window.show();
        std::unique_ptr<DialogLogin_forBugs> dialog(new DialogLogin_forBugs(&window));
        WebLoginChecks::keepsItsOwnPage(dialog.get(), how, other);
    }

    // The web engine's start blocks for seconds on a busy machine: the
    // dialog is drawn before any of it is made, and its page loads inside.
    void drawnBeforeItsPageLoads()
    {
        fake->setLoginPage(FakeBugs::LoginPage::ToCallbackOtherState);
        QWidget window;
        window.resize(900, 900);
        window.show();
        std::unique_ptr<DialogLogin_forBugs> dialog(new DialogLogin_forBugs(&window));
        WebLoginChecks::drawnBeforeItsPage(dialog.get());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fake->server().count("/oauth/2/member/login"), 1);
    }

    // As uid 0 with the sandbox on the engine cannot run: the notice stands
    // in the page's place, nothing of the engine is made, the login page is
    // never asked for, and the dialog still closes.
    void aNoticeWhereWebPagesCannotRun()
    {
        if (::geteuid() != 0)
            QSKIP("needs uid 0, as scripts/test gives it");
        WebEngineSandbox::SandboxOn sandbox;
        QWidget window;
        window.resize(900, 900);
        window.show();
        std::unique_ptr<DialogLogin_forBugs> dialog(new DialogLogin_forBugs(&window));
        WebLoginChecks::aNoticeInThePagesPlace(dialog.get());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!dialog->webView());
        QCOMPARE(fake->server().count("/oauth/2/member/login"), 0);
    }

    void popupAndBackAndClose()
    {
        fake->setLoginPage(FakeBugs::LoginPage::OpensPopup);
        QWidget window;
        window.resize(900, 900);
        window.show();
        auto *dialog = new DialogLogin_forBugs(&window);
        WebEngineLoginWatch login(dialog);
        dialog->show();
        QTRY_VERIFY(dialog->webView());
        bugs::BugsWebView *view = dialog->webView();
        QWebEnginePage *loginPage = login.page();
        QVERIFY(fake->server().waitFor("/popup", 1, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(view->page() != loginPage, 10000);
        QWebEnginePage *popup = view->page();
        popup->runJavaScript("window.close()");
        QTRY_VERIFY_WITH_TIMEOUT(view->page() == loginPage, 10000);

        auto *close = dialog->findChild<QPushButton *>("btn_close");
        QVERIFY(close);
        close->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isVisible());
        QVERIFY(global.user_forBugs.authCode == QString("the-code"));
        delete dialog;
    }

private:
    std::unique_ptr<FakeBugs> fake;
};

LIRK_TEST(TestBugsAccount)
#include "tst_bugsaccount.moc"
