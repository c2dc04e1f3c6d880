/*
 * Swaps the command factory for one whose commands note their arguments and report their end from
 * a timer. The record, exit code and delay sit in one static state shared by the commands, which
 * is why install() resets it as a whole.
 */
#include "netdriverecorder.h"

#include "core/netdrivecommand.h"

#include <QTimer>

namespace NetDriveRecorder {

namespace {

struct RecorderState {
    QList<QStringList> calls;
    int exitCode = 0;
    int delayMs = 0;
};

RecorderState &recorderState()
{
    static RecorderState s;
    return s;
}

class RecordedNetDrive : public NetDriveCommand
{
public:
    explicit RecordedNetDrive(QObject *parent)
        : NetDriveCommand(parent)
    {
    }

    void start(const QStringList &p_arguments) override
    {
        recorderState().calls.append(p_arguments);
        // The code is read at the start, so a change during the delay does not touch a command
        // under way. Even with a delay of 0 the signal comes after start() has returned.
        const int code = recorderState().exitCode;
        QTimer::singleShot(recorderState().delayMs, this, [this, code]() { emit signal_finished(code, QString()); });
    }
};

} // namespace

void install()
{
    recorderState() = RecorderState();
    NetDriveCommand::setFactory([](QObject *p_parent) { return new RecordedNetDrive(p_parent); });
}

void uninstall()
{
    NetDriveCommand::setFactory(NetDriveCommand::Factory());
}

QList<QStringList> calls()
{
    return recorderState().calls;
}

void clear()
{
    recorderState().calls.clear();
}

void setExitCode(int p_code)
{
    recorderState().exitCode = p_code;
}

void setDelay(int p_ms)
{
    recorderState().delayMs = p_ms;
}

} // namespace NetDriveRecorder
