#include "music/musicsearch.h"

MusicSearch::MusicSearch(QWidget *parent)
    : QWidget(parent)
{
}

void MusicSearch::setSearchText(QString p_text)
{
    searchText = p_text;
}
