#include "bugs/itemimage_myalbum_bugs.h"

namespace bugs {

ItemImage_MyAlbum_bugs::ItemImage_MyAlbum_bugs(int size, QWidget *parent)
    : tidal::ItemImage_Playlist(size, parent)
{
    setImage(QString()); // the base showed its own default
}

QString ItemImage_MyAlbum_bugs::getImagePath_default()
{
    return QStringLiteral(":images/playlist-def-big.png");
}

} // namespace bugs
