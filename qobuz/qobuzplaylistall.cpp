#include "qobuz/qobuzplaylistall.h"

namespace qobuz {

QobuzPlaylistAll::QobuzPlaylistAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
