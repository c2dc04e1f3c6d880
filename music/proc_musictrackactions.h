#pragma once
// What every track list of the music library does with its tracks, written
// once for the album, artist, composer, genre, track-list and search pages:
// keeps the tracks as item records in row order, builds their cloud track
// objects and option-popup data, plays them all on the device (in order or
// shuffled) and puts one or all of them into a cloud playlist through the
// page's playlist adder. The page owns one and forwards its buttons here.
//
// The list pages also hand it their list widget: each track is then a row
// drawn by a FileDelegate, with its 60 by 60 cover fetched from the device
// and its cloud favourite asked while a member is logged in. A row's heart
// shows a change only once the cloud has accepted it; a refusal (or no
// member) leaves it as it was and says "You cannot change your favorites.".
// Replies and covers of rows that were cleared since are dropped.
#include "core/stalereplyguard.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

class CustomListWidget;
class DataPopup;
class FileDelegate;
class Proc_AddTackInPlayList;
class Proc_TrackRowFavorites;
class QHBoxLayout;
class QWidget;
class QListWidget;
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

    // p_page is where the adder's dialogs and the toasts open.
    Proc_MusicTrackActions(PlaylistStyle p_style, QWidget *p_page);

    // The rows of a list page: p_list gets a FileDelegate (a child of the
    // page) whose clicks come to slot_delegateClicked. Set it before the
    // first track is appended.
    void setListWidget(QListWidget *p_list);
    // A row list of the track pages' look (pointing hand, no scroll bars,
    // no border), a child of the page, set as the rows.
    CustomListWidget *createListWidget();
    QListWidget *getListWidget() const { return listWidget; }
    FileDelegate *getDelegate() const { return delegate; }

    // The records, in row order; owned by this object. With a list widget
    // the rows go with them: append adds the row, fetches its cover and
    // asks its favourite; clear empties the list.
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
    // A page-style page whose rows each show their own album (the artist
    // page): a row added to a playlist uploads that row's cover, not the
    // page's.
    void setUploadRowCover(bool p_flag) { flagUploadRowCover = p_flag; }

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

    // The pages' row of "Play all" and "Shuffle play" (texts given in the
    // page's translation), left-aligned, wired to playAll.
    QWidget *createPlayButtonRow(const QString &p_playAll, const QString &p_shuffle);

    // Opens the member's playlist chooser for one row (below 0: all rows).
    void showPlaylistChooser(int p_index);
    Proc_AddTackInPlayList *getAdder() const { return adder; }

    // The cloud favourite of one row. The check goes out only while a
    // member is logged in; the change asks for the opposite of the heart
    // shown, and the heart follows once the cloud accepts.
    void requestGetTrackFavorites(int p_index);
    void requestSetTrackFavorites(int p_index);
    // Turns the row's heart over (a row never answered counts as off).
    void changeTrackFavoritesUI(int p_index);
    bool isTrackFavorite(int p_index) const;

public slots:
    // The delegate's click on row p_index: 1 add to a playlist, 2 the
    // heart, 3 the item menu, 6 play the track now; anything else nothing.
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_playAll() { playAll(false); }
    void slot_playShuffle() { playAll(true); }

private slots:
    void slot_playlistClicked(int p_playlistno);
    void slot_newPlaylistNameEdited(QString p_name);
    void slot_thumbnailDownloaded();

private:
    void appendRow(int p_index, const DataPopup &p_record);
    QObject *tagged(QObject *p_object, int p_index) const;
    // The row a cover belongs to, when it still is in the list.
    bool isCurrentRow(const QObject *p_sender, int *p_index) const;
    int indexOfSender() const;
    // The device address of a cover path of the library.
    static QString imageUrlOf(const QString &p_coverPath);
    void uploadThumbnails(const QString &p_coverPath, const QStringList &p_playUrls, bool p_flagSingle);

    PlaylistStyle style;
    QWidget *page = nullptr;
    QListWidget *listWidget = nullptr;
    FileDelegate *delegate = nullptr;
    Proc_TrackRowFavorites *favorites = nullptr;
    // Which filling of the list the rows belong to; clear() moves it on.
    StaleReplyGuard replyGuard;
    QList<DataPopup *> records;
    QString coverPath;
    QPixmap coverPixmap;
    bool flagUploadRowCover = false;
    Proc_AddTackInPlayList *adder = nullptr;
};
