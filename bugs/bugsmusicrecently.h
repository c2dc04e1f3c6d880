#pragma once
// New music of a genre: tracks, albums and videos.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsMusicRecently : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsMusicRecently(QWidget *parent = nullptr);
};

} // namespace bugs
