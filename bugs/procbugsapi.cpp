#include "bugs/procbugsapi.h"

#include "core/global.h"
#include "core/networkhttp.h"

#include <QStringList>

namespace {

// The HTTP client sends this text as the User-Agent of Bugs requests.
[[maybe_unused]] const bool clientInfoRegistered = [] {
    NetworkHttp::setBugsClientInfoSource(&bugs::ProcBugsAPI::makeClientInfo);
    return true;
}();

} // namespace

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
