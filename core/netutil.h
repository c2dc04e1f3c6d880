#pragma once
// The PC's own IPv4 address, as the device connection and the scans need it.
#include <QHostAddress>
#include <QList>
#include <QString>

class NetUtil {
public:
    // First non-loopback address with an IPv4 form; empty when there is none.
    QString localIPv4();

    // The choice itself, apart from the machine's address list.
    static QString firstIPv4(const QList<QHostAddress> &p_addresses);
};
