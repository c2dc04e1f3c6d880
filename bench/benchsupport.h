#pragma once
// What the two application benchmarks share: a throwaway home folder for
// the child programs and the environment they run in (headless, loopback).
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace bench {

struct ChildHome {
    QTemporaryDir root;
    QString configHome() const { return root.filePath("config"); }
    // Where the application keeps its SQLite files and its settings.
    QString appFolder() const { return configHome() + "/ZizuderOroVara/LIRK ZERERIZ"; }
    QString settingsFile() const { return configHome() + "/PELNOR/LIRK ZERERIZ.conf"; }
    QProcessEnvironment environment() const;
};

// Milliseconds of CPU the process's threads have used so far, read in
// nanoseconds from each thread's scheduler statistics (the tick counters
// of /proc/PID/stat move in 10 ms steps, coarse beside a poll's half
// millisecond). Threads that have ended are no longer counted; -1 when the
// process is not there. A thread named p_skipThread (its name as
// /proc shows it, cut to 15 characters) is left out.
double cpuMs(qint64 p_pid, const QByteArray &p_skipThread = QByteArray());

// While it lives, a SIGINT or SIGTERM that ends this program ends the started
// p_process too, which would otherwise run on alone.
class EndsWithBench {
public:
    explicit EndsWithBench(const QProcess &p_process);
    ~EndsWithBench();
    EndsWithBench(const EndsWithBench &) = delete;
    EndsWithBench &operator=(const EndsWithBench &) = delete;

private:
    int slot = -1;
};

} // namespace bench
