#pragma once
// The cover of a tile of the member's own Bugs playlist: no favourite pair,
// the big playlist picture until its own arrives.
#include "service/itemimage_playlist.h"

namespace bugs {

class ItemImage_MyAlbum_bugs : public tidal::ItemImage_Playlist {
    Q_OBJECT
public:
    ItemImage_MyAlbum_bugs(int size, QWidget *parent = nullptr);

public slots:
    QString getImagePath_default() override;
};

} // namespace bugs
