#pragma once
// "New Music": the newest tracks, albums and music videos of a genre.
#include "bugs/abstractbugsmusictabs.h"

namespace bugs {

class BugsMusicRecently : public AbstractBugsMusicTabs {
    Q_OBJECT
public:
    explicit BugsMusicRecently(QWidget *parent = nullptr);
};

} // namespace bugs
