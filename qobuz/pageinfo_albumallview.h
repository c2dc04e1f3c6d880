#pragma once
// What a Qobuz album view-all page lists: the web-API path it pages
// through and that path's arguments.
#include <QString>

namespace qobuz {

struct PageInfo_AlbumAllView {
    QString api_subPath;
    QString pathTitle;
    QString type;
    QString page; // passed through unchanged
    int genre_id = 0;  // 0: none
    int artist_id = 0; // 0: none
};

} // namespace qobuz
