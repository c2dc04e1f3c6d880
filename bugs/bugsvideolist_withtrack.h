#pragma once
// The music videos of a track.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsVideoList_withTrack : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsVideoList_withTrack(QWidget *parent = nullptr);
};

} // namespace bugs
