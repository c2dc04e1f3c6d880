#include "qobuz/qobuzmyplaylistall.h"

namespace qobuz {

QobuzMyPlaylistAll::QobuzMyPlaylistAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
