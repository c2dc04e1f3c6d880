#include "qobuz/qobuzmycollection.h"

namespace qobuz {

QobuzMycollection::QobuzMycollection(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
