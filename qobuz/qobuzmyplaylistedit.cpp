#include "qobuz/qobuzmyplaylistedit.h"

namespace qobuz {

QobuzMyPlaylistEdit::QobuzMyPlaylistEdit(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
