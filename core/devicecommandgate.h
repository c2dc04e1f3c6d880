#pragma once
// Holds back the commands for the chosen device while it is shown as not
// answering: a device that stalls still takes connections into its kernel,
// and would run later what it was sent meanwhile. The poll, the search's
// probes and the connection request still go, so that the device is found
// again; the first good poll opens the gate. Whatever holds a command back
// says so here, so that the user is told whatever page sent it.
#include <QObject>
#include <QUrl>

class DeviceCommandGate : public QObject {
    Q_OBJECT
public:
    static DeviceCommandGate *getInstance();

    // p_url is a request for the chosen device's control port that must not
    // go out now.
    static bool isWithheld(const QUrl &p_url);
    // A command was held back (each one: the shell tells once for a burst).
    void noteWithheld();

signals:
    void signal_withheld();

private:
    DeviceCommandGate() = default;
};
