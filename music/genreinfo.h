#pragma once
// The page of one genre of the device library and its tracks, as the genre
// tile hands them over.
#include "music/abstracttrackgroupinfo.h"

class GenreInfo : public AbstractTrackGroupInfo
{
    Q_OBJECT
public:
    explicit GenreInfo(QWidget *parent = nullptr);
};
