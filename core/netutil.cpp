/*
 * Picks the first address in the list's order that has an IPv4 form and is not 127.0.0.1.
 */
#include "core/netutil.h"

#include <QNetworkInterface>

QString NetUtil::localIPv4()
{
    return firstIPv4(QNetworkInterface::allAddresses());
}

QString NetUtil::firstIPv4(const QList<QHostAddress> &p_addresses)
{
    const QHostAddress loopback(QHostAddress::LocalHost);
    for (const QHostAddress &address : p_addresses) {
        bool flagIPv4 = false;
        const quint32 value = address.toIPv4Address(&flagIPv4);
        if (flagIPv4 && QHostAddress(value) != loopback)
            return QHostAddress(value).toString();
    }
    return QString();
}
