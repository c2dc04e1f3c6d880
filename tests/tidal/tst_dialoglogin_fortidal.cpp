// The TIDAL login dialog: the authorize address with PKCE and state, which
// pages may hand over a code, what the redirect page's text gives, and the
// whole login in the web view against a loopback login page.
#include "faketidal.h"
#include "testregistry.h"
#include "testscreen.h"
#include "toastprobe.h"
#include "webengineloginwatch.h"
#include "webenginesandbox.h"

#include "core/global.h"
#include "login/dialoglogin_fortidal.h"
#include "login/tidalwebview.h"
#include "login/webloginpages.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

#include <unistd.h>

using tidal::DialogLogin_forTidal;
using FT = FakeTidal;

namespace {

// The login is tested in three layers. Static functions build the authorize address and judge
// pages and result texts without any dialog. Full logins run in a real web view: the dialog opens
// the authorize page, is sent on to the redirect page, and takes from its text a code or an error.
// The rest is about the window itself: size, first drawing, Escape and the close button.
// Addresses, verifier and received code live in the shared global object, so init() resets the
// values the tests depend on, and the engine's environment is set once before any view exists.
const QString REDIRECT = "http://127.0.0.1:8080/service/application/login?app=x";

} // namespace

// The helpers stand outside the private slots section, since QtTest would take a slot without
// arguments there for a test.
class TestTidalDialogLogin : public QObject {
    Q_OBJECT

    // The fake's login page is p_html.
    static bool startWithLoginPage(FakeTidal &p_fake, const QByteArray &p_html)
    {
        // The result goes back to the caller, who checks it with QVERIFY. That macro ends just the
        // function it stands in, with a plain return, and so could not be used in this one.
        if (!p_fake.start())
            return false;
        p_fake.route(FT::Login, "/authorize", FakeHttpServer::Reply::bytes(p_html, "text/html"));
        return true;
    }
    // The login over p_window, which is shown; the login is not.
    static std::unique_ptr<DialogLogin_forTidal> dialogOver(QWidget &p_window)
    {
        // The window becomes the dialog's parent, so it must be declared before the returned
        // pointer. The pointer is then destroyed first; the other way round, the parent would
        // already have deleted the dialog when the pointer tries to.
        p_window.resize(900, 900);
        p_window.show();
        return std::unique_ptr<DialogLogin_forTidal>(new DialogLogin_forTidal(&p_window));
    }

private slots:
    void initTestCase()
    {
        // The engine reads its flags when it starts, and it starts once in a process. Later than
        // this they would have no effect on the views of the tests.
        WebEngineSandbox::prepare();
    }

    void init()
    {
        // Fixed values for the tests that run without a server; a test with a fake starts it after
        // this.
        global.tidal_loginUrl = "http://127.0.0.1:8080/login";
        global.tidal_clientId = "clientid12345678";
        global.redirectUrl = REDIRECT;
        // A code left by one row, such as "XYZ", would otherwise break the next row that expects
        // none.
        global.tidal_codeValue.clear();
    }

    void authorizeUrl()
    {
        // Challenge and state are passed in fixed, which makes the whole address predictable
        // enough to compare as one text.
        const QUrl url = DialogLogin_forTidal::makeAuthorizeUrl("chal-lenge_", "st4te");
        QCOMPARE(url.toString(QUrl::RemoveQuery), QString("http://127.0.0.1:8080/login/authorize"));
        // The order of the parameters and their encoding are part of the check, including the key
        // with encoded spaces beside the plain restrictSignup. The redirect address is encoded as
        // a whole: its own "?" and "=" become %3F and %3D, so "app=x" stays inside redirect_uri
        // and does not become a parameter of its own.
        QCOMPARE(url.query(QUrl::FullyEncoded),
                 "client_id=clientid12345678&restrictSignup%20=%20true&lang=en&response_type=code&geo=KR"
                 "&campaignId=default&restrictSignup=true&code_challenge=chal-lenge_&code_challenge_method=S256"
                 "&redirect_uri="
                     + QString::fromLatin1(QUrl::toPercentEncoding(REDIRECT)) + "&state=st4te");
    }

    void pkce()
    {
        // SHA-256 of "abc", base64url ("-" and "_"), without "=".
        QCOMPARE(DialogLogin_forTidal::makeCodeChallenge("abc"),
                 QString("ungWv48Bz-pBQUDeXa4iI7ADYaOWF3qctBD_YfIAFa0"));
        const QString verifier = DialogLogin_forTidal::makeCodeVerifier();
        // 43 characters is the shortest verifier PKCE permits, and the pattern below lists the
        // characters it may contain.
        QCOMPARE(verifier.size(), 43);
        QVERIFY(QRegularExpression("^[A-Za-z0-9._~-]{43}$").match(verifier).hasMatch());
        // Verifier and state must differ from one login to the next; a constant would pass the
        // other checks but not these.
        QVERIFY(verifier != DialogLogin_forTidal::makeCodeVerifier());
        QVERIFY(DialogLogin_forTidal::makeState() != DialogLogin_forTidal::makeState());
    }

    // Each refused row differs from the right page in one part, so a failing row names the part
    // that is no longer compared.
    void redirectPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("accepted");
        // Accepted although the redirect address has "app=x" and this page has not: of the query,
        // the state is what counts.
        QTest::newRow("right") << "http://127.0.0.1:8080/service/application/login?code=1&state=S" << true;
        QTest::newRow("wrong state") << "http://127.0.0.1:8080/service/application/login?state=T" << false;
        QTest::newRow("no state") << "http://127.0.0.1:8080/service/application/login" << false;
        QTest::newRow("wrong port") << "http://127.0.0.1:8081/service/application/login?state=S" << false;
        QTest::newRow("wrong host") << "http://127.0.0.2:8080/service/application/login?state=S" << false;
        QTest::newRow("wrong scheme") << "https://127.0.0.1:8080/service/application/login?state=S" << false;
        // This path begins with the right one, so a comparison of the beginning alone would let it
        // through.
        QTest::newRow("wrong path") << "http://127.0.0.1:8080/service/application/login2?state=S" << false;
    }
    void redirectPage()
    {
        QFETCH(QString, page);
        QFETCH(bool, accepted);
        QCOMPARE(DialogLogin_forTidal::isRedirectPage(QUrl(page), QUrl(REDIRECT), "S"), accepted);
    }

    // The pages a login view may open: its hosts' http(s) pages and its
    // redirect address, nothing else.
    void allowedPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("login host") << "https://login.example.invalid/authorize?x=1" << true;
        // The host was listed with https, but its http pages and other paths are open too. The
        // redirect address is held more tightly: host, port and path must all fit.
        QTest::newRow("login host over http") << "http://login.example.invalid/other" << true;
        QTest::newRow("auth host") << "https://auth.example.invalid/v1/oauth2" << true;
        QTest::newRow("redirect") << "http://127.0.0.1:8080/service/application/login?state=S" << true;
        QTest::newRow("redirect host, other path") << "http://127.0.0.1:8080/phish" << false;
        QTest::newRow("redirect host, other port") << "http://127.0.0.1:8081/service/application/login" << false;
        // Begins with the name of the login host but belongs to another domain, so host names have
        // to be compared whole.
        QTest::newRow("other host") << "https://login.example.invalid.evil.invalid/authorize" << false;
        QTest::newRow("data address") << "data:text/html,<b>Please enter your password</b>" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("blank") << "about:blank" << false;
    }
    void allowedPages()
    {
        QFETCH(QString, page);
        QFETCH(bool, allowed);
        // The entry that is no address must neither open anything nor spoil the entries beside it.
        const WebLoginPages pages({"https://login.example.invalid", "https://auth.example.invalid/v1", "not a url"},
                                  REDIRECT);
        QCOMPARE(pages.allows(QUrl(page)), allowed);
        // A list made without any hosts refuses even the pages that the filled list allows.
        QVERIFY(!WebLoginPages().allows(QUrl(page)));
    }

    void pageText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("description");
        QTest::newRow("code") << R"({"code":"XYZ"})" << "XYZ" << "" << "";
        QTest::newRow("error") << R"({"error":"e","error_description":"Bad"})" << "" << "e" << "Bad";
        // Text that cannot be parsed leaves all three fields empty. It is not reported as an error
        // here; webLogin() shows what the user sees when there is no code.
        QTest::newRow("not JSON") << "<h1>hello</h1>" << "" << "" << "";
    }
    void pageText()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QString, error);
        QFETCH(QString, description);
        const DialogLogin_forTidal::LoginResult r = DialogLogin_forTidal::applyLoginResult(text);
        QCOMPARE(r.code, code);
        QCOMPARE(r.error, error);
        QCOMPARE(r.errorDescription, description);
    }

    // The web view end to end: the login page sends the browser on to the
    // redirect page, whose text decides.
    void webLogin_data()
    {
        // A row with both "code" and "toast" empty expects that nothing happens at all, which the
        // last branch of the test checks.
        QTest::addColumn<QByteArray>("pageText");
        QTest::addColumn<bool>("rightState");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toast");
        QTest::newRow("code") << QByteArray(R"({"code":"XYZ"})") << true << "XYZ" << "";
        QTest::newRow("error") << QByteArray(R"({"error":"e","error_description":"Bad"})") << true << "" << "Bad";
        // Valid JSON with neither a code nor an error gets the general message, since there is no
        // description to show.
        QTest::newRow("no code") << QByteArray("{}") << true << ""
                                 << "The TIDAL login did not complete. Please try again.";
        // The page holds a perfectly good code. It must stay unused because the state in the
        // address is not the dialog's own.
        QTest::newRow("wrong state") << QByteArray(R"({"code":"XYZ"})") << false << "" << "";
    }
    void webLogin()
    {
        QFETCH(QByteArray, pageText);
        QFETCH(bool, rightState);
        QFETCH(QString, code);
        QFETCH(QString, toast);
        FakeTidal fake;
        QVERIFY(fake.start());
        // A handler and not a fixed reply, because the dialog makes up its state itself and the
        // login page learns it from the request. It sends back that state, or "other", in a 302 to
        // the redirect address.
        fake.route(FT::Login, "/authorize", [&fake, rightState](const FakeHttpServer::Request &p_request) {
            const QString state = rightState ? p_request.query.queryItemValue("state") : QStringLiteral("other");
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes("", "text/html", 302);
            reply.headers.append({"Location", (global.redirectUrl + "?code=1&state=" + state).toUtf8()});
            return reply;
        });
        fake.route(FT::Redirect, "/service/application/login",
                   FakeHttpServer::Reply::bytes(pageText, "text/plain"));

        QWidget window;
        window.resize(900, 900);
        window.show();
        auto *dialog = new DialogLogin_forTidal(&window);
        // Attached before show(), which sets the page loading in motion.
        QSignalSpy success(dialog, &DialogLogin_forTidal::signal_successLogin);
        dialog->show();
        // The first view of the process also has to start the engine, hence the long limit of 30
        // seconds.
        QVERIFY(fake.waitFor(FT::Redirect, "/service/application/login", 1, 30000));
        const FakeHttpServer::Request authorize = fake.last(FT::Login, "/authorize");
        QVERIFY(authorize.rawQuery.contains("restrictSignup%20=%20true"));
        // The challenge that was sent must belong to the verifier kept in global, because PKCE
        // later asks for that verifier when the code is exchanged for a token.
        QCOMPARE(authorize.query.queryItemValue("code_challenge"),
                 DialogLogin_forTidal::makeCodeChallenge(global.tidal_codeVerifier));
        QCOMPARE(authorize.query.queryItemValue("state"), dialog->state());

        if (!code.isEmpty()) {
            QVERIFY(success.wait(10000));
            QCOMPARE(global.tidal_codeValue, code);
            QVERIFY(!dialog->isVisible());
        } else if (!toast.isEmpty()) {
            // The message comes after the page's text has been read, so it is waited for. The
            // dialog stays open and reports no success, which lets the user try again.
            QTRY_COMPARE_WITH_TIMEOUT(ToastProbe::texts(dialog), QStringList{toast}, 10000);
            QVERIFY(dialog->isVisible());
            QCOMPARE(success.count(), 0);
        } else {
            // That nothing happens cannot be waited for as an event. The dialog gets a second and
            // a half in which a wrongly accepted code would show.
            QTest::qWait(1500);
            QCOMPARE(success.count(), 0);
            QVERIFY(global.tidal_codeValue.isEmpty());
            QVERIFY(dialog->isVisible());
        }
        // Deleted while its parent still lives. When a check above ends the test early, the window
        // deletes it instead.
        delete dialog;
    }

    // The login page cannot take the view elsewhere: a navigation or a
    // popup to another host is refused, the login page stays, and its alert
    // is plain text.
    void staysOnItsOwnPages_data()
    {
        // The same word goes to the maker of the page and to the check, so the two must agree on
        // its spelling.
        QTest::addColumn<QString>("how");
        QTest::newRow("navigation") << "navigation";
        QTest::newRow("popup") << "popup";
        QTest::newRow("alert with markup") << "alert";
    }
    void staysOnItsOwnPages()
    {
        QFETCH(QString, how);
        FakeHttpServer other;
        const QUrl foreign = WebLoginChecks::foreignPage(other);
        // Without a foreign address the page would have nowhere to go, and staying put would prove
        // nothing.
        QVERIFY(!foreign.isEmpty());
        FakeTidal fake;
        QVERIFY(startWithLoginPage(fake, WebLoginChecks::leavingPage(how, foreign)));
        QWidget window;
        std::unique_ptr<DialogLogin_forTidal> dialog = dialogOver(window);
        WebLoginChecks::keepsItsOwnPage(dialog.get(), how, other);
    }

    // The login keeps its full size where the screen has room, and fits a
    // lower screen's free area.
    void sizeFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("freeArea");
        QTest::addColumn<QSize>("expected");
        // The free area is the screen without its reserved edges. With 1040 free the full 700 x
        // 800 fits; with 728 the height drops to 728 while the width stays 700.
        QTest::newRow("desktop") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1040) << QSize(700, 800);
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 728) << QSize(700, 728);
    }
    void sizeFitsTheScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, freeArea);
        QFETCH(QSize, expected);
        // Set before the dialog is made, because its size is compared straight after construction,
        // without showing it.
        TestScreen::setPrimaryGeometry(screen, freeArea);
        QWidget window;
        DialogLogin_forTidal dialog(&window);
        QCOMPARE(dialog.size(), expected);
        // The screen is shared by the whole process, so the tests after this one get 800 x 600
        // again.
        TestScreen::setPrimaryGeometry(QRect(0, 0, 800, 600));
    }

    // The web engine's start blocks for seconds on a busy machine: the
    // dialog is drawn before any of it is made, and its page loads inside.
    void drawnBeforeItsPageLoads()
    {
        FakeTidal fake;
        QVERIFY(startWithLoginPage(fake, "<html><head><title>Sign in</title></head></html>"));
        QWidget window;
        std::unique_ptr<DialogLogin_forTidal> dialog = dialogOver(window);
        WebLoginChecks::drawnBeforeItsPage(dialog.get());
        // A failed check inside the helper returns from the helper alone. The test has to ask for
        // itself before it uses a view that may not exist.
        if (QTest::currentTestFailed())
            return;
        // The title comes from the served page, so an error page in its place would not pass.
        QCOMPARE(dialog->webView()->title(), QString("Sign in"));
    }

    // As uid 0 with the sandbox on the engine cannot run: the notice stands
    // in the page's place, nothing of the engine is made, the login page is
    // never asked for, and the dialog still closes.
    void aNoticeWhereWebPagesCannotRun()
    {
        if (::geteuid() != 0)
            QSKIP("needs uid 0, as scripts/test gives it");
        // Declared before the dialog and therefore destroyed after it: the variable stays unset
        // for as long as the dialog lives, and then gets its earlier value back, also when the
        // test returns early.
        WebEngineSandbox::SandboxOn sandbox;
        FakeTidal fake;
        QVERIFY(fake.start());
        QWidget window;
        std::unique_ptr<DialogLogin_forTidal> dialog = dialogOver(window);
        WebLoginChecks::aNoticeInThePagesPlace(dialog.get());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!dialog->webView());
        QCOMPARE(fake.requests(FT::Login, "/authorize").size(), 0);
    }

    // Escape closes the login as it closes the other logins, wherever the
    // focus is: the page's own widget takes every key it is given.
    void escapeRejects_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("in the page") << "page";
        QTest::newRow("on the back button") << "btn_back";
        QTest::newRow("on the dialog") << "dialog";
    }
    void escapeRejects()
    {
        QFETCH(QString, focus);
        FakeTidal fake;
        // The field takes the focus by itself, so the page has something that really accepts keys.
        QVERIFY(startWithLoginPage(fake, "<html><body><input id='email' autofocus></body></html>"));
        QWidget window;
        std::unique_ptr<DialogLogin_forTidal> dialog = dialogOver(window);
        // Made before show(), so that a page that loads quickly is not missed.
        WebEngineLoginWatch login(dialog.get());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QVERIFY(login.waitLoaded());
        QWidget *target = dialog.get();
        if (focus == "page") {
            dialog->webView()->setFocus(Qt::OtherFocusReason);
            // The view passes its focus to an inner widget, its focus proxy, which may appear a
            // little later. QApplication::focusWidget() names that proxy and not the view, so it
            // becomes the target.
            QTRY_VERIFY(dialog->webView()->focusProxy());
            target = dialog->webView()->focusProxy();
        } else if (focus == "btn_back") {
            target = dialog->findChild<QPushButton *>("btn_back");
        }
        target->setFocus(Qt::OtherFocusReason);
        // The key goes to whatever has the focus at that moment, so the change of focus has to be
        // complete first.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // As the window gets a key from the keyboard, to the focus widget.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        // From inside the page the key may take a turn through the event loop before the dialog
        // sees it, hence the wait.
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void closeRejects()
    {
        QWidget window;
        auto *dialog = new DialogLogin_forTidal(&window);
        auto *close = dialog->findChild<QPushButton *>("btn_close");
        // Looked up by object name, so renaming the button in the dialog ends the test here,
        // before the null pointer is used.
        QVERIFY(close);
        dialog->show();
        // Clicked right after show(), with no turn of the event loop between, so closing must work
        // while the page is not there yet.
        close->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // A QDialog that was not finished also has the result Rejected, so this check is needed to
        // show that it closed.
        QVERIFY(!dialog->isVisible());
        delete dialog;
    }
};

LIRK_TEST(TestTidalDialogLogin)

#include "tst_dialoglogin_fortidal.moc"
