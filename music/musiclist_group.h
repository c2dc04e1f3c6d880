#pragma once
// A grid of tiles of one kind (albums, playlists, artists, genres,
// composers), from the library or the cloud. Smallest form: what the section
// router uses of it.
#include <QString>
#include <QWidget>

class MusicList_Group : public QWidget
{
    Q_OBJECT
public:
    explicit MusicList_Group(int p_listType, QWidget *parent = nullptr);
    int getListType() const { return listType; }
    // Stores the text, clears the grid and reads the matches again.
    void setSearchText(QString p_text);
    QString getSearchText() const { return searchText; }

public slots:
    // Clears the grid and reads or requests it again.
    void slot_myPlaylistChanged();

private:
    int listType = 0;
    QString searchText;
};
