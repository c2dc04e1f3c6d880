#pragma once
// TIDAL services for the views outside the TIDAL section that show what the
// device plays (the now-playing bar, the full-screen view).
#include <QJsonObject>
#include <QObject>

namespace tidal {

class ProcTidal_forOuter : public QObject {
    Q_OBJECT
public:
    explicit ProcTidal_forOuter(QObject *parent);

    // Ids of the TIDAL API objects the device reports; 0 when absent.
    static int get_trackId(const QJsonObject &p_jsonObject);
    static int get_videoId(const QJsonObject &p_jsonObject);
};

} // namespace tidal
