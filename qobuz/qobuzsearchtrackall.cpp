#include "qobuz/qobuzsearchtrackall.h"

namespace qobuz {

QobuzSearchTrackAll::QobuzSearchTrackAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
