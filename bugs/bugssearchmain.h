#pragma once
// The Bugs search overview.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsSearchMain : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsSearchMain(QWidget *parent = nullptr);
};

} // namespace bugs
