#include "music/musiccollection.h"

MusicCollection::MusicCollection(QWidget *parent)
    : QWidget(parent)
{
}

void MusicCollection::checkLoginAndRequestData()
{
}
