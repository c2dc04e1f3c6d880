#pragma once
// The navigation data of an artist's album and track list pages; the
// options are the key names of the API client's filter and sort choices.
#include <QString>

namespace bugs {

struct PageInfo_ofArtist
{
    int artist_id = 0;
    QString filterOpt;
    QString sortOpt;
    QString mainTitle;

    bool operator==(const PageInfo_ofArtist &o) const
    {
        return artist_id == o.artist_id && filterOpt == o.filterOpt && sortOpt == o.sortOpt
            && mainTitle == o.mainTitle;
    }
};

} // namespace bugs
