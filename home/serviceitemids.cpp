/*
 * Hands the now-playing record a function that sends an item to the reader of its own service,
 * chosen by play type.
 */
#include "home/serviceitemids.h"

#include "bugs/procbugs_forouter.h"
#include "core/datanowplaying.h"
#include "qobuz/procqobuz_forouter.h"
#include "tidal/proctidal_forouter.h"

void ServiceItemIds::install()
{
    DataNowPlaying::setServiceItemIdReader(&ServiceItemIds::read);
}

// The comparison is exact, letter case included. With a play type outside these five, p_id is left
// as the caller set it.
bool ServiceItemIds::read(const QString &p_playType, const QJsonObject &p_item, int &p_id)
{
    if (p_playType == "TIDAL")
        p_id = tidal::ProcTidal_forOuter::get_trackId(p_item);
    else if (p_playType == "TIDAL_VIDEO")
        p_id = tidal::ProcTidal_forOuter::get_videoId(p_item);
    else if (p_playType == "BUGS")
        p_id = bugs::ProcBugs_forOuter::get_trackId(p_item);
    else if (p_playType == "BUGS_MV")
        p_id = bugs::ProcBugs_forOuter::get_videoId(p_item);
    else if (p_playType == "QOBUZ")
        p_id = qobuz::ProcQobuz_forOuter::get_trackId(p_item);
    else
        return false;
    return true;
}
