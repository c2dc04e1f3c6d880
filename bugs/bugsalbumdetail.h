#pragma once
// One Bugs album: its header and tracks.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsAlbumDetail : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsAlbumDetail(QWidget *parent = nullptr);
};

} // namespace bugs
