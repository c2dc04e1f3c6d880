#include "qobuz/qobuzalbumlistall.h"

namespace qobuz {

QobuzAlbumListAll::QobuzAlbumListAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
