#pragma once
// The star rating (0 to 5) of the item of an item "more" menu, keyed by the
// menu's mode. Only device-library albums are looked up on the device; the
// streaming-service modes are answered with 0 at once, the other library
// modes not at all. One object per question; the menu owns it.
#include <QJsonObject>
#include <QObject>
#include <QString>

#include "widget/optmoretypes.h"

namespace common {

class ProcStarData : public QObject {
    Q_OBJECT
public:
    explicit ProcStarData(QObject *parent = nullptr);

    // Music_Album asks the device and answers later (0 when that fails or
    // the id names no library item); the streaming-service modes and None
    // are answered with 0 before returning; the other library modes never.
    void request_getStarRate(OptMoreTypes::PopupMenuMode p_mode, QString p_id);
    // Keeps the rate; every mode but the library ones is answered with it
    // at once. Nothing is sent.
    void request_setStarRate(OptMoreTypes::PopupMenuMode p_mode, QString p_id, int p_starRate);

signals:
    void signal_completed_getStarRate(int starRate);
    void signal_completed_setStarRate(int starRate);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    static bool isLibraryMode(OptMoreTypes::PopupMenuMode p_mode);
    static bool isLibraryId(const QString &p_id);

    int starRate = 0;
};

} // namespace common
