#include "testnetwork.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

namespace {

const char *const kComputerLink = "lirkpc0";
const char *const kDeviceLink = "lirkdev0";
const int kCommandMs = 10000;

// 192.0.2.0/24, the documentation range.
const QPair<QHostAddress, int> kTestNet = QHostAddress::parseSubnet(QStringLiteral("192.0.2.0/24"));

// The interfaces this process's namespace holds, from its own view.
QStringList interfaces()
{
    QFile file(QStringLiteral("/proc/self/net/dev"));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable /proc/self/net/dev)")};
    QStringList names;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            names << QString::fromLatin1(line.left(colon).trimmed());
    }
    return names;
}

QString netNamespaceOf(const QString &p_pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/ns/net").arg(p_pid)).symLinkTarget();
}

const char *stateName(int p_code)
{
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

bool TestNetwork::fail(const QString &p_why)
{
    m_whyNot = p_why;
    stop();
    return false;
}

bool TestNetwork::start(const QStringList &p_deviceAddresses)
{
    const QStringList before = interfaces();
    if (before != QStringList{QStringLiteral("lo")})
        return fail("not inside the suite's loopback-only network namespace (interfaces: " + before.join(", ")
                    + "); run it through scripts/test");
    for (const QString &address : p_deviceAddresses) {
        if (!QHostAddress(address).isInSubnet(kTestNet))
            return fail(address + " is outside 192.0.2.0/24");
    }
    // The holder keeps the device's namespace while the test runs.
    m_holder = new QProcess(this);
    m_holder->start(QStringLiteral("unshare"), {QStringLiteral("-n"), QStringLiteral("sleep"), QStringLiteral("600")});
    if (!m_holder->waitForStarted(kCommandMs))
        return fail(QStringLiteral("unshare -n cannot start here"));
    m_holderPid = m_holder->processId();
    const QString pid = QString::number(m_holderPid);
    const QString own = netNamespaceOf(QStringLiteral("self"));
    if (!QTest::qWaitFor([&] { return !netNamespaceOf(pid).isEmpty() && netNamespaceOf(pid) != own; }, kCommandMs))
        return fail(QStringLiteral("unshare -n made no network namespace of its own"));
    const QString ip = QStringLiteral("ip");
    if (run({ip, "link", "add", kComputerLink, "type", "veth", "peer", "name", kDeviceLink, "netns", pid}, false).isNull())
        return fail(QStringLiteral("no veth pair can be made here"));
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
    if (!routesAreOurs(false) || !routesAreOurs(true))
        return false;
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
    QStringList command = p_command;
    if (p_flagDevice) {
        if (!m_holderPid)
            return QByteArray();
        command.prepend(QStringLiteral("--net=/proc/%1/ns/net").arg(m_holderPid));
        command.prepend(QStringLiteral("nsenter"));
    }
    QProcess process;
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(kCommandMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(command.join(' ')), process.readAllStandardError().constData());
        process.kill();
        process.waitForFinished(kCommandMs);
        return QByteArray();
    }
    const QByteArray out = process.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

QProcess *TestNetwork::startInDevice(const QString &p_program, const QStringList &p_arguments)
{
    if (!m_holderPid)
        return nullptr;
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(env);
    // nsenter runs the program in its own place: the pid is the program's.
    process->start(QStringLiteral("nsenter"),
                   QStringList{QStringLiteral("--net=/proc/%1/ns/net").arg(m_holderPid), p_program} + p_arguments);
    process->closeWriteChannel();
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
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() < 4)
            continue;
        // "0100007F:1F90": the address as the kernel holds it, low byte first.
        bool ok = false;
        const quint32 raw = fields.at(2).left(8).toUInt(&ok, 16);
        const int state = fields.at(3).toInt(nullptr, 16);
        const QHostAddress remote(qFromBigEndian(raw));
        if (ok && remote.isInSubnet(kTestNet) && state != 6 && state != 10)
            states << QString::fromLatin1(stateName(state));
    }
    return states;
}

void TestNetwork::stop()
{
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
    if (m_flagLink)
        run({"ip", "link", "del", kComputerLink}, false);
    m_flagLink = false;
    if (m_holder) {
        m_holder->kill();
        m_holder->waitForFinished(5000);
        delete m_holder;
        m_holder = nullptr;
    }
    m_holderPid = 0;
}
