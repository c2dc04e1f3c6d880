#pragma once
// Holds back the commands for the chosen device while it is shown as not
// answering: a device that stalls still takes connections into its kernel,
// and would run later what it was sent meanwhile. The poll, the search's
// probes and the connection request still go, so that the device is found
// again; the first good poll opens the gate.
#include <QUrl>

class DeviceCommandGate {
public:
    // p_url is a request for the chosen device's control port that must not
    // go out now.
    static bool isWithheld(const QUrl &p_url);

    DeviceCommandGate() = delete;
};
