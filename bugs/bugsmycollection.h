#pragma once
// The member's liked music, listening history and own albums.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsMyCollection : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsMyCollection(QWidget *parent = nullptr);
};

} // namespace bugs
