#pragma once
// The Bugs account page.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsSettings : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsSettings(QWidget *parent = nullptr);
};

} // namespace bugs
