#pragma once
// Every PD album of a sort and tags.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsPDAlbumListAll : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsPDAlbumListAll(QWidget *parent = nullptr);
};

} // namespace bugs
