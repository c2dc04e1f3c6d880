#pragma once
// Client of the Bugs open API.
#include <QObject>
#include <QString>

namespace bugs {

class ProcBugsAPI : public QObject {
    Q_OBJECT
public:
    explicit ProcBugsAPI(QObject *parent);

    // The client-information text sent as the User-Agent of Bugs requests:
    // client kind, name and version, the current device's token and version,
    // "PC" and "COMPANY", joined by "|".
    static QString makeClientInfo();
};

} // namespace bugs
