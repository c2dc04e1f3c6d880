#include "core/datanetworkfolder.h"

DataNetworkFolder::DataNetworkFolder(QObject *parent)
    : QObject(parent)
{
    // Until told otherwise an entry is a folder on a network server.
    entry.isDir = true;
    entry.isServer = true;
}
