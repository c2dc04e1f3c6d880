#pragma once
// The genre and theme chooser of the explore page.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsThemesChoose : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsThemesChoose(QWidget *parent = nullptr);
};

} // namespace bugs
