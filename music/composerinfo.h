#pragma once
// The page of one composer of the device library and the composer's tracks,
// as the composer tile hands them over.
#include "music/abstracttrackgroupinfo.h"

class ComposerInfo : public AbstractTrackGroupInfo
{
    Q_OBJECT
public:
    explicit ComposerInfo(QWidget *parent = nullptr);
};
