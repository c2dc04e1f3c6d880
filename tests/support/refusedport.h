#pragma once
// A loopback port where a connection is refused, and stays so while this
// lives: the port is bound but never listened on, so no other test's
// server, started meanwhile, can take it and answer in its place (as it
// could a port a closed server had just given up).
#include <QString>

class RefusedPort {
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort &) = delete;
    RefusedPort &operator=(const RefusedPort &) = delete;

    // 0 when no port could be bound.
    quint16 port() const { return boundPort; }
    // "http://127.0.0.1:PORT".
    QString baseUrl() const;

private:
    int fd = -1;
    quint16 boundPort = 0;
};
