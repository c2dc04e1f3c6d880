#pragma once
// A like change of one shown item; travels with the like request and comes
// back with its answer, so the page finds the row again.
#include <QString>

namespace bugs {

struct FavoriteUpdateData
{
    int section = 0;   // which list of the page
    int index = 0;     // row or tile in that list
    bool likes_yn = false;   // the new state
    QString data_id;   // the item's id as decimal text
};

// The page base's name for it.
using ItemPositionData = FavoriteUpdateData;

} // namespace bugs
