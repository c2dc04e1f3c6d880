#pragma once
// The star rating of an item of the item more menu, keyed by the menu's
// mode. Smallest form: the answers given at once; the device look-up of
// music albums comes with the shared widgets' star ratings.
#include <QObject>
#include <QString>

#include "playback/optmorepopup.h"

namespace common {

class ProcStarData : public QObject {
    Q_OBJECT
public:
    explicit ProcStarData(QObject *parent = nullptr);

    // The streaming-service modes and None are answered with 0 at once,
    // before returning; the music and LirkTube modes are not answered.
    void request_getStarRate(OptMorePopup::PopupMenuMode p_mode, QString p_id);
    // Keeps the rate; every mode but the music and LirkTube ones is
    // answered with it at once.
    void request_setStarRate(OptMorePopup::PopupMenuMode p_mode, QString p_id, int p_starRate);

signals:
    void signal_completed_getStarRate(int starRate);
    void signal_completed_setStarRate(int starRate);

private:
    static bool isLibraryMode(OptMorePopup::PopupMenuMode p_mode);

    int starRate = 0;
};

} // namespace common
