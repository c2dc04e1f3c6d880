#pragma once
// The first Bugs page: new music tiles and the real-time chart.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsHome : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsHome(QWidget *parent = nullptr);
};

} // namespace bugs
