#include "core/netdriveunavailable.h"

#include <QTimer>

NetDriveUnavailable::NetDriveUnavailable(QObject *parent)
    : NetDriveCommand(parent)
{
}

void NetDriveUnavailable::start(const QStringList &p_arguments)
{
    Q_UNUSED(p_arguments)
    // Reported from the event loop, as a real command would end.
    QTimer::singleShot(0, this, [this]() {
        emit signal_finished(-1, tr("Attaching a network share is not available on this system."));
    });
}
