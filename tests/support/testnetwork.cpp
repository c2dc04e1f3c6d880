/*
 * Builds and tears down a veth pair between this process's network namespace and a second one, by
 * running the ip command as child processes. start() takes its checks and steps in order; the
 * first that fails goes through fail(), which keeps the reason and undoes what was made so far.
 * The descriptor m_deviceNet ties the rest together: run() and startInDevice() enter the device's
 * side through it and give null while it is -1. Programs started there stay in m_programs until
 * stop(), which the destructor calls too.
 */
#include "testnetwork.h"
#include "testnetworkprocess.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// removeLeftLink() knows a leftover by this name alone, so it must stay the name makeLink() gives
// this side.
const char *const kComputerLink = "lirkpc0";
const char *const kDeviceLink = "lirkdev0";
const int kCommandMs = 10000;
const int kLinkGoneMs = 30000;

// 192.0.2.0/24, the documentation range.
const QPair<QHostAddress, int> kTestNet = QHostAddress::parseSubnet(QStringLiteral("192.0.2.0/24"));

// scripts/test sets it where it made the suite's namespace.
const char *const kInsideVariable = "LIRK_SUITE_NETNS";

// A new network namespace, made on a thread of its own so that no thread
// of the test leaves this one; its descriptor, or -1 with the reason in
// p_why.
int newNetNamespace(QString *p_why)
{
    // The thread writes both through references, which holds because join() returns before they
    // are read. The open descriptor keeps the namespace alive once the thread that made it has
    // ended.
    int fd = -1;
    int error = 0;
    std::thread([&fd, &error] {
        if (unshare(CLONE_NEWNET) == 0)
            fd = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        // Read right after the failing call, on the same thread, as errno is per thread. After a
        // success it means nothing, and it is used only when fd is still -1.
        error = errno;
    }).join();
    if (fd < 0)
        *p_why = QString::fromLocal8Bit(strerror(error));
    return fd;
}

// Whether p_fd is this process's own network namespace (or unreadable).
bool isOwnNetNamespace(int p_fd)
{
    struct stat mine {};
    struct stat theirs {};
    // Two descriptors of one namespace show the same inode number. A failed stat counts as "own",
    // so that start() refuses rather than set up addresses in a namespace it could not tell apart.
    return fstat(p_fd, &theirs) != 0 || stat("/proc/self/ns/net", &mine) != 0 || theirs.st_ino == mine.st_ino;
}

const char *stateName(int p_code)
{
    // Indexed by the kernel's TCP state number: 1 gives ESTABLISHED, 10 gives LISTEN. Zero,
    // negative numbers and anything from 12 up give "?".
    static const char *const names[] = {"?",         "ESTABLISHED", "SYN_SENT", "SYN_RECV",   "FIN_WAIT1", "FIN_WAIT2",
                                        "TIME_WAIT", "CLOSE",       "CLOSE_WAIT", "LAST_ACK", "LISTEN",    "CLOSING"};
    return p_code > 0 && p_code < int(sizeof(names) / sizeof(*names)) ? names[p_code] : "?";
}

} // namespace

TestNetwork::TestNetwork(QObject *parent)
    : QObject(parent)
{
}

TestNetwork::~TestNetwork()
{
    stop();
}

bool TestNetwork::isTestAddress(const QHostAddress &p_address)
{
    return p_address.isLoopback() || p_address.isInSubnet(kTestNet);
}

QString TestNetwork::outsideTheSuite()
{
    if (qEnvironmentVariable(kInsideVariable) == QLatin1String("1"))
        return QString();
    return QStringLiteral("not inside the suite's loopback-only network namespace; run it through scripts/test");
}

QStringList TestNetwork::interfaces()
{
    QFile file(QStringLiteral("/proc/self/net/dev"));
    // The text returned here is no interface name of ours, so removeLeftLink() refuses to go on
    // when the list cannot be read.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable /proc/self/net/dev)")};
    QStringList names;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        // The two heading lines have no colon and drop out; "    lo: 1234 ..." gives "lo".
        if (colon > 0)
            names << QString::fromLatin1(line.left(colon).trimmed());
    }
    return names;
}

bool TestNetwork::fail(const QString &p_why)
{
    // stop() leaves m_whyNot alone, so the reason outlives the clean-up. The result is always
    // false, which lets callers return fail(...) directly.
    m_whyNot = p_why;
    stop();
    return false;
}

bool TestNetwork::start(const QStringList &p_deviceAddresses)
{
    const QString outside = outsideTheSuite();
    if (!outside.isEmpty())
        return fail(outside);
    // Checked before anything is made. Text that is no address parses to a null QHostAddress,
    // which lies in no subnet and is refused as well.
    for (const QString &address : p_deviceAddresses) {
        if (!QHostAddress(address).isInSubnet(kTestNet))
            return fail(address + " is outside 192.0.2.0/24");
    }
    if (!removeLeftLink())
        return false;
    QString why;
    m_deviceNet = newNetNamespace(&why);
    if (m_deviceNet < 0)
        return fail("no network namespace can be made here: " + why);
    if (isOwnNetNamespace(m_deviceNet))
        return fail(QStringLiteral("the device's namespace is this process's own"));
    // Routes are read last, once addresses and links are up, since the kernel adds routes as those
    // appear. Each step has called fail() itself when it gives false.
    return makeLink(p_deviceAddresses) && routesAreOurs(false) && routesAreOurs(true);
}

// Only loopback here, and a link of ours that a run killed before its
// namespace had gone may have left: that one is removed.
bool TestNetwork::removeLeftLink()
{
    const QStringList before = interfaces();
    const QStringList ours{QStringLiteral("lo"), QString(kComputerLink)};
    for (const QString &name : before) {
        if (!ours.contains(name))
            return fail("an interface not of the test's own is here (interfaces: " + before.join(", ") + ")");
    }
    if (!before.contains(kComputerLink))
        return true;
    qInfo("removing the link %s an earlier run left", kComputerLink);
    // It may be going already, with the namespace of its other end.
    run({"ip", "link", "del", kComputerLink}, false);
    // Waits for the state wanted, whatever the command above returned: the link may have vanished
    // by itself or take a while to go.
    if (!QTest::qWaitFor([] { return interfaces() == QStringList{QStringLiteral("lo")}; }, kLinkGoneMs))
        return fail("the link an earlier run left stays (interfaces: " + interfaces().join(", ") + ")");
    return true;
}

bool TestNetwork::makeLink(const QStringList &p_deviceAddresses)
{
    const QString ip = QStringLiteral("ip");
    // The path is resolved by ip, in its own /proc/self, so the descriptor must be open there
    // under the same number; run() sees to that with setHandedDescriptor().
    const QString there = "/proc/self/fd/" + QString::number(m_deviceNet);
    if (run({ip, "link", "add", kComputerLink, "type", "veth", "peer", "name", kDeviceLink, "netns", there}, false)
            .isNull())
        return fail(QStringLiteral("no veth pair can be made here"));
    // Set as soon as the pair exists, so that a failure in any later step still has stop() delete
    // it.
    m_flagLink = true;
    // No IPv6 link-local address either: only the addresses given.
    const bool flagMade = !run({ip, "link", "set", kComputerLink, "addrgenmode", "none"}, false).isNull()
        && !run({ip, "addr", "add", QString(kComputer) + "/24", "dev", kComputerLink}, false).isNull()
        && !run({ip, "link", "set", kComputerLink, "up"}, false).isNull()
        && !run({ip, "link", "set", "lo", "up"}, true).isNull()
        && !run({ip, "link", "set", kDeviceLink, "addrgenmode", "none"}, true).isNull()
        && !run({ip, "link", "set", kDeviceLink, "up"}, true).isNull();
    if (!flagMade)
        return fail(QStringLiteral("the veth pair cannot be set up"));
    for (const QString &address : p_deviceAddresses) {
        if (run({ip, "addr", "add", address + "/24", "dev", kDeviceLink}, true).isNull())
            return fail("cannot give the device's side " + address);
    }
    return true;
}

bool TestNetwork::routesAreOurs(bool p_flagDevice)
{
    const QString side = p_flagDevice ? QStringLiteral("device") : QStringLiteral("computer");
    for (const char *family : {"-4", "-6"}) {
        const QByteArray routes = run({"ip", family, "route", "show", "table", "main"}, p_flagDevice);
        if (routes.isNull())
            return fail("cannot read the routes of the " + side + " side");
        for (const QByteArray &line : routes.split('\n')) {
            const QByteArray route = line.trimmed();
            const bool flagOurs = route.isEmpty() || route.startsWith("192.0.2.0/24 ")
                || route.startsWith("::1 dev lo ");
            if (!flagOurs)
                return fail("the " + side + " side has a route of its own: " + QString::fromUtf8(route));
        }
    }
    return true;
}

QByteArray TestNetwork::run(const QStringList &p_command, bool p_flagDevice)
{
    // Without this, the -1 would mean "this process's namespace" to TestNetworkProcess, and a
    // command meant for the device would run here.
    if (p_flagDevice && m_deviceNet < 0)
        return QByteArray();
    TestNetworkProcess process;
    process.setNetNamespace(p_flagDevice ? m_deviceNet : -1);
    // Where the device's namespace is named, it is by this descriptor.
    process.setHandedDescriptor(m_deviceNet);
    process.start(p_command.first(), p_command.mid(1));
    if (!process.waitForFinished(kCommandMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(p_command.join(' ')), process.readAllStandardError().constData());
        process.kill();
        process.waitForFinished(kCommandMs);
        return QByteArray();
    }
    const QByteArray out = process.readAllStandardOutput();
    // Null is the sign of failure, so a command that succeeds without printing, as "ip link set"
    // does, must give an empty array that is not null.
    return out.isNull() ? QByteArray("") : out;
}

QProcess *TestNetwork::startInDevice(const QString &p_program, const QStringList &p_arguments)
{
    if (m_deviceNet < 0)
        return nullptr;
    auto *process = new TestNetworkProcess(this);
    process->setNetNamespace(m_deviceNet);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(env);
    process->start(p_program, p_arguments);
    // The program reads end of file on standard input instead of waiting for it.
    process->closeWriteChannel();
    // Listed before the wait, so that stop() also deletes a process that did not start.
    m_programs << process;
    if (!process->waitForStarted(kCommandMs))
        return nullptr;
    return process;
}

QProcess *TestNetwork::startServing(const QString &p_program, const QStringList &p_arguments)
{
    QProcess *process = startInDevice(p_program, p_arguments);
    if (!process)
        return nullptr;
    process->setProperty("lirkOutput", QByteArray());
    // Ends early when the program exits, instead of using up the whole wait. A program that
    // printed its line and then exited still counts as not serving.
    if (!QTest::qWaitFor([&] { return output(process).contains('\n') || process->state() == QProcess::NotRunning; },
                         30000)
        || process->state() == QProcess::NotRunning) {
        qWarning("%s did not start: %s", qPrintable(p_program), process->readAllStandardError().constData());
        return nullptr;
    }
    return process;
}

QByteArray TestNetwork::output(QProcess *p_process)
{
    // Reading empties QProcess's buffer, so what was read is gathered in a property; each call
    // returns everything since the start. Reading standard output elsewhere would lose that part
    // here.
    QByteArray all = p_process->property("lirkOutput").toByteArray() + p_process->readAllStandardOutput();
    p_process->setProperty("lirkOutput", all);
    return all;
}

bool TestNetwork::setDeviceLink(bool p_flagUp)
{
    return !run({"ip", "link", "set", kDeviceLink, p_flagUp ? "up" : "down"}, true).isNull();
}

QStringList TestNetwork::socketsToTestNetwork()
{
    QFile file(QStringLiteral("/proc/self/net/tcp"));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable /proc/self/net/tcp)")};
    QStringList states;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Starts at 1 to pass over the heading line.
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() < 4)
            continue;
        // "0100007F:1F90": the address as the kernel holds it, low byte first.
        bool ok = false;
        const quint32 raw = fields.at(2).left(8).toUInt(&ok, 16);
        const int state = fields.at(3).toInt(nullptr, 16);
        const QHostAddress remote(qFromBigEndian(raw));
        // Leaves out 6 (TIME_WAIT), a connection already closed that the kernel still remembers,
        // and 10 (LISTEN), which has no peer.
        if (ok && remote.isInSubnet(kTestNet) && state != 6 && state != 10)
            states << QString::fromLatin1(stateName(state));
    }
    return states;
}

void TestNetwork::stop()
{
    // Programs end first, while their namespace and link still stand. Each gets 5 seconds to
    // finish on terminate() before it is killed.
    for (QProcess *process : qAsConst(m_programs)) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        delete process;
    }
    m_programs.clear();
    // Deleting one end of a veth pair removes the other with it. This runs before the descriptor
    // is closed, and resetting the fields makes a second stop() harmless.
    if (m_flagLink)
        run({"ip", "link", "del", kComputerLink}, false);
    m_flagLink = false;
    if (m_deviceNet >= 0)
        close(m_deviceNet);
    m_deviceNet = -1;
}
