#pragma once
// One music-PD album: its header, tags and tracks.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsPDAlbumDetail : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsPDAlbumDetail(QWidget *parent = nullptr);
};

} // namespace bugs
