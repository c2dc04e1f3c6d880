#include "qobuz/qobuzmyfavorites.h"

namespace qobuz {

QobuzMyFavorites::QobuzMyFavorites(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
