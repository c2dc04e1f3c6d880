// The test network's own life: a run of the network tests killed in the
// middle leaves nothing running and no link behind, and the next run in
// the same namespace makes its network again; the device's side is
// entered by what the network holds, whatever becomes of the processes in
// it; and where the network cannot be made inside the suite's namespace,
// the run fails.
#include "testnetwork.h"
#include "testnetworkprocess.h"
#include "testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

const int kRunMs = 240000;

// A process by pid and start time: a pid alone may be another's later.
struct Started {
    qint64 pid;
    QByteArray since;
};

// Fields after the command's closing parenthesis of /proc/<pid>/stat:
// state, parent, ..., the start time as the 20th.
QList<QByteArray> statOf(qint64 p_pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(p_pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    return all.mid(all.lastIndexOf(')') + 2).split(' ');
}

bool stillRuns(const Started &p_process)
{
    const QList<QByteArray> stat = statOf(p_process.pid);
    return stat.size() > 19 && stat.at(0) != "Z" && stat.at(19) == p_process.since;
}

QList<qint64> allPids()
{
    QList<qint64> pids;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (ok)
            pids << pid;
    }
    return pids;
}

QString netNamespaceOf(qint64 p_pid)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/ns/net").arg(p_pid)).section('/', -1);
}

// Every process below p_root, with its start time.
QList<Started> descendantsOf(qint64 p_root)
{
    QMultiMap<qint64, Started> byParent;
    for (qint64 pid : allPids()) {
        const QList<QByteArray> stat = statOf(pid);
        if (stat.size() > 19)
            byParent.insert(stat.at(1).toLongLong(), {pid, stat.at(19)});
    }
    QList<Started> found;
    QList<qint64> parents{p_root};
    while (!parents.isEmpty()) {
        for (const Started &child : byParent.values(parents.takeFirst())) {
            found << child;
            parents << child.pid;
        }
    }
    return found;
}

// The network namespaces of p_processes that are not this process's own.
QSet<QString> otherNamespaces(const QList<Started> &p_processes)
{
    QSet<QString> found;
    const QString own = netNamespaceOf(getpid());
    for (const Started &process : p_processes) {
        const QString net = netNamespaceOf(process.pid);
        if (!net.isEmpty() && net != own)
            found << net;
    }
    return found;
}

// Processes in p_namespaces.
QStringList processesIn(const QSet<QString> &p_namespaces)
{
    QStringList found;
    for (qint64 pid : allPids()) {
        if (p_namespaces.contains(netNamespaceOf(pid)))
            found << QString::number(pid);
    }
    return found;
}

QStringList runningOf(const QList<Started> &p_processes)
{
    QStringList found;
    for (const Started &process : p_processes) {
        if (stillRuns(process))
            found << QString::number(process.pid);
    }
    return found;
}

// p_program with p_arguments, bound to the test; its output merged.
TestNetworkProcess *startBound(QObject *p_parent, const QString &p_program, const QStringList &p_arguments)
{
    auto *process = new TestNetworkProcess(p_parent);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(p_program, p_arguments);
    return process;
}

// What a run of p_process printed, once it ended within kRunMs.
QByteArray endOf(QProcess *p_process)
{
    if (!p_process->waitForFinished(kRunMs))
        p_process->kill();
    p_process->waitForFinished(kRunMs);
    return p_process->readAll();
}

} // namespace

class TestNetworkLifetime : public QObject {
    Q_OBJECT
    const QString self = QCoreApplication::applicationFilePath();

private slots:
    void initTestCase()
    {
        const QString outside = TestNetwork::outsideTheSuite();
        if (!outside.isEmpty())
            QSKIP(qPrintable(outside));
    }

    // The device tests killed once their network is made and their fakes
    // serve: what they started ends with them, their link goes, and the
    // next run makes its network again and passes.
    void aKilledRunLeavesNothingBehind()
    {
        QScopedPointer<TestNetworkProcess> run(startBound(nullptr, self, {"TestDeviceNetwork"}));
        QVERIFY(run->waitForStarted(kRunMs));
        QList<Started> started;
        QTest::qWaitFor(
            [&] {
                started = descendantsOf(run->processId());
                return run->state() == QProcess::NotRunning
                    || (processesIn(otherNamespaces(started)).size() >= 5
                        && TestNetwork::interfaces().contains("lirkpc0"));
            },
            kRunMs);
        QVERIFY2(run->state() == QProcess::Running, run->readAll().constData());
        QTest::qWait(500);
        started = descendantsOf(run->processId());
        const QSet<QString> namespaces = otherNamespaces(started);
        qInfo("killing the run with %d processes below it, %d in %d namespaces of its own", int(started.size()),
              int(processesIn(namespaces).size()), int(namespaces.size()));
        kill(pid_t(run->processId()), SIGKILL);
        QVERIFY(run->waitForFinished(kRunMs));

        QTRY_VERIFY2_WITH_TIMEOUT(runningOf(started).isEmpty(), qPrintable("left running: " + runningOf(started).join(' ')),
                                  30000);
        QTRY_VERIFY2_WITH_TIMEOUT(processesIn(namespaces).isEmpty(),
                                  qPrintable("left in its namespaces: " + processesIn(namespaces).join(' ')), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(TestNetwork::interfaces(), QStringList{"lo"}, 30000);

        QScopedPointer<TestNetworkProcess> next(
            startBound(nullptr, self, {"TestDeviceNetwork", "droppedProbesLeaveNoAttemptBehind"}));
        const QByteArray output = endOf(next.data());
        QVERIFY2(next->exitStatus() == QProcess::NormalExit && next->exitCode() == 0, output.constData());
        QVERIFY2(output.contains(" 0 failed, 0 skipped"), output.constData());
    }

    // A link a run of old left, its other end in a namespace still held
    // by a process that outlived it: the next network takes its place.
    void aLinkAnEarlierRunLeftMakesWay()
    {
        TestNetworkProcess holder;
        holder.setOwnNetNamespace(true);
        holder.start("sleep", {"60"});
        QVERIFY(holder.waitForStarted(kRunMs));
        QTRY_VERIFY_WITH_TIMEOUT(netNamespaceOf(holder.processId()) != netNamespaceOf(getpid()), 30000);
        QCOMPARE(QProcess::execute("ip", {"link", "add", "lirkpc0", "type", "veth", "peer", "name", "lirkdev0", "netns",
                                          QString::number(holder.processId())}),
                 0);
        TestNetwork net;
        QVERIFY2(net.start({TestNetwork::kDevice}), qPrintable(net.whyNot()));
        QVERIFY(net.run({"ip", "-4", "addr", "show", "lirkdev0"}, true).contains(TestNetwork::kDevice));
        holder.kill();
        holder.waitForFinished(kRunMs);
    }

    // Every process in the device's namespace killed from outside: a
    // command there still runs in that very namespace, which the network
    // holds by itself, never in one a pid may lead to by then.
    void theDeviceSideIsEnteredByWhatTheNetworkHolds()
    {
        TestNetwork net;
        QVERIFY2(net.start({TestNetwork::kDevice}), qPrintable(net.whyNot()));
        QProcess *sleeper = net.startInDevice("sleep", {"60"});
        QVERIFY(sleeper);
        QString device;
        QVERIFY(QTest::qWaitFor(
            [&] {
                device = netNamespaceOf(sleeper->processId());
                return !device.isEmpty() && device != netNamespaceOf(getpid());
            },
            30000));
        for (const QString &pid : processesIn({device}))
            kill(pid_t(pid.toLongLong()), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(processesIn({device}).isEmpty(), 30000);

        QCOMPARE(net.run({"readlink", "/proc/self/ns/net"}, true).trimmed(), device.toUtf8());
        QVERIFY(net.run({"ip", "-4", "addr", "show", "lirkdev0"}, true).contains(TestNetwork::kDevice));
    }

    // Inside the suite's namespace a network that cannot be made fails
    // the device tests, with the reason.
    void aNetworkThatCannotBeMadeFails_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("an interface not of its own")
            << "unshare"
            << QStringList{"-n", "sh", "-c", "ip link add lirkx0 type veth peer name lirkx1 && exec \"$0\" TestDeviceNetwork",
                           self}
            << "an interface not of the test's own is here";
        QTest::newRow("no namespace may be made")
            << "setpriv" << QStringList{"--bounding-set", "-sys_admin", "--inh-caps", "-sys_admin", self, "TestDeviceNetwork"}
            << "no network namespace can be made here";
    }

    void aNetworkThatCannotBeMadeFails()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QScopedPointer<TestNetworkProcess> run(startBound(nullptr, program, arguments));
        const QByteArray output = endOf(run.data());
        QVERIFY2(run->exitCode() != 0 && !output.contains("SKIP"), output.constData());
        QVERIFY2(output.contains(reason.toUtf8()), output.constData());
    }
};

LIRK_TEST(TestNetworkLifetime)
#include "tst_networklifetime.moc"
