#include "music/musicalbum.h"

MusicAlbum::MusicAlbum(QWidget *parent)
    : QWidget(parent)
{
}

void MusicAlbum::setInitData()
{
}
