#pragma once
// A small network of the test's own, made inside the suite's loopback-only
// namespace: a second network namespace, held by a descriptor of this
// process alone, joined to this process's namespace by one veth pair,
// 192.0.2.1 on this side and the device's addresses on the other,
// 192.0.2.0/24 only, no default route and nothing else. It refuses to
// start where this process sees any interface but loopback (it could then
// touch a real network) and the link an earlier run may have left, which
// it removes, and checks the routes of both sides before anything runs
// there. Programs started in
// the device's namespace and the link go with the object; killed, the
// process takes them along: its descriptor closes, the programs get their
// parent-death signal, and the namespace goes with the veth pair.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

class TestNetwork : public QObject {
    Q_OBJECT
public:
    // Addresses on the device's side; kDevice is the fake device's.
    static constexpr const char *kComputer = "192.0.2.1";
    static constexpr const char *kDevice = "192.0.2.77";

    explicit TestNetwork(QObject *parent = nullptr);
    ~TestNetwork() override;

    // Loopback, or an address of 192.0.2.0/24: all a fake may serve on.
    static bool isTestAddress(const QHostAddress &p_address);

    // Empty inside the loopback-only namespace scripts/test made, where a
    // network that cannot be made is a failure; else why not (the one
    // place where the network tests skip).
    static QString outsideTheSuite();
    // The interfaces this process's namespace holds, from its own view.
    static QStringList interfaces();

    // Makes the network with p_deviceAddresses on the device's side. False
    // with the reason in whyNot() when it cannot or must not be made here.
    bool start(const QStringList &p_deviceAddresses);
    QString whyNot() const { return m_whyNot; }

    // Starts p_program with p_arguments in the device's namespace; it goes
    // with the network. Null when it cannot start.
    QProcess *startInDevice(const QString &p_program, const QStringList &p_arguments);
    // Starts p_program there and waits for its first line on standard
    // output, which a fake prints once it serves; null when none came.
    QProcess *startServing(const QString &p_program, const QStringList &p_arguments);
    // What p_process printed on standard output so far.
    QByteArray output(QProcess *p_process);

    // Takes the device's side of the link down or brings it up.
    bool setDeviceLink(bool p_flagUp);

    // TCP sockets of this namespace connected or connecting to 192.0.2.0/24,
    // by state ("SYN_SENT", "ESTABLISHED", "FIN_WAIT1", ...).
    static QStringList socketsToTestNetwork();

    // Runs p_command (a program and its arguments) in the device's
    // namespace, or here when p_flagDevice is false; its standard output,
    // or a null array when it failed.
    QByteArray run(const QStringList &p_command, bool p_flagDevice);

private:
    bool fail(const QString &p_why);
    bool removeLeftLink();
    bool makeLink(const QStringList &p_deviceAddresses);
    bool routesAreOurs(bool p_flagDevice);
    void stop();

    // The device's namespace; nothing else holds it.
    int m_deviceNet = -1;
    QList<QProcess *> m_programs;
    QString m_whyNot;
    bool m_flagLink = false;
};
