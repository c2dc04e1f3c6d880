/*
 * Runs one command as a child process and turns its possible ends, an exit, a failed start or a
 * time-out, into a single signal_finished. The three slots all lead to finish(), where flagDone
 * lets only the first one through.
 */
#include "core/netdriveprocess.h"

#include <QTimer>

NetDriveProcess::NetDriveProcess(const QString &p_program, QObject *parent)
    : NetDriveCommand(parent)
    , program(p_program)
{
}

void NetDriveProcess::start(const QStringList &p_arguments)
{
    // The pointer is never reset, so an object serves one run and a second start() does nothing.
    if (process)
        return;
    process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // The output is not read; it must not fill a pipe and stall the command.
    process->setStandardOutputFile(QProcess::nullDevice());
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &NetDriveProcess::slot_finished);
    connect(process, &QProcess::errorOccurred, this, &NetDriveProcess::slot_errorOccurred);

    // Made before the process starts: a failed start may be reported from within start(), and
    // finish() then already needs the timer.
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &NetDriveProcess::slot_timeout);
    timer->start(timeoutMs);

    process->start(program, p_arguments, QIODevice::ReadWrite);
    process->closeWriteChannel();
}

void NetDriveProcess::slot_finished(int p_exitCode, QProcess::ExitStatus p_status)
{
    finish(p_status == QProcess::NormalExit ? p_exitCode : -1, QString());
}

void NetDriveProcess::slot_errorOccurred(QProcess::ProcessError p_error)
{
    // A crash or a kill is followed by finished(); only a start that failed ends here.
    if (p_error == QProcess::FailedToStart)
        finish(-1, tr("The network drive command could not be started."));
}

void NetDriveProcess::slot_timeout()
{
    if (flagDone)
        return;
    // The killed process still reports its end later; flagDone makes that a no-op.
    process->kill();
    finish(-1, QString());
}

void NetDriveProcess::finish(int p_exitCode, const QString &p_error)
{
    if (flagDone)
        return;
    flagDone = true;
    timer->stop();
    emit signal_finished(p_exitCode, p_error);
}
