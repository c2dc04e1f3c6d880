#pragma once
// SIGTERM and SIGINT reported on the event loop's thread, so that a program
// ends them as it ends a quit (its destructors run, the window stores its
// size). The handler only writes a byte to a socket pair; the signal is
// emitted when the notifier sees it, once, for the first of them. One per
// program; on systems without those signals it never emits.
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
