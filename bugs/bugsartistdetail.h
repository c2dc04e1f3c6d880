#pragma once
// One Bugs artist: header, top tracks and album rows.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsArtistDetail : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsArtistDetail(QWidget *parent = nullptr);
};

} // namespace bugs
