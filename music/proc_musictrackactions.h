#pragma once
// What every track list of the music library does with its tracks, written
// once for the album, artist, composer, genre, track-list and search pages:
// keeps the tracks as item records in row order, builds their cloud track
// objects and option-popup data, plays them all on the device (in order or
// shuffled) and puts one or all of them into a cloud playlist through the
// page's playlist adder. The page owns one, shows the rows and forwards its
// buttons here.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

class DataPopup;
class Proc_AddTackInPlayList;
class QWidget;

class Proc_MusicTrackActions : public QObject
{
    Q_OBJECT
public:
    // How a playlist choice is carried out: the list pages add through the
    // adder's stored tracks and upload the one track's cover; the album and
    // artist pages add directly, upload the page cover for every added
    // track, and create a new playlist with the page's cover picture.
    enum class PlaylistStyle { List, Page };

    static constexpr int HTTP_PLAY_SHUFFLE = 98;
    static constexpr int HTTP_PLAY_ALL = 99;

    // p_page is where the adder's dialogs open.
    Proc_MusicTrackActions(PlaylistStyle p_style, QWidget *p_page);

    // The records, in row order; owned by this object.
    void clear();
    DataPopup *append(const QJsonObject &p_track);
    int count() const { return records.size(); }
    DataPopup *at(int p_index) const;
    const QList<DataPopup *> &getRecords() const { return records; }

    // A cover path every cloud track object carries in place of the row's
    // own cover (the album page's cover); empty: each row's own.
    void setCoverPath(const QString &p_coverPath) { coverPath = p_coverPath; }
    // The picture a new playlist of the page style is created with.
    void setCoverPixmap(const QPixmap &p_pixmap) { coverPixmap = p_pixmap; }

    // The cloud track object of one row; empty outside the rows.
    QJsonObject getJsonObject_trackData(int p_index) const;
    // Every row's object for an index below 0, else the one row's.
    QJsonArray getJsonArr_trackData(int p_index) const;
    // The option-popup data of one row; empty outside the rows.
    QJsonObject getJsonObject_OptionPopup(int p_index) const;
    // Every record in the item form, in row order.
    QJsonArray getJsonArr_popupData() const;

    // "music_song" with every track, the queue emptied first. An empty list
    // sends nothing: the device would be left with an empty queue.
    void playAll(bool p_flagShuffle);

    // Opens the member's playlist chooser for one row (below 0: all rows).
    void showPlaylistChooser(int p_index);
    Proc_AddTackInPlayList *getAdder() const { return adder; }

private slots:
    void slot_playlistClicked(int p_playlistno);
    void slot_newPlaylistNameEdited(QString p_name);

private:
    int indexOfSender() const;
    // The device address of a cover path of the library.
    static QString imageUrlOf(const QString &p_coverPath);
    void uploadThumbnails(const QString &p_coverPath, const QStringList &p_playUrls);

    PlaylistStyle style;
    QList<DataPopup *> records;
    QString coverPath;
    QPixmap coverPixmap;
    Proc_AddTackInPlayList *adder = nullptr;
};
