#include "qobuz/qobuzmyplaylistdetail.h"

namespace qobuz {

QobuzMyPlaylistDetail::QobuzMyPlaylistDetail(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
