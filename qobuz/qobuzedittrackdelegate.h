#pragma once
// Row of the Qobuz own-playlist editor: the edit row of TIDAL's editor,
// which reads the same edit-row form.
#include "widget/delegate/tidaledittrackdelegate.h"

namespace qobuz {

class QobuzEditTrackDelegate : public tidal::TidalEditTrackDelegate {
    Q_OBJECT
public:
    explicit QobuzEditTrackDelegate(QObject *parent = nullptr);
};

} // namespace qobuz
