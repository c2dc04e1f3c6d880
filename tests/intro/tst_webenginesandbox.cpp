// The web engine keeps its sandbox, which cannot run as uid 0. The TIDAL
// login, in a program started as the application starts, under each uid
// and each way of asking for the sandbox off: as uid 0 the page loads only
// where QTWEBENGINE_DISABLE_SANDBOX is set, with any value; every other
// way (the engine's flags variable, the command line) shows the notice in
// the page's place. No start ever ends the program.
#include "fakehttpserver.h"
#include "testregistry.h"
#include "webenginesandbox.h"

#include "login/webpagenotice.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const uid_t NOBODY = 65534;

// How the probe starts: as the test's own uid 0; as nobody mapped to root
// in a user namespace of its own (the test's uid where that is already
// one); as nobody.
enum class Runner { Direct, MappedToRoot, Nobody };
const char SANDBOX_OFF[] = "QTWEBENGINE_DISABLE_SANDBOX";
const char ENGINE_FLAGS[] = "QTWEBENGINE_CHROMIUM_FLAGS";
// The engine's flags of WebEngineSandbox::prepare(), which keep a page
// that loads off the GPU and off any name but loopback.
const QByteArray TEST_FLAGS = "--disable-gpu \"--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"";
const QByteArray ENDS_AS_ROOT = "Running as root without --no-sandbox is not supported";

struct SandboxRow {
    const char *name;
    Runner runner;
    QVariant sandboxOff; // the variable's value; unset where invalid
    QVariant engineFlags;
    QStringList arguments;
    bool loads;
};

QVariant unset()
{
    return QVariant();
}

QVariant bytes(const QByteArray &p_value)
{
    return QVariant(p_value);
}

std::vector<SandboxRow> sandboxRows()
{
    const QVariant flags = bytes(TEST_FLAGS);
    const QStringList none;
    return {
        {"uid 0, nothing asks: the notice", Runner::Direct, unset(), flags, none, false},
        {"uid 0, the variable 1: the page", Runner::Direct, bytes("1"), flags, none, true},
        {"uid 0, the variable 0: the page", Runner::Direct, bytes("0"), flags, none, true},
        {"uid 0, the variable empty: the page", Runner::Direct, bytes(""), flags, none, true},
        {"uid 0, flags: the switch alone: the notice", Runner::Direct, unset(), bytes("--no-sandbox"), none, false},
        {"uid 0, flags: after a tab: the notice", Runner::Direct, unset(), bytes("--disable-gpu\t--no-sandbox"), none,
         false},
        {"uid 0, flags: after a line feed: the notice", Runner::Direct, unset(), bytes("--disable-gpu\n--no-sandbox"),
         none, false},
        {"uid 0, flags: after a no-break space: the notice", Runner::Direct, unset(),
         bytes("--disable-gpu\xc2\xa0--no-sandbox"), none, false},
        {"uid 0, flags: after three quotes: the notice", Runner::Direct, unset(),
         bytes("\"\"\"--disable-gpu --no-sandbox"), none, false},
        {"uid 0, flags: after --: the notice", Runner::Direct, unset(), bytes("-- --no-sandbox"), none, false},
        {"uid 0, flags and the switch among them: the notice", Runner::Direct, unset(),
         bytes(TEST_FLAGS + " --no-sandbox"), none, false},
        {"uid 0, arguments: the switch: the notice", Runner::Direct, unset(), unset(), {"--no-sandbox"}, false},
        {"uid 0, arguments: after --: the notice", Runner::Direct, unset(), unset(), {"--", "--no-sandbox"}, false},
        {"a user mapped to root, the variable 1: the page", Runner::MappedToRoot, bytes("1"), flags, none, true},
        {"a normal uid, nothing asks: the page", Runner::Nobody, unset(), flags, none, true},
    };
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

void setOrUnset(QProcessEnvironment &p_env, const char *p_name, const QVariant &p_value)
{
    p_env.remove(p_name);
    if (p_value.isValid())
        p_env.insert(p_name, QString::fromUtf8(p_value.toByteArray()));
}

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

} // namespace

Q_DECLARE_METATYPE(Runner)

class TestWebEngineSandbox : public QObject {
    Q_OBJECT
private:
    // One row's probe, with the server of its page and its home.
    struct ProbeRun {
        FakeHttpServer server;
        QTemporaryDir home;
        QProcess probe;
        QString failure; // why it could not start
    };

    // Every row's probe runs at once, begun before the first row: each takes
    // seconds of the engine's start.
    std::vector<std::unique_ptr<ProbeRun>> runs;

    void begin(const SandboxRow &p_row, bool p_flagRealRoot, ProbeRun *p_run)
    {
        if (!p_run->server.listen()) {
            p_run->failure = "no server";
            return;
        }
        p_run->server.route("/authorize", FakeHttpServer::Reply::bytes(
                                              "<html><head><title>Probe page</title></head><body>in</body></html>",
                                              "text/html; charset=utf-8"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test runner turns the sandbox off for every test.
        setOrUnset(env, SANDBOX_OFF, p_row.sandboxOff);
        setOrUnset(env, ENGINE_FLAGS, p_row.engineFlags);
        const bool otherUser = p_row.runner != Runner::Direct && p_flagRealRoot;
        if (!prepareHome(p_run->home, env, otherUser)) {
            p_run->failure = "no home";
            return;
        }
        QStringList command;
        if (otherUser)
            command << asNobody();
        if (p_row.runner == Runner::MappedToRoot && p_flagRealRoot)
            command << "unshare" << "--user" << "--map-root-user";
        command << LIRK_WEBENGINE_PROBE_EXE << p_run->server.baseUrl() << p_row.arguments;
        p_run->probe.setProcessEnvironment(env);
        p_run->probe.start(command.takeFirst(), command);
        p_run->probe.closeWriteChannel();
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("needs uid 0, as scripts/test gives it");
        // The engine's software rendering, which the probes inherit; each
        // row sets the flags itself.
        WebEngineSandbox::prepare();
        const bool realRoot = isRealRoot();
        for (const SandboxRow &row : sandboxRows()) {
            runs.push_back(std::make_unique<ProbeRun>());
            if (row.runner == Runner::Nobody && !realRoot)
                runs.back()->failure = "skip";
            else
                begin(row, realRoot, runs.back().get());
        }
    }

    void thePageOrTheNoticeNeverAnEnd_data()
    {
        QTest::addColumn<int>("row");
        const std::vector<SandboxRow> rows = sandboxRows();
        for (int i = 0; i < int(rows.size()); ++i)
            QTest::newRow(rows.at(size_t(i)).name) << i;
    }
    void thePageOrTheNoticeNeverAnEnd()
    {
        QFETCH(int, row);
        const SandboxRow wanted = sandboxRows().at(size_t(row));
        ProbeRun &run = *runs.at(size_t(row));
        if (run.failure == "skip")
            QSKIP("a user mapped to root has no other uid to take here: run scripts/test as root");
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
        QVERIFY(run.probe.error() != QProcess::FailedToStart);
        // The test's own event loop serves the pages meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(run.probe.state() == QProcess::NotRunning, 120000);

        const QByteArray out = run.probe.readAllStandardOutput();
        const QByteArray err = run.probe.readAllStandardError();
        const QByteArray said = out + err.right(3000);
        QVERIFY2(!err.contains(ENDS_AS_ROOT), said.constData());
        QVERIFY2(run.probe.exitStatus() == QProcess::NormalExit && run.probe.exitCode() == 0, said.constData());
        if (wanted.loads) {
            QVERIFY2(out.contains("loaded ok Probe page"), said.constData());
            QVERIFY(!run.server.requests().isEmpty());
        } else {
            QVERIFY2(out.contains("notice " + WebPageNotice::text().toUtf8()), said.constData());
            QVERIFY(run.server.requests().isEmpty());
        }
        // Nothing turns the sandbox off behind the user's back, nor calls
        // a mapped user root.
        QVERIFY2(!err.contains("Sandboxing disabled") || wanted.sandboxOff.isValid(), said.constData());
        QVERIFY2(!err.contains("running as root"), said.constData());
    }
};

LIRK_TEST(TestWebEngineSandbox)

#include "tst_webenginesandbox.moc"
