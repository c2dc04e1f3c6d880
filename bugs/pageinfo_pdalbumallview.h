#pragma once
// The navigation data of the music-PD album list page.
#include <QString>

namespace bugs {

struct PageInfo_PDAlbumAllView
{
    QString sortOpt;   // a key name of the PD-album sort choice
    QString tag_ids;   // passed to the service as it stands
    QString mainTitle;

    bool operator==(const PageInfo_PDAlbumAllView &o) const
    {
        return sortOpt == o.sortOpt && tag_ids == o.tag_ids && mainTitle == o.mainTitle;
    }
};

} // namespace bugs
