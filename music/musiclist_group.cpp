#include "music/musiclist_group.h"

MusicList_Group::MusicList_Group(int p_listType, QWidget *parent)
    : QWidget(parent)
    , listType(p_listType)
{
}

void MusicList_Group::setSearchText(QString p_text)
{
    searchText = p_text;
}

void MusicList_Group::slot_myPlaylistChanged()
{
}
