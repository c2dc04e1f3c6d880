#include "core/findsmbip.h"

#include "core/scanaddresssource.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>

FindSMBIP::FindSMBIP(QObject *parent)
    : QObject(parent)
{
}

FindSMBIP::~FindSMBIP()
{
    dropSockets();
    dropLookups();
}

void FindSMBIP::setData(qlonglong uuid, QString myIP)
{
    this->uuid = uuid;
    ipPrefix = ScanAddressSource::subnetPrefix(myIP);
}

void FindSMBIP::setPort(quint16 p_port)
{
    port = p_port;
}

void FindSMBIP::setRootTest(RootTest p_test)
{
    rootTest = std::move(p_test);
}

bool FindSMBIP::shareRootReadable(const QString &p_ip)
{
    return ScanAddressSource::permits(p_ip) && QFileInfo::exists(QStringLiteral("//") + p_ip + QLatin1Char('/'));
}

void FindSMBIP::findNetworkHost()
{
    // Probes of an earlier scan are aborted, so they can neither report into
    // this one nor end it early.
    dropSockets();
    dropLookups();
    count = 0;
    addresses = ScanAddressSource::candidates(ipPrefix, 0, 255);
    if (addresses.isEmpty()) {
        emit signal_endedFind();
        return;
    }
    for (const QString &ip : qAsConst(addresses)) {
        auto *socket = new QTcpSocket(this);
        sockets.append(socket);
        connect(socket, &QTcpSocket::connected, this, &FindSMBIP::connectedSocket);
        connect(socket, &QAbstractSocket::errorOccurred, this, &FindSMBIP::errorSocket);
        socket->connectToHost(QHostAddress(ip), port, QIODevice::ReadWrite);
    }
}

void FindSMBIP::connectedSocket()
{
    const int index = sockets.indexOf(qobject_cast<QTcpSocket *>(sender()));
    if (index < 0)
        return;
    const QString ip = addresses.at(index);
    endProbe(index);
    // The port is open, so the host is listed; it is "on" only when its share
    // root can be read, otherwise picking it asks for a login.
    reportHost(ip, rootTest && rootTest(ip));
}

void FindSMBIP::reportHost(const QString &p_ip, bool p_flagOn)
{
    // Loopback stand-ins are not looked up: the resolver may sit off the machine.
    if (ScanAddressSource::isLoopbackOnly()) {
        emit signal_findedSMBIP(uuid, p_ip, p_ip, p_flagOn);
        endIfDone();
        return;
    }
    // The name comes from a lookup that does not block this thread; the scan
    // ends once every found host has its name.
    const int lookupId = QHostInfo::lookupHost(p_ip, this, [this, p_ip, p_flagOn](const QHostInfo &p_info) {
        lookups.remove(p_info.lookupId());
        const QString name = p_info.error() == QHostInfo::NoError ? p_info.hostName() : QString();
        emit signal_findedSMBIP(uuid, p_ip, name.isEmpty() ? p_ip : name, p_flagOn);
        endIfDone();
    });
    lookups.insert(lookupId);
}

void FindSMBIP::endIfDone()
{
    if (count == addresses.size() && lookups.isEmpty())
        emit signal_endedFind();
}

void FindSMBIP::dropLookups()
{
    for (int lookupId : qAsConst(lookups))
        QHostInfo::abortHostLookup(lookupId);
    lookups.clear();
}

void FindSMBIP::errorSocket(QAbstractSocket::SocketError)
{
    const int index = sockets.indexOf(qobject_cast<QTcpSocket *>(sender()));
    if (index < 0)
        return;
    endProbe(index);
    endIfDone();
}

void FindSMBIP::endProbe(int p_index)
{
    QTcpSocket *socket = sockets.at(p_index);
    socket->disconnect(this);
    socket->close();
    socket->deleteLater();
    sockets[p_index] = nullptr;
    ++count;
}

void FindSMBIP::dropSockets()
{
    for (QTcpSocket *socket : qAsConst(sockets)) {
        if (!socket)
            continue;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    sockets.clear();
}
