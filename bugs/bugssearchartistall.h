#pragma once
// Every artist found by a Bugs search.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsSearchArtistAll : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsSearchArtistAll(QWidget *parent = nullptr);
};

} // namespace bugs
