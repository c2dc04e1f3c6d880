#pragma once
// What a Qobuz playlist view-all page lists.
#include <QString>

namespace qobuz {

struct PageInfo_PlaylistAllView {
    QString api_subPath;
    QString pathTitle;
    QString type;
    int genre_id = 0;
};

} // namespace qobuz
