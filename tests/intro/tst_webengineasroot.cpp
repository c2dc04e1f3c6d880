// As uid 0 (root, or a user mapped to root, as the test and trial
// namespaces run everything), the web engine started the way the
// application starts it shows a page and stays up without
// QTWEBENGINE_DISABLE_SANDBOX: it turns its sandbox off itself, and says so.
#include "fakehttpserver.h"
#include "testregistry.h"
#include "webenginesandbox.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>

class TestWebEngineAsRoot : public QObject {
    Q_OBJECT
private slots:
    void showsAPageWithoutTheVariable()
    {
        if (::geteuid() != 0)
            QSKIP("needs uid 0, as scripts/test gives it");
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/login", FakeHttpServer::Reply::bytes(
                                   "<html><head><title>Probe page</title></head><body>in</body></html>",
                                   "text/html; charset=utf-8"));

        // The engine's test flags, then the variable taken away from the
        // child (the test runner sets it for every test).
        WebEngineSandbox::prepare();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QTWEBENGINE_DISABLE_SANDBOX");
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(LIRK_WEBENGINE_PROBE_EXE, {server.baseUrl() + "/login"});
        probe.closeWriteChannel();
        QVERIFY(probe.waitForStarted(5000));
        // The test's own event loop serves the page meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(probe.state() == QProcess::NotRunning, 60000);

        const QByteArray out = probe.readAllStandardOutput();
        const QByteArray err = probe.readAllStandardError();
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
                 (out + err.right(2000)).constData());
        QVERIFY2(out.contains("loaded ok Probe page"), out.constData());
        QCOMPARE(err.count("the web engine's sandbox is turned off"), 1);
        QVERIFY(!server.requests().isEmpty());
    }
};

LIRK_TEST(TestWebEngineAsRoot)

#include "tst_webengineasroot.moc"
