/*
 * Gives child programs an environment rooted in a temporary home, sums the CPU time of a process's
 * threads from /proc, and passes a terminating signal on to registered children. The last rests on
 * a small pid table: an EndsWithBench fills one entry while it lives, and the signal handler only
 * reads the table.
 */
#include "benchsupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

namespace {

// Read by the signal handler: plain pids, 0 where no child is.
volatile sig_atomic_t children[4] = {0, 0, 0, 0};

void endChildren(int p_signal)
{
    for (const volatile sig_atomic_t &pid : children)
        if (pid > 0)
            kill(pid_t(pid), SIGTERM);
    // The default action is restored first, so the second raise ends the program by that same
    // signal instead of entering this handler again.
    signal(p_signal, SIG_DFL);
    raise(p_signal);
}

} // namespace

namespace bench {

QProcessEnvironment ChildHome::environment() const
{
    // Starting from the system environment keeps PATH and the like; the inserts below replace the
    // entries of the same name.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root.path());
    env.insert("XDG_CONFIG_HOME", configHome());
    env.insert("XDG_DATA_HOME", root.filePath("data"));
    env.insert("XDG_CACHE_HOME", root.filePath("cache"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    env.insert("LIRK_SCAN_ADDRESSES", "127.0.0.2");
    return env;
}

double cpuMs(qint64 p_pid, const QByteArray &p_skipThread)
{
    const QDir tasks(QString("/proc/%1/task").arg(p_pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    qint64 ns = 0;
    for (const QString &thread : threads) {
        QFile comm(tasks.filePath(thread + "/comm"));
        if (!p_skipThread.isEmpty() && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == p_skipThread)
            continue;
        QFile stat(tasks.filePath(thread + "/schedstat"));
        // The first field: nanoseconds spent on a CPU.
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').first().toLongLong();
    }
    // 2500000 ns gives 2.5 ms.
    return ns / 1e6;
}

EndsWithBench::EndsWithBench(const QProcess &p_process)
{
    // A function-local static runs its initialiser once, so later guards do not install the
    // handlers again.
    static const bool flagHandled = [] {
        signal(SIGINT, endChildren);
        signal(SIGTERM, endChildren);
        return true;
    }();
    Q_UNUSED(flagHandled)
    const qint64 pid = p_process.processId();
    // Takes the first free entry. A process that has not started has pid 0 and leaves slot at -1,
    // which the destructor reads as nothing to clear.
    for (int i = 0; pid > 0 && slot < 0 && i < int(sizeof(children) / sizeof(children[0])); ++i) {
        if (children[i] == 0) {
            slot = i;
            children[i] = sig_atomic_t(pid);
        }
    }
}

EndsWithBench::~EndsWithBench()
{
    if (slot >= 0)
        children[slot] = 0;
}

} // namespace bench
