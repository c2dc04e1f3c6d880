#include "qobuz/qobuzsearchplaylistall.h"

namespace qobuz {

QobuzSearchPlaylistAll::QobuzSearchPlaylistAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
