#pragma once
// "Bugs Chart": the chart of a genre as tracks (with their positions),
// albums and music videos.
#include "bugs/abstractbugsmusictabs.h"

namespace bugs {

class BugsMusicChart : public AbstractBugsMusicTabs {
    Q_OBJECT
public:
    explicit BugsMusicChart(QWidget *parent = nullptr);
};

} // namespace bugs
