#include "qobuz/qobuzmyartistall.h"

namespace qobuz {

QobuzMyArtistAll::QobuzMyArtistAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
