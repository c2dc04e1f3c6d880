#pragma once
// The Bugs chart of a genre: tracks, albums and videos.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsMusicChart : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsMusicChart(QWidget *parent = nullptr);
};

} // namespace bugs
