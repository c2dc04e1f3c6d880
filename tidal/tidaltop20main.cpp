/*
 * Hands the featured-page base the title and the two paths of the top lists.
 */
#include "tidal/tidaltop20main.h"

#include "core/constants.h"

namespace tidal {

TidalTop20Main::TidalTop20Main(QWidget *parent)
    : AbstractTidalFeaturedMain({TIDAL_TITLE_TOP, "featured/top/albums", "featured/top/tracks", true}, parent)
{
}

} // namespace tidal
