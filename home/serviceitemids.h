#pragma once
// How the now-playing state tells one TIDAL, Bugs or Qobuz item from
// another: by the id the service's own record gives it.
#include <QJsonObject>
#include <QString>

class ServiceItemIds {
public:
    // Registers read() with the now-playing record.
    static void install();
    // False for play types that are not told apart by a service id.
    static bool read(const QString &p_playType, const QJsonObject &p_item, int &p_id);
};
