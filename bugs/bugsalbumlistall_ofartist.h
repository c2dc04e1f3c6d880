#pragma once
// Every album of an artist, by filter.
#include "bugs/abstractbugssubwidget.h"

namespace bugs {

class BugsAlbumListAll_ofArtist : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsAlbumListAll_ofArtist(QWidget *parent = nullptr);
};

} // namespace bugs
