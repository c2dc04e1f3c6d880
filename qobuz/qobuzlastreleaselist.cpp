#include "qobuz/qobuzlastreleaselist.h"

namespace qobuz {

QobuzLastReleaseList::QobuzLastReleaseList(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
