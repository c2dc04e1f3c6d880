#pragma once
// Every album found by a Bugs search.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsSearchAlbumAll : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsSearchAlbumAll(QWidget *parent = nullptr);
};

} // namespace bugs
