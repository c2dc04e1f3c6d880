#pragma once
// The cover of a Bugs music-PD album tile: a playlist cover with the favourite pair.
#include "service/itemimage_playlist.h"

namespace bugs {

class ItemImage_PDAlbum_bugs : public tidal::ItemImage_Playlist {
    Q_OBJECT
public:
    ItemImage_PDAlbum_bugs(int size, QWidget *parent = nullptr);
};

} // namespace bugs
