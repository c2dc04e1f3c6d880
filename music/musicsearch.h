#pragma once
// The search results of the music section: up to 5 tracks (by title or
// artist), 10 albums (by name or album artist) and 10 artists (by name) of
// the device library that hold the text, each under its "View All", or
// "No results were found for your search.". The text is matched as typed:
// quotes, "%" and "_" find themselves. A new search replaces every row and
// tile; covers and cloud answers still on their way for the rows of an
// earlier search are dropped.
#include <QString>
#include <QWidget>

class Proc_MusicTrackActions;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

class MusicSearch : public QWidget
{
    Q_OBJECT
public:
    explicit MusicSearch(QWidget *parent = nullptr);
    void setSearchText(QString p_text);
    QString getSearchText() const { return searchText; }

    static constexpr int TRACK_MAX = 5;
    static constexpr int ALBUM_MAX = 10;
    static constexpr int ARTIST_MAX = 10;
    static constexpr int TRACK_ROW_HEIGHT = 70;

signals:
    void signal_clickedViewAll(QString p_searchText, QString p_viewAllMode);
    void signal_changedMenuName(QString p_menuName);

private slots:
    void slot_clickedViewAll();

private:
    void setUIControl();
    QWidget *createTitleRow(const QString &p_title, const QString &p_titleStyle, const QString &p_viewAllMode,
                            const QMargins &p_margins);
    QWidget *createTrackSection();
    // The album and artist sections: a title row over a row of tiles dragged sideways.
    QWidget *createTileSection(const QString &p_title, const QString &p_viewAllMode, int p_height,
                               const QMargins &p_tileMargins, QHBoxLayout **p_tiles);
    QWidget *createNoResults();

    void setTrackDataFromDB();
    template <class Tile>
    void setTileDataFromDB(QHBoxLayout *p_tiles, QWidget *p_section, const QJsonArray &p_rows);

    QString searchText;
    Proc_MusicTrackActions *trackActions = nullptr;

    QScrollArea *scrollArea = nullptr;
    QWidget *widget_noResults = nullptr;
    QWidget *widget_tracks = nullptr;
    QListWidget *list_tracks = nullptr;
    QWidget *widget_albums = nullptr;
    QHBoxLayout *hl_albums = nullptr;
    QWidget *widget_artists = nullptr;
    QHBoxLayout *hl_artists = nullptr;
};
