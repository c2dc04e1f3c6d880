// Start-up: wall time from process start to the first shown window, for
// lirk-desktop (first run: the intro window), for a bare Qt Widgets window
// program and for the floor (that bare window linked as lirk-desktop is and
// starting the web engine first), measured in one run, alternating. Then
// the main thread's time in the application font step, cold (an empty
// cache folder) and warm (the cache the runs above left).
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

// The goals, printed beside the figures: at most these in one run.
const double kGoalOverBare = 2.5;
const double kGoalOverFloor = 1.3;
const double kGoalFontStepMs = 2.0;
// What the exit status checks, which a busy machine still passes: more than
// this over the floor fails the run, as does a program that fails to start
// or to end. Against the bare window a busy machine swings the ratio too
// far for a check.
const double kMostOverFloor = 1.5;

double runOnce(const QString &p_program, const QProcessEnvironment &p_env, QByteArray *p_output = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(p_env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!p_output)
        process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(p_program, QStringList());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    const double ms = clock.nsecsElapsed() / 1e6;
    if (p_output)
        *p_output = process.readAllStandardOutput();
    return ms;
}

double median(QVector<double> p_values)
{
    std::sort(p_values.begin(), p_values.end());
    return p_values.isEmpty() ? 0 : p_values.at(p_values.size() / 2);
}

struct FontStep {
    double wall = -1;
    double cpu = -1;
};

// bench_fontstep prints "WALL CPU" in ms.
FontStep fontStep(const QProcessEnvironment &p_env)
{
    QByteArray output;
    if (runOnce(LIRK_FONT_STEP_EXE, p_env, &output) < 0)
        return FontStep();
    const QList<QByteArray> fields = output.simplified().split(' ');
    return fields.size() == 2 ? FontStep{fields.at(0).toDouble(), fields.at(1).toDouble()} : FontStep();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 8;
    bench::ChildHome home;
    QProcessEnvironment env = home.environment();
    env.insert("LIRK_QUIT_WHEN_SHOWN", "1");

    bench::ChildHome coldHome;
    const FontStep cold = fontStep(coldHome.environment());

    const QStringList programs{LIRK_DESKTOP_EXE, LIRK_BARE_WINDOW_EXE, LIRK_FLOOR_WINDOW_EXE};
    // One of each first, not counted: the files are in the page cache after.
    for (const QString &program : programs)
        runOnce(program, env);
    QVector<double> desktop, bare, floor, fontWall, fontCpu;
    for (int i = 0; i < rounds; ++i) {
        const double a = runOnce(LIRK_DESKTOP_EXE, env);
        const double b = runOnce(LIRK_BARE_WINDOW_EXE, env);
        const double f = runOnce(LIRK_FLOOR_WINDOW_EXE, env);
        const FontStep warm = fontStep(env);
        if (a < 0 || b < 0 || f < 0 || warm.wall < 0) {
            fprintf(stderr, "a program failed to start or to end\n");
            return 1;
        }
        desktop << a;
        bare << b;
        floor << f;
        fontWall << warm.wall;
        fontCpu << warm.cpu;
        printf("round %d: lirk-desktop %.1f ms, bare window %.1f ms, floor %.1f ms, font step %.2f ms\n", i + 1, a,
               b, f, warm.wall);
    }
    const double overBare = median(desktop) / median(bare);
    const double overFloor = median(desktop) / median(floor);
    printf("median: lirk-desktop %.1f ms, bare window %.1f ms, floor %.1f ms\n", median(desktop), median(bare),
           median(floor));
    printf("ratio over the bare window %.2f (goal at most %.1f), over the floor %.2f (goal at most %.1f, checked at "
           "most %.1f)\n",
           overBare, kGoalOverBare, overFloor, kGoalOverFloor, kMostOverFloor);
    printf("font step, main thread: cold %.2f ms wall (%.2f ms CPU), warm %.2f ms wall (%.2f ms CPU; goal under "
           "%.0f ms)\n",
           cold.wall, cold.cpu, median(fontWall), median(fontCpu), kGoalFontStepMs);
    return overFloor <= kMostOverFloor ? 0 : 3;
}
