#pragma once
// Every PD album found by a Bugs search.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsSearchPD_AlbumAll : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsSearchPD_AlbumAll(QWidget *parent = nullptr);
};

} // namespace bugs
