#include "qobuz/qobuzsearchartistall.h"

namespace qobuz {

QobuzSearchArtistAll::QobuzSearchArtistAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
