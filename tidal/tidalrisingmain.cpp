/*
 * Hands the featured-page base its title, album path and track path; everything else is inherited.
 */
#include "tidal/tidalrisingmain.h"

#include "core/constants.h"

namespace tidal {

TidalRisingMain::TidalRisingMain(QWidget *parent)
    : AbstractTidalFeaturedMain({TIDAL_TITLE_RISING, "rising/new/albums", "rising/new/tracks", true}, parent)
{
}

} // namespace tidal
