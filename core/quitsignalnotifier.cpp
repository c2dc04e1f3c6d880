#include "core/quitsignalnotifier.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int quitSignalSockets[2] = {-1, -1};

void writeQuitSignalByte(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(quitSignalSockets[0], &byte, 1);
}

} // namespace
#endif

QuitSignalNotifier::QuitSignalNotifier(QObject *parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitSignalSockets) != 0)
        return;
    auto *notifier = new QSocketNotifier(quitSignalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignalNotifier::slot_signalled);
    struct sigaction action = {};
    action.sa_handler = writeQuitSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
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
