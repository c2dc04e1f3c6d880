#pragma once
// The content kinds of the chart and genre sub-paths; their key names
// ("track", "album", "mv") are the path steps.
#include <QObject>

namespace bugs {

class ConvertGenreCode_BugsAPI : public QObject
{
    Q_OBJECT
public:
    enum class ContentType {
        track = 0,
        album = 1,
        mv = 2,
    };
    Q_ENUM(ContentType)
};

} // namespace bugs
