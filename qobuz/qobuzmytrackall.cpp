#include "qobuz/qobuzmytrackall.h"

namespace qobuz {

QobuzMyTrackAll::QobuzMyTrackAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
