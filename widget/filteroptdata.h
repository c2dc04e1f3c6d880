#pragma once
// One choice of the service filter popup: the value a page filters by and
// the text of its button.
#include <QString>
#include <QVariant>

namespace bugs {

struct FilterOptData {
    QVariant opt_code;
    QString opt_name;
};

} // namespace bugs
