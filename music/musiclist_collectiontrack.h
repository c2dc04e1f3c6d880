#pragma once
// Every favourite track of the member, page by page. Smallest form: what the
// section router uses of it.
#include <QWidget>

class MusicList_CollectionTrack : public QWidget
{
    Q_OBJECT
public:
    explicit MusicList_CollectionTrack(QWidget *parent = nullptr);

public slots:
    // Drops the loaded tracks and loads the first page again.
    void slot_favoriteTrackChanged();
};
