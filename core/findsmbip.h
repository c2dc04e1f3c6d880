#pragma once
// Looks for machines that accept connections on the SMB port, among the
// addresses the scan source gives for the PC's network, and tells for each
// whether the PC can read its share root. Lives on a worker thread of its
// owner; every result carries the owner's scan id.
#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QTcpSocket;

class FindSMBIP : public QObject {
    Q_OBJECT
public:
    explicit FindSMBIP(QObject *parent = nullptr);
    ~FindSMBIP() override;

    void setData(qlonglong uuid, QString myIP);
    // 445 in the product.
    void setPort(quint16 p_port);

    // Whether the PC can read the share root of a host that answered; it
    // runs on the finder's thread and may block there.
    using RootTest = std::function<bool(const QString &p_ip)>;
    void setRootTest(RootTest p_test);
    // The operating system's look at "//ip/" (never for an address the scan
    // source does not permit).
    static bool shareRootReadable(const QString &p_ip);

signals:
    void signal_startFind();
    void signal_findedSMBIP(qlonglong p_uuid, QString p_ip, QString p_hostName, bool flagOn);
    void signal_endedFind();

public slots:
    void findNetworkHost();

private slots:
    void connectedSocket();
    void errorSocket(QAbstractSocket::SocketError);

private:
    void endProbe(int p_index);
    void dropSockets();
    void reportHost(const QString &p_ip, bool p_flagOn);
    void endIfDone();
    void dropLookups();

    qlonglong uuid = 0;
    QString ipPrefix;
    QList<QTcpSocket *> sockets;
    QStringList addresses; // the address of each probe, same order as sockets
    int count = 0;
    QSet<int> lookups; // host-name lookups still running

    quint16 port = 445;
    RootTest rootTest = &FindSMBIP::shareRootReadable;
};
