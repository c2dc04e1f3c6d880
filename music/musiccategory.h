#pragma once
// The Classification page of the music section: all songs, genres, artists
// and composers under four sub-tabs. Smallest form: what the section router
// uses of it.
#include "core/abstractpage.h"

class MusicCategory : public AbstractPage
{
    Q_OBJECT
public:
    explicit MusicCategory(QWidget *parent = nullptr);
};
