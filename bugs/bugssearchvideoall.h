#pragma once
// Every music video found by a Bugs search.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsSearchVideoAll : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsSearchVideoAll(QWidget *parent = nullptr);
};

} // namespace bugs
