// The web engine keeps its sandbox, which cannot run as uid 0. The TIDAL
// login, in a program started as the application starts, under each uid:
// uid 0 with the sandbox on shows the notice in the page's place and stays
// up; a user mapped to root with the sandbox turned off, as in the trial,
// and a normal uid with the sandbox on, load the page.
#include "fakehttpserver.h"
#include "testregistry.h"
#include "webenginesandbox.h"

#include "login/webpagenotice.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const uid_t NOBODY = 65534;

// How the probe starts: as the test's own uid 0; as nobody mapped to root
// in a user namespace of its own (the test's uid where that is already
// one); as nobody.
enum class Runner { Direct, MappedToRoot, Nobody };
const char SANDBOX_OFF[] = "QTWEBENGINE_DISABLE_SANDBOX";

// Root of the first user namespace, where any other uid can be taken;
// false for a user mapped to root (scripts/test as a normal user).
bool isRealRoot()
{
    if (::geteuid() != 0)
        return false;
    QFile map("/proc/self/uid_map");
    if (!map.open(QIODevice::ReadOnly))
        return false;
    return map.readAll().simplified() == "0 0 4294967295";
}

QStringList asNobody()
{
    return {"setpriv", QString("--reuid=%1").arg(NOBODY), QString("--regid=%1").arg(NOBODY), "--clear-groups"};
}

} // namespace

Q_DECLARE_METATYPE(Runner)

class TestWebEngineSandbox : public QObject {
    Q_OBJECT
private:
    // A home the probe's user owns, and the environment that points at it.
    bool prepareHome(QTemporaryDir &p_home, QProcessEnvironment &p_env, bool p_flagOtherUser)
    {
        if (!p_home.isValid())
            return false;
        const QString root = p_home.path();
        for (const char *sub : {"config", "data", "cache", "run"})
            if (!QDir(root).mkpath(sub))
                return false;
        if (p_flagOtherUser) {
            for (const QString &path : {root, root + "/config", root + "/data", root + "/cache", root + "/run"})
                if (::chown(QFile::encodeName(path).constData(), NOBODY, NOBODY) != 0)
                    return false;
            // The session bus of the test belongs to root.
            p_env.remove("DBUS_SESSION_BUS_ADDRESS");
        }
        QFile::setPermissions(root + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        p_env.insert("HOME", root);
        p_env.insert("XDG_CONFIG_HOME", root + "/config");
        p_env.insert("XDG_DATA_HOME", root + "/data");
        p_env.insert("XDG_CACHE_HOME", root + "/cache");
        p_env.insert("XDG_RUNTIME_DIR", root + "/run");
        return true;
    }

private slots:
    void initTestCase()
    {
        // The engine's test flags, which the probe inherits.
        WebEngineSandbox::prepare();
    }

    void theLoginUnderEachUid_data()
    {
        QTest::addColumn<Runner>("runner");
        QTest::addColumn<bool>("sandboxOff");
        QTest::addColumn<bool>("loads");
        QTest::newRow("uid 0, sandbox on: the notice") << Runner::Direct << false << false;
        QTest::newRow("a user mapped to root, sandbox off: the page") << Runner::MappedToRoot << true << true;
        QTest::newRow("a normal uid, sandbox on: the page") << Runner::Nobody << false << true;
    }
    void theLoginUnderEachUid()
    {
        QFETCH(Runner, runner);
        QFETCH(bool, sandboxOff);
        QFETCH(bool, loads);
        if (::geteuid() != 0)
            QSKIP("needs uid 0, as scripts/test gives it");
        const bool realRoot = isRealRoot();
        if (runner == Runner::Nobody && !realRoot)
            QSKIP("a user mapped to root has no other uid to take here: run scripts/test as root");

        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/authorize", FakeHttpServer::Reply::bytes(
                                       "<html><head><title>Probe page</title></head><body>in</body></html>",
                                       "text/html; charset=utf-8"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test runner turns the sandbox off for every test.
        env.remove(SANDBOX_OFF);
        if (sandboxOff)
            env.insert(SANDBOX_OFF, "1");
        QTemporaryDir home;
        const bool otherUser = runner != Runner::Direct && realRoot;
        QVERIFY(prepareHome(home, env, otherUser));

        QStringList command;
        if (otherUser)
            command << asNobody();
        if (runner == Runner::MappedToRoot && realRoot)
            command << "unshare" << "--user" << "--map-root-user";
        command << LIRK_WEBENGINE_PROBE_EXE << server.baseUrl();

        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(command.takeFirst(), command);
        probe.closeWriteChannel();
        QVERIFY(probe.waitForStarted(5000));
        // The test's own event loop serves the page meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(probe.state() == QProcess::NotRunning, 90000);

        const QByteArray out = probe.readAllStandardOutput();
        const QByteArray err = probe.readAllStandardError();
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
                 (out + err.right(3000)).constData());
        if (loads) {
            QVERIFY2(out.contains("loaded ok Probe page"), (out + err.right(3000)).constData());
            QVERIFY(!server.requests().isEmpty());
        } else {
            QVERIFY2(out.contains("notice " + WebPageNotice::text().toUtf8()), (out + err.right(3000)).constData());
            QVERIFY(server.requests().isEmpty());
        }
        // Nothing turns the sandbox off behind the user's back, nor calls
        // a mapped user root.
        QVERIFY2(!err.contains("Sandboxing disabled") || sandboxOff, err.right(3000).constData());
        QVERIFY2(!err.contains("running as root"), err.right(3000).constData());
    }
};

LIRK_TEST(TestWebEngineSandbox)

#include "tst_webenginesandbox.moc"
