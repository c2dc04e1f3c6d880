#include "qobuz/qobuzmyalbumall.h"

namespace qobuz {

QobuzMyAlbumAll::QobuzMyAlbumAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
