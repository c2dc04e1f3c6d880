#include "bugs/procbugsapi.h"

#include "core/global.h"

#include <QStringList>

namespace bugs {

ProcBugsAPI::ProcBugsAPI(QObject *parent)
    : QObject(parent)
{
}

QString ProcBugsAPI::makeClientInfo()
{
    // The device fields are read at the moment of sending: empty while no
    // device is known.
    const QStringList fields{global.bugs_clientInfo.kind,
                             global.bugs_clientInfo.name,
                             global.bugs_clientInfo.version,
                             global.device.getDeviceLirkToken(),
                             global.device.getDeviceVersion(),
                             QStringLiteral("PC"),
                             QStringLiteral("COMPANY")};
    return fields.join(QLatin1Char('|'));
}

} // namespace bugs
