#pragma once
// PD albums, latest and popular, and the theme buttons.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsExplore : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsExplore(QWidget *parent = nullptr);
};

} // namespace bugs
