#pragma once
// One of the member's own albums (playlists).
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsMyAlbumDetail : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsMyAlbumDetail(QWidget *parent = nullptr);
};

} // namespace bugs
