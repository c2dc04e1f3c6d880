#pragma once
// One tag of a Bugs theme.
#include <QMetaType>
#include <QString>

namespace bugs {

struct BugsTag
{
    int tag_id = 0;
    QString tag_nm;
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::BugsTag)
