#pragma once
// Qobuz services for the views outside the Qobuz section that show what the
// device plays (the now-playing bar, the full-screen view).
#include <QJsonObject>
#include <QObject>

namespace qobuz {

class ProcQobuz_forOuter : public QObject {
    Q_OBJECT
public:
    explicit ProcQobuz_forOuter(QObject *parent);

    // Id of the Qobuz API track the device reports; 0 when absent.
    static int get_trackId(const QJsonObject &p_jsonObject);
};

} // namespace qobuz
