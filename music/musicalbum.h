#pragma once
// The Album page of the music section: every album of the device library as a
// grid. Smallest form: what the section router uses of it.
#include <QWidget>

class MusicAlbum : public QWidget
{
    Q_OBJECT
public:
    explicit MusicAlbum(QWidget *parent = nullptr);
    // Restarts the grid from the first album, at the top.
    void setInitData();
};
