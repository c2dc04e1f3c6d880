#pragma once
// Every track of a Bugs list path.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsTracksListAll : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsTracksListAll(QWidget *parent = nullptr);
};

} // namespace bugs
