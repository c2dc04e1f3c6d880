#pragma once
// The network-drive command as tests see it: installed, every command the
// program runs is recorded with its argument list and ends, from the event
// loop, with the exit code chosen here (0 unless set). Nothing is run.
#include <QList>
#include <QStringList>

namespace NetDriveRecorder {

// From now on NetDriveCommand::create() gives recording commands; the
// record is emptied and the exit code and delay go back to 0.
void install();
// Back to the platform's own form.
void uninstall();

QList<QStringList> calls();
void clear();
// The exit code of every later command.
void setExitCode(int p_code);
// How long each later command takes, in milliseconds.
void setDelay(int p_ms);

} // namespace NetDriveRecorder
