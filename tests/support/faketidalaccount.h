#pragma once
// Account routes of the fake TIDAL on the second API base: the genre and
// mood lists ({name, path} entries, as the explore pages read them) and the
// logout, answered with any status after any delay.
#include "faketidal.h"

#include <QList>
#include <QPair>

using TidalNamePaths = QList<QPair<QString, QString>>;

// A list of {"name", "path"} objects as "/genres" and "/moods" answer it.
QJsonArray tidalNamePathList(const TidalNamePaths &p_entries);
void routeTidalGenres(FakeTidal &p_tidal, const TidalNamePaths &p_entries, int p_delayMs = 0);
void routeTidalMoods(FakeTidal &p_tidal, const TidalNamePaths &p_entries, int p_delayMs = 0);
void routeTidalLogout(FakeTidal &p_tidal, int p_status = 200, int p_delayMs = 0);
