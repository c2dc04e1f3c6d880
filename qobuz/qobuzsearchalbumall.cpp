#include "qobuz/qobuzsearchalbumall.h"

namespace qobuz {

QobuzSearchAlbumAll::QobuzSearchAlbumAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
