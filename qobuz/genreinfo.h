#pragma once
// One entry of the Qobuz genre list.
#include <QString>

namespace qobuz {

struct GenreInfo {
    int id = 0;
    QString name;
    QString slug;
};

} // namespace qobuz
