#pragma once
// What the two application benchmarks share: a throwaway home folder for
// the child programs and the environment they run in (headless, loopback).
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

// Milliseconds of CPU (user and system) the process has used so far.
double cpuMs(qint64 p_pid);

} // namespace bench
