/*
 * Port 0 makes the kernel choose a free loopback port, whose number is read back and kept for
 * baseUrl(); the open socket holds the port until the destructor closes it.
 */
#include "refusedport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

RefusedPort::RefusedPort()
{
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    // Zero-initialised, so sin_port is 0 when bind() is called.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    boundPort = ntohs(address.sin_port);
}

RefusedPort::~RefusedPort()
{
    if (fd >= 0)
        ::close(fd);
}

QString RefusedPort::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(boundPort);
}
