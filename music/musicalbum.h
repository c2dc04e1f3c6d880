#pragma once
// The Album page of the music section: every album of the device library as
// a grid of tiles in name order, thirty at a time, one more page for each
// downward wheel turn the grid can no longer scroll. The page also keeps the
// library's filter settings and a filter panel; the grid is not filtered.
#include <QWidget>

class FlowLayout;
class MusicLibraryFilter;
class QScrollArea;

class MusicAlbum : public QWidget
{
    Q_OBJECT
public:
    explicit MusicAlbum(QWidget *parent = nullptr);
    // Restarts the grid from the first album, at the top.
    void setInitData();
    // Appends the next page of albums.
    void setDataFromDB();
    // Tiles the grid holds.
    int tileCount() const;

    static constexpr int ALBUM_PAGE_SIZE = 30;

public slots:
    void slot_clickedBtnFilter();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    MusicLibraryFilter *filter = nullptr;
    FlowLayout *flowLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
};
