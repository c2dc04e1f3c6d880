#pragma once
// The member's liked tracks, albums, artists and PD albums.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsMyLikeMusic : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsMyLikeMusic(QWidget *parent = nullptr);
};

} // namespace bugs
