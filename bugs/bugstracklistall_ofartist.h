#pragma once
// Every track of an artist.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsTrackListAll_ofArtist : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsTrackListAll_ofArtist(QWidget *parent = nullptr);
};

} // namespace bugs
