#pragma once
// The SMB hosts on the PC's own network: each scan looks for machines that
// accept the SMB port and lists them in the order they answer. A host the
// PC can browse is handed on by signal; one it cannot first asks for a
// login. Each scan runs in a thread of its own; a new scan stops the one
// before, and results of an earlier scan are dropped by their scan id.
#include "core/findsmbip.h"
#include "core/netutil.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QThread;
class QVBoxLayout;

class MusicFolder_Network : public QWidget
{
    Q_OBJECT
public:
    explicit MusicFolder_Network(QWidget *parent = nullptr);
    ~MusicFolder_Network() override;

    // A new scan, unless hosts are listed already and p_flagForce is false.
    void findHosts(bool p_flagForce);

    // The PC's own address, which is never listed (tests; the machine's
    // first IPv4 address otherwise).
    void setOwnAddress(const QString &p_ip) { ownAddress = p_ip; flagOwnAddressSet = true; }
    // The SMB port (tests; 445 otherwise).
    void setScanPort(quint16 p_port) { scanPort = p_port; }
    // Whether a host's share root can be read (tests; the PC's own look otherwise).
    void setHostRootTest(FindSMBIP::RootTest p_test) { rootTest = std::move(p_test); }
    qint64 currentScanId() const { return scanId; }

signals:
    void signal_clickedHost(QString p_ip, QString p_hostName);

public slots:
    void findedIP(qint64 p_uuid, QString p_ip, QString p_hostName, bool flagOn);

private slots:
    void slot_clickedHost();

private:
    QString myAddress();
    void appendHostRow(const QString &p_ip, const QString &p_hostName, bool p_flagOn);
    void stopScans();

    NetUtil netUtil;
    QString ownAddress;
    bool flagOwnAddressSet = false;
    quint16 scanPort = 445;
    FindSMBIP::RootTest rootTest = &FindSMBIP::shareRootReadable;
    qint64 scanId = 0;
    QString scanOwnAddress; // the PC's address when the current scan began
    QVBoxLayout *vl_hosts = nullptr;
    QList<QPointer<QThread>> scanThreads;
};
