/*
 * Sets up the shared featured page with the paths for new albums and tracks.
 */
#include "tidal/tidalnewmain.h"

#include "core/constants.h"

namespace tidal {

TidalNewMain::TidalNewMain(QWidget *parent)
    : AbstractTidalFeaturedMain({TIDAL_TITLE_NEW, "featured/new/albums", "featured/new/tracks", false}, parent)
{
}

} // namespace tidal
