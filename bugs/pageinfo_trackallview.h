#pragma once
// The navigation data of a track list page.
#include <QString>

namespace bugs {

struct PageInfo_TrackAllView
{
    QString api_subPath;   // whose tracks the page lists
    QString pathTitle;

    bool operator==(const PageInfo_TrackAllView &o) const
    {
        return api_subPath == o.api_subPath && pathTitle == o.pathTitle;
    }
};

} // namespace bugs
