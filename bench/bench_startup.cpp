// Start-up: wall time from process start to the first shown window, for
// lirk-desktop (first run: the intro window) and for a bare Qt Widgets
// window program, measured in one run, alternating.
//
//   bench_startup [rounds]     (default 8)
#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

double runOnce(const QString &p_program, const QProcessEnvironment &p_env)
{
    QProcess process;
    process.setProcessEnvironment(p_env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(p_program, QStringList());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

double median(QVector<double> p_values)
{
    std::sort(p_values.begin(), p_values.end());
    return p_values.isEmpty() ? 0 : p_values.at(p_values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 8;
    bench::ChildHome home;
    QProcessEnvironment env = home.environment();
    env.insert("LIRK_QUIT_WHEN_SHOWN", "1");

    QVector<double> desktop, bare;
    // One of each first, not counted: the files are in the page cache after.
    runOnce(LIRK_DESKTOP_EXE, env);
    runOnce(LIRK_BARE_WINDOW_EXE, env);
    for (int i = 0; i < rounds; ++i) {
        const double a = runOnce(LIRK_DESKTOP_EXE, env);
        const double b = runOnce(LIRK_BARE_WINDOW_EXE, env);
        if (a < 0 || b < 0) {
            fprintf(stderr, "a program failed to start or to end\n");
            return 1;
        }
        desktop << a;
        bare << b;
        printf("round %d: lirk-desktop %.1f ms, bare window %.1f ms\n", i + 1, a, b);
    }
    const double ratio = median(desktop) / median(bare);
    printf("median: lirk-desktop %.1f ms, bare window %.1f ms, ratio %.2f (target at most 3)\n", median(desktop),
           median(bare), ratio);
    return ratio <= 3.0 ? 0 : 3;
}
