#include "widget/procstardata.h"

namespace common {

ProcStarData::ProcStarData(QObject *parent)
    : QObject(parent)
{
}

bool ProcStarData::isLibraryMode(OptMorePopup::PopupMenuMode p_mode)
{
    return p_mode == OptMorePopup::Music_Album || p_mode == OptMorePopup::Music_Playlist
           || p_mode == OptMorePopup::Music_Track || p_mode == OptMorePopup::Lirktube_Video;
}

void ProcStarData::request_getStarRate(OptMorePopup::PopupMenuMode p_mode, QString p_id)
{
    Q_UNUSED(p_id)
    if (!isLibraryMode(p_mode))
        emit signal_completed_getStarRate(0);
}

void ProcStarData::request_setStarRate(OptMorePopup::PopupMenuMode p_mode, QString p_id, int p_starRate)
{
    Q_UNUSED(p_id)
    starRate = p_starRate;
    if (!isLibraryMode(p_mode))
        emit signal_completed_setStarRate(starRate);
}

} // namespace common
