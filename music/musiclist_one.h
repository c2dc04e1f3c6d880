#pragma once
// A plain list of tracks of the device library in title order, read thirty
// at a time: the whole library (the classification page's "Full song") or
// the tracks whose title or artist holds a search text. A downward wheel
// turn past the end of the list reads the next thirty. The rows carry the
// shared track actions: play, the item menu, the cloud favourite and adding
// to a cloud playlist.
#include <QString>
#include <QWidget>

class CustomListWidget;
class Proc_MusicTrackActions;

class MusicList_One : public QWidget
{
    Q_OBJECT
public:
    explicit MusicList_One(QWidget *parent = nullptr);
    // Lists the tracks whose title or artist holds the text, from the first row.
    void setData(QString p_searchText);
    // Lists the whole library from the first row.
    void setInitData();
    // Appends the next page of up to thirty rows.
    void setDataFromDB();

    QString getSearchText() const { return searchText; }
    int rowCount() const;
    Proc_MusicTrackActions *getTrackActions() const { return trackActions; }

    static constexpr int TRACK_PAGE_SIZE = 30;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void setInit();
    void restart(const QString &p_searchText);

    QString searchText;
    // Set while a page of rows is read.
    bool flagBusy = false;
    Proc_MusicTrackActions *trackActions = nullptr;
    CustomListWidget *listWidget = nullptr;
};
