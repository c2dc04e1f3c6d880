#pragma once
// What a Qobuz track view-all page lists.
#include <QString>

namespace qobuz {

struct PageInfo_TrackAllView {
    QString api_subPath;
    QString pathTitle;
    int artist_id = 0;
};

} // namespace qobuz
