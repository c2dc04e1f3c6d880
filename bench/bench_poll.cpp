// The one-second poll: CPU time per poll tick of the running application,
// against the fake device program, both on loopback and headless. The
// application starts into the home layout from a prepared configuration;
// after a warm-up its CPU time (in nanoseconds, from the scheduler's
// statistics of each thread) is read from /proc over the measured span
// and divided by the polls the fake device received in that span. Then a
// bare window that polls alike (bench_barepoll) is measured the same way.
//
//   bench_poll [seconds] [--still]     (default 60, after 15 s of warm-up)
//
// The fake device plays, and its position moves on every second, so the
// application draws the bar's slider anew each tick; with --still the
// position holds, as a paused device's does, and nothing changes on screen.
//
// BENCH_POLL_WRAPPER, when set, is a command put before the application
// (a profiler, e.g. "valgrind --tool=callgrind --instr-atstart=no"); the
// CPU figure then measures the wrapper too. A SIGINT or SIGTERM to the bench
// ends the programs it started as well.
//
// The poll runs on its own socket and never touches the network manager;
// the application makes one for its other requests all the same, and in
// Qt 5.15 that starts a network-configuration thread the bare window lacks.
// So the figure is given twice: the whole process, and without that thread.
#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <cstdio>

namespace {

const QString kDeviceIP = QStringLiteral("127.0.0.2");
// Qt's network-configuration thread, as /proc names it.
const QByteArray kBearerThread = "Qt bearer threa";

// Spins the event loop until p_done or the time is up.
template <class Done>
bool waitFor(Done p_done, int p_timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!p_done()) {
        if (clock.elapsed() > p_timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

bool writeDeviceRow(const QString &p_path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_device");
        db.setDatabaseName(p_path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec("CREATE TABLE IF NOT EXISTS Device (deviceID VARCHAR(20), deviceIP VARCHAR(20), "
                            "deviceName VARCHAR(20), deviceLirkToken VARCHAR(30), deviceType VARCHAR(20), "
                            "deviceVersion VARCHAR(20), isDbScanning integer, musicPlaytype integer, "
                            "dbFileSize integer)")
                && query.prepare("INSERT INTO Device VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0)");
            for (const QString &value : QStringList{"FAKE-0001", kDeviceIP, "Fake", "fake-token", "DV468", "1.0"})
                query.addBindValue(value);
            ok = ok && query.exec();
        }
    }
    QSqlDatabase::removeDatabase("bench_device");
    return ok;
}

// CPU of one process over a span, and the polls the fake device saw in it.
struct Span {
    int ticks = 0;
    double cpuMs = -1;
    double cpuMsNoBearer = -1;
    double wallS = 0;
    bool valid() const { return ticks > 0 && cpuMs >= 0; }
    double perTick() const { return cpuMs / ticks; }
    double perTickNoBearer() const { return cpuMsNoBearer / ticks; }
};

template <class Polls>
Span measure(qint64 p_pid, Polls p_polls, int p_seconds)
{
    Span span;
    const double cpuBefore = bench::cpuMs(p_pid);
    const double cpuBeforeNoBearer = bench::cpuMs(p_pid, kBearerThread);
    const int pollsBefore = p_polls();
    QElapsedTimer clock;
    clock.start();
    waitFor([] { return false; }, p_seconds * 1000);
    const double cpuAfter = bench::cpuMs(p_pid);
    const double cpuAfterNoBearer = bench::cpuMs(p_pid, kBearerThread);
    span.ticks = p_polls() - pollsBefore;
    span.wallS = clock.elapsed() / 1000.0;
    if (cpuBefore >= 0 && cpuAfter >= 0)
        span.cpuMs = cpuAfter - cpuBefore;
    if (cpuBeforeNoBearer >= 0 && cpuAfterNoBearer >= 0)
        span.cpuMsNoBearer = cpuAfterNoBearer - cpuBeforeNoBearer;
    return span;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool flagStill = args.removeAll(QStringLiteral("--still")) > 0;
    const int seconds = args.isEmpty() ? 60 : qMax(10, args.first().toInt());
    bench::ChildHome home;

    QProcess fake;
    QByteArray fakeOut;
    QObject::connect(&fake, &QProcess::readyReadStandardOutput, [&] { fakeOut += fake.readAllStandardOutput(); });
    fake.setProcessEnvironment(home.environment());
    QStringList fakeArgs{"--address",   kDeviceIP, "--control-port", "0",  "--db-port",      "0",
                         "--file-port", "0",       "--tracks",       "200", "--albums", "20", "--log-requests"};
    if (flagStill)
        fakeArgs << "--still-position";
    fake.start(LIRK_FAKE_DEVICE_EXE, fakeArgs);
    const bench::EndsWithBench fakeEnds(fake);
    const QRegularExpression ready("control (\\d+), database (\\d+) .*files (\\d+)");
    QRegularExpressionMatch ports;
    if (!waitFor([&] { return (ports = ready.match(QString::fromUtf8(fakeOut))).hasMatch(); }, 15000)) {
        fprintf(stderr, "the fake device did not start\n");
        return 1;
    }

    {
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        settings.setValue("settings/tutorial", false);
        settings.setValue("endpoints/port", ports.captured(1));
        settings.setValue("endpoints/port_db", ports.captured(2));
        settings.setValue("endpoints/port_img", ports.captured(3));
    }
    if (!QDir().mkpath(home.appFolder()) || !writeDeviceRow(home.appFolder() + "/lirk_desktop.db")) {
        fprintf(stderr, "cannot prepare the configuration\n");
        return 1;
    }

    QProcess desktop;
    desktop.setProcessEnvironment(home.environment());
    desktop.setStandardOutputFile(QProcess::nullDevice());
    desktop.setStandardErrorFile(QProcess::nullDevice());
    QStringList command = QString::fromLocal8Bit(qgetenv("BENCH_POLL_WRAPPER")).split(' ', Qt::SkipEmptyParts);
    command << LIRK_DESKTOP_EXE;
    const QString program = command.takeFirst();
    desktop.start(program, command);
    const QString pollLine = QString("request %1 /get_current_state\n").arg(ports.captured(1));
    const auto polls = [&] { return fakeOut.count(pollLine.toUtf8()); };
    Span lirk;
    {
        const bench::EndsWithBench desktopEnds(desktop);
        if (!desktop.waitForStarted(10000) || !waitFor([&] { return polls() >= 3; }, 120000)) {
            fprintf(stderr, "the application does not poll the fake device\n");
            return 1;
        }
        // Warm-up: connection, media database download and conversion are over.
        waitFor([] { return false; }, 15000);
        lirk = measure(desktop.processId(), polls, seconds);
        desktop.terminate();
        desktop.waitForFinished(10000);
    }

    // The yardstick, against the same fake device over as long a span.
    QProcess bare;
    bare.setProcessEnvironment(home.environment());
    bare.start(LIRK_BARE_POLL_EXE, {kDeviceIP, ports.captured(1)});
    Span yardstick;
    {
        const bench::EndsWithBench bareEnds(bare);
        if (bare.waitForStarted(10000)) {
            waitFor([] { return false; }, 3000);
            yardstick = measure(bare.processId(), polls, seconds);
        }
        bare.terminate();
        bare.waitForFinished(5000);
    }
    fake.terminate();
    fake.waitForFinished(5000);

    if (!lirk.valid()) {
        fprintf(stderr, "no poll was measured\n");
        return 1;
    }
    const double perTick = lirk.perTick();
    printf("the device %s\n", flagStill ? "holds its position" : "plays: its position moves every second");
    printf("%d polls in %.1f s, %.1f ms of CPU: %.3f ms per tick, %.3f ms of CPU per second (target under 0.5 ms "
           "per tick)\n",
           lirk.ticks, lirk.wallS, lirk.cpuMs, perTick, lirk.cpuMs / lirk.wallS);
    if (yardstick.valid())
        printf("bare window polling alike: %d polls, %.3f ms per tick; ratio %.2f (target at most 1.2)\n",
               yardstick.ticks, yardstick.perTick(), perTick / yardstick.perTick());
    if (yardstick.valid())
        printf("without the network-configuration thread: %.3f ms per tick; ratio %.2f\n", lirk.perTickNoBearer(),
               lirk.perTickNoBearer() / yardstick.perTickNoBearer());
    return perTick < 0.5 ? 0 : 3;
}
