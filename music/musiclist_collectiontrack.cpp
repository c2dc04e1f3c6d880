#include "music/musiclist_collectiontrack.h"

MusicList_CollectionTrack::MusicList_CollectionTrack(QWidget *parent)
    : QWidget(parent)
{
}

void MusicList_CollectionTrack::slot_favoriteTrackChanged()
{
}
