#include "qobuz/qobuztrackslistall.h"

namespace qobuz {

QobuzTracksListAll::QobuzTracksListAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
