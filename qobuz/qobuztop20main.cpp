/*
 * Only hands its own two texts to QobuzNewMain.
 */
#include "qobuz/qobuztop20main.h"

namespace qobuz {

QobuzTop20Main::QobuzTop20Main(QWidget *parent)
    : QobuzNewMain("TOP", "top", parent)
{
}

} // namespace qobuz
