#pragma once
// The network-drive command where the platform has none the program can
// use: every command ends at once, unsuccessful, saying so.
#include "core/netdrivecommand.h"

class NetDriveUnavailable : public NetDriveCommand
{
    Q_OBJECT
public:
    explicit NetDriveUnavailable(QObject *parent = nullptr);

    void start(const QStringList &p_arguments) override;
};
