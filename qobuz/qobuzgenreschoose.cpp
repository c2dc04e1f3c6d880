#include "qobuz/qobuzgenreschoose.h"

namespace qobuz {

QobuzGenresChoose::QobuzGenresChoose(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
