#pragma once
// Tells the user that a command sent to the device failed or timed out, so
// that a press that did nothing is not left to guess. A burst of failures
// (a volume drag, presses while the device is away) shows one notice, not
// a pile of them.
#include <QCoreApplication>
#include <QString>

class QWidget;

class DeviceCommandNotice {
    Q_DECLARE_TR_FUNCTIONS(DeviceCommandNotice)
public:
    // "The device does not answer.", translated.
    static QString text();
    // Shows the notice for p_parent unless one is still up.
    static void failed(QWidget *p_parent);

    DeviceCommandNotice() = delete;
};
