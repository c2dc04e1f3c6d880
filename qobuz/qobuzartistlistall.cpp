#include "qobuz/qobuzartistlistall.h"

namespace qobuz {

QobuzArtistListAll::QobuzArtistListAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
