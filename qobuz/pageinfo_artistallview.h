#pragma once
// What a Qobuz artist view-all page lists.
#include <QString>

namespace qobuz {

struct PageInfo_ArtistAllView {
    QString api_subPath;
    QString pathTitle;
    int artist_id = 0;
};

} // namespace qobuz
