/*
 * Passes the parent on to TIDAL's edit-row delegate, adding nothing.
 */
#include "qobuz/qobuzedittrackdelegate.h"

namespace qobuz {

QobuzEditTrackDelegate::QobuzEditTrackDelegate(QObject *parent)
    : tidal::TidalEditTrackDelegate(parent)
{
}

} // namespace qobuz
