#include "core/quitsignalnotifier.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the handler, read on the event loop's thread. Both ends are
// non-blocking, so the handler never waits, and close-on-exec, so no
// program started from here holds them.
int quitSignalSockets[2] = {-1, -1};

void handleQuitSignals(void (*p_handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = p_handler;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Async-signal-safe only: sigaction and write.
void writeQuitSignalByte(int)
{
    const int savedErrno = errno;
    handleQuitSignals(SIG_DFL);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(quitSignalSockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace
#endif

QuitSignalNotifier::QuitSignalNotifier(QObject *parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, quitSignalSockets) != 0)
        return;
    auto *notifier = new QSocketNotifier(quitSignalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignalNotifier::slot_signalled);
    handleQuitSignals(writeQuitSignalByte);
#endif
}

void QuitSignalNotifier::slot_signalled()
{
#ifdef Q_OS_UNIX
    auto *notifier = qobject_cast<QSocketNotifier *>(sender());
    notifier->setEnabled(false);
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(quitSignalSockets[1], &byte, 1);
    emit signal_quitAsked();
#endif
}
