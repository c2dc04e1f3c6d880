// The web engine keeps its sandbox, which cannot run as uid 0. The TIDAL
// login, in a program started as the application starts, under each uid:
// uid 0 with the sandbox on shows the notice in the page's place and stays
// up; a user mapped to root with the sandbox turned off, as in the trial,
// and a normal uid with the sandbox on, load the page. As uid 0 the switch
// that turns the sandbox off counts only where the engine reads it: in its
// flags variable where that is set, else among the program's arguments.
#include "fakehttpserver.h"
#include "testregistry.h"
#include "webenginesandbox.h"

#include "core/webenginestart.h"
#include "login/webpagenotice.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

const uid_t NOBODY = 65534;

// How the probe starts: as the test's own uid 0; as nobody mapped to root
// in a user namespace of its own (the test's uid where that is already
// one); as nobody.
enum class Runner { Direct, MappedToRoot, Nobody };
const char SANDBOX_OFF[] = "QTWEBENGINE_DISABLE_SANDBOX";
const char ENGINE_FLAGS[] = "QTWEBENGINE_CHROMIUM_FLAGS";
const QString NO_SANDBOX = "--no-sandbox";
// The engine's flags of WebEngineSandbox::prepare(), as arguments.
const QStringList TEST_FLAGS = {"--disable-gpu", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"};

// A flags variable of the row: unset where it holds no value.
QVariant unset()
{
    return QVariant();
}

QVariant flagsVariable(const QStringList &p_flags)
{
    QStringList quoted;
    for (const QString &flag : p_flags)
        quoted << (flag.contains(' ') ? '"' + flag + '"' : flag);
    return quoted.join(' ').toLocal8Bit();
}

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
        QTest::addColumn<QVariant>("engineFlags");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("loads");
        const QVariant testFlags = flagsVariable(TEST_FLAGS);
        QTest::newRow("uid 0, sandbox on: the notice") << Runner::Direct << false << testFlags << QStringList() << false;
        QTest::newRow("a user mapped to root, sandbox off: the page")
            << Runner::MappedToRoot << true << testFlags << QStringList() << true;
        QTest::newRow("a normal uid, sandbox on: the page")
            << Runner::Nobody << false << testFlags << QStringList() << true;

        QTest::newRow("uid 0, the switch in the flags: the page")
            << Runner::Direct << false << flagsVariable(TEST_FLAGS + QStringList{NO_SANDBOX}) << QStringList() << true;
        QTest::newRow("uid 0, the switch as an argument beside other flags: the notice")
            << Runner::Direct << false << testFlags << QStringList{NO_SANDBOX} << false;
        QTest::newRow("uid 0, the switch as an argument beside empty flags: the notice")
            << Runner::Direct << false << QVariant(QByteArray("")) << QStringList{NO_SANDBOX} << false;
        QTest::newRow("uid 0, the switch as an argument, no flags: the page")
            << Runner::Direct << false << unset() << (TEST_FLAGS + QStringList{NO_SANDBOX}) << true;
        QTest::newRow("uid 0, no switch, no flags: the notice")
            << Runner::Direct << false << unset() << TEST_FLAGS << false;
    }
    void theLoginUnderEachUid()
    {
        QFETCH(Runner, runner);
        QFETCH(bool, sandboxOff);
        QFETCH(QVariant, engineFlags);
        QFETCH(QStringList, arguments);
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
        env.remove(ENGINE_FLAGS);
        if (engineFlags.isValid())
            env.insert(ENGINE_FLAGS, QString::fromLocal8Bit(engineFlags.toByteArray()));
        QTemporaryDir home;
        const bool otherUser = runner != Runner::Direct && realRoot;
        QVERIFY(prepareHome(home, env, otherUser));

        QStringList command;
        if (otherUser)
            command << asNobody();
        if (runner == Runner::MappedToRoot && realRoot)
            command << "unshare" << "--user" << "--map-root-user";
        command << LIRK_WEBENGINE_PROBE_EXE << server.baseUrl() << arguments;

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
        const bool switchCounts = engineFlags.isValid() ? engineFlags.toByteArray().contains(NO_SANDBOX.toLatin1())
                                                        : arguments.contains(NO_SANDBOX);
        QVERIFY2(!err.contains("Sandboxing disabled") || sandboxOff || switchCounts, err.right(3000).constData());
        QVERIFY2(!err.contains("running as root"), err.right(3000).constData());
    }
};

// The check in this process, as uid 0 with the sandbox on, for each value
// of the engine's flags variable; this program's own arguments hold no
// switch.
class TestWebEngineFlags : public QObject {
    Q_OBJECT
private slots:
    void theSwitchCountsOnlyAmongTheFlagsTheEngineReads_data()
    {
        QTest::addColumn<QVariant>("engineFlags");
        QTest::addColumn<bool>("canRun");
        QTest::newRow("the switch alone") << QVariant(QByteArray("--no-sandbox")) << true;
        QTest::newRow("the switch quoted") << QVariant(QByteArray("\"--no-sandbox\"")) << true;
        QTest::newRow("the switch among others") << flagsVariable(TEST_FLAGS + QStringList{NO_SANDBOX}) << true;
        QTest::newRow("other flags") << QVariant(QByteArray("--disable-gpu")) << false;
        QTest::newRow("empty") << QVariant(QByteArray("")) << false;
        QTest::newRow("the switch within a quoted value")
            << QVariant(QByteArray("--disable-gpu \"--user-agent=x --no-sandbox\"")) << false;
        QTest::newRow("unset") << unset() << false;
    }
    void theSwitchCountsOnlyAmongTheFlagsTheEngineReads()
    {
        QFETCH(QVariant, engineFlags);
        QFETCH(bool, canRun);
        if (::geteuid() != 0)
            QSKIP("needs uid 0, as scripts/test gives it");
        QVERIFY(!QCoreApplication::arguments().contains(NO_SANDBOX));
        WebEngineSandbox::SandboxOn sandbox;
        std::unique_ptr<WebEngineSandbox::ScopedVariable> flags(
            engineFlags.isValid() ? new WebEngineSandbox::ScopedVariable(ENGINE_FLAGS, engineFlags.toByteArray())
                                  : new WebEngineSandbox::ScopedVariable(ENGINE_FLAGS));
        QCOMPARE(WebEngineStart::canRunPages(), canRun);
    }
};

LIRK_TEST(TestWebEngineSandbox)
LIRK_TEST(TestWebEngineFlags)

#include "tst_webenginesandbox.moc"
