#pragma once
// A program a test starts that ends with it: the kernel kills it when the
// thread that started it goes (a parent-death signal, so start it from the
// test's main thread), and an alarm of its own ends it after a lifetime
// even where that signal never comes. It may run in a network namespace
// entered by a descriptor held open (never by a pid, which may be
// another's by then), in a new namespace of its own, and get one held
// descriptor handed on to it under its own number.
#include <QProcess>

class TestNetworkProcess : public QProcess {
    Q_OBJECT
public:
    // Longer than any test class may run under CTest.
    static const unsigned kLifetimeS = 600;

    explicit TestNetworkProcess(QObject *parent = nullptr);

    // The namespace it runs in, by a descriptor of it; -1: this process's.
    void setNetNamespace(int p_fd) { m_netFd = p_fd; }
    // A new network namespace of its own, holding only loopback.
    void setOwnNetNamespace(bool p_flagOwn) { m_flagOwnNet = p_flagOwn; }
    // p_fd stays open in the program, as /proc/self/fd/<p_fd>.
    void setHandedDescriptor(int p_fd) { m_handedFd = p_fd; }

protected:
    void setupChildProcess() override;

private:
    qint64 m_parentPid = 0;
    int m_netFd = -1;
    int m_handedFd = -1;
    bool m_flagOwnNet = false;
};
