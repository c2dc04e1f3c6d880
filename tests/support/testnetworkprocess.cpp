#include "testnetworkprocess.h"

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

TestNetworkProcess::TestNetworkProcess(QObject *parent)
    : QProcess(parent)
    , m_parentPid(getpid())
{
}

// Between fork and exec: system calls only. Any that fails ends the child
// before the program runs, which reads as the program failing.
void TestNetworkProcess::setupChildProcess()
{
    // The test may have gone between the fork and the signal's setting.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != m_parentPid)
        _exit(127);
    // An alarm outlives exec; its default action ends the program.
    alarm(kLifetimeS);
    if (m_netFd >= 0 && setns(m_netFd, CLONE_NEWNET) != 0)
        _exit(127);
    if (m_flagOwnNet && unshare(CLONE_NEWNET) != 0)
        _exit(127);
    if (m_handedFd >= 0 && fcntl(m_handedFd, F_SETFD, 0) != 0)
        _exit(127);
}
