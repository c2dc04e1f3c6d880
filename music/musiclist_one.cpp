#include "music/musiclist_one.h"

MusicList_One::MusicList_One(QWidget *parent)
    : QWidget(parent)
{
}

void MusicList_One::setData(QString p_searchText)
{
    Q_UNUSED(p_searchText)
}

void MusicList_One::setInitData()
{
}
