#include "qobuz/qobuzappearsonlistall.h"

namespace qobuz {

QobuzAppearsonListAll::QobuzAppearsonListAll(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
}

} // namespace qobuz
