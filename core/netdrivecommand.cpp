/*
 * Decides which kind of command object a caller gets: an installed factory comes first, then the
 * form compiled in for the platform.
 */
#include "core/netdrivecommand.h"

#include "core/netdriveprocess.h"
#include "core/netdriveunavailable.h"

namespace {

NetDriveCommand::Factory &netDriveFactory()
{
    // Local to the function, so it exists before its first use, whatever the order of static
    // initialisation.
    static NetDriveCommand::Factory factory;
    return factory;
}

} // namespace

NetDriveCommand::NetDriveCommand(QObject *parent)
    : QObject(parent)
{
}

NetDriveCommand *NetDriveCommand::create(QObject *p_parent)
{
    if (netDriveFactory())
        return netDriveFactory()(p_parent);
#ifdef Q_OS_WIN
    return new NetDriveProcess(QStringLiteral("net.exe"), p_parent);
#else
    return new NetDriveUnavailable(p_parent);
#endif
}

void NetDriveCommand::setFactory(Factory p_factory)
{
    netDriveFactory() = std::move(p_factory);
}
