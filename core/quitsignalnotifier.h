#pragma once
// SIGTERM and SIGINT reported on the event loop's thread, so that a program
// ends them as it ends a quit (its destructors run, the window stores its
// size). The handler only writes a byte to a socket pair and puts both
// signals back to their default: the signal is emitted once, for the first
// of them, and a second one ends the process at once, where a close hangs.
// One per program; on systems without those signals it never emits.
#include <QObject>

class QuitSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit QuitSignalNotifier(QObject *parent = nullptr);

signals:
    void signal_quitAsked();

private:
    void slot_signalled();
};
