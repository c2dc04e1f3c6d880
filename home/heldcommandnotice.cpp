#include "home/heldcommandnotice.h"

#include "core/devicecommandgate.h"
#include "widget/devicecommandnotice.h"

#include <QCoreApplication>

void HeldCommandNotice::install()
{
    static bool flagInstalled = false;
    if (flagInstalled)
        return;
    flagInstalled = true;
    // Queued: a page that tells of its failed command does so first, where
    // it stands, and the notice up already is not doubled.
    QObject::connect(DeviceCommandGate::getInstance(), &DeviceCommandGate::signal_withheld,
                     QCoreApplication::instance(), [] { DeviceCommandNotice::heldBack(); }, Qt::QueuedConnection);
}
