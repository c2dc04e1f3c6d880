#pragma once
// The network-drive command as a child process: the program with an argument
// list (never a shell line), stdin closed so that a prompt for a password
// ends at once, and a time limit after which the process is killed.
#include "core/netdrivecommand.h"

#include <QProcess>

class QTimer;

class NetDriveProcess : public NetDriveCommand
{
    Q_OBJECT
public:
    NetDriveProcess(const QString &p_program, QObject *parent = nullptr);

    void setTimeout(int p_ms) { timeoutMs = p_ms; }
    void start(const QStringList &p_arguments) override;

private slots:
    void slot_finished(int p_exitCode, QProcess::ExitStatus p_status);
    void slot_errorOccurred(QProcess::ProcessError p_error);
    void slot_timeout();

private:
    void finish(int p_exitCode, const QString &p_error);

    QString program;
    int timeoutMs = 30000;
    QProcess *process = nullptr;
    QTimer *timer = nullptr;
    bool flagDone = false;
};
