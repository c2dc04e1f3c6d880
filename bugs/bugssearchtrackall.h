#pragma once
// Every track found by a Bugs search.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsSearchTrackAll : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsSearchTrackAll(QWidget *parent = nullptr);
};

} // namespace bugs
