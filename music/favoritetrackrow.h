#pragma once
// What the two lists of the member's favourite tracks (the collection page
// and its view-all page) make of one cloud track (the list, row and cover
// helpers serve the playlist page too): the device library's
// record of the same file, the row the delegate paints, the option-popup
// data, the item that plays it and the cloud object that adds it to a
// playlist. A track missing from the library keeps an empty record: it
// plays and opens the popup, but cannot go into a playlist.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

class DataPopup;
class QAbstractItemDelegate;
class Proc_AddTackInPlayList;
class QListWidget;
class QObject;
class QWidget;

namespace FavoriteTrackRow {

// The library record of the file at p_path (the path bound, never pasted),
// a child of p_parent; empty when the library has no such file.
DataPopup *libraryTrack(QObject *p_parent, const QString &p_path);
// The record of one cloud track: the library's (no lookup for an empty
// "url"), with the cloud number as favourite id and the cloud "thumbnail",
// "url" and "mac_address" as properties.
DataPopup *recordOf(QObject *p_parent, const QJsonObject &p_cloudTrack);
// True when the record is a track of the device's library.
bool isInLibrary(const DataPopup *p_record);

// A track list as the cloud pages show it: painted by p_delegate, a
// pointing hand, no scroll bars, no border.
void setUpList(QListWidget *p_list, QAbstractItemDelegate *p_delegate);
// The delegate's row of the track at p_index.
QJsonObject rowData(int p_index, const QJsonObject &p_cloudTrack, const DataPopup &p_record);
// Appends the row with the default cover; returns its index.
int appendRow(QListWidget *p_list, const QJsonObject &p_rowData);
// The row data of row p_index; empty for no row.
QJsonObject rowAt(const QListWidget *p_list, int p_index);
// Sets a downloaded cover as the decoration of row p_index; false when the
// row is gone or the bytes are no picture.
bool applyCover(QListWidget *p_list, int p_index, const QByteArray &p_bytes);
// Downloads the cover p_url of row p_index (a child of p_page, which owns
// p_list) and sets it when it comes, while p_flagCurrent() still says the
// row belongs to the load that asked for it.
void loadCover(QObject *p_page, QListWidget *p_list, int p_index, const QString &p_url,
               const std::function<bool()> &p_flagCurrent);

// The item of "music_network_play" that plays the track of a row.
QJsonObject playItem(const QJsonObject &p_rowData);
// The option-popup data of a record; empty for none.
QJsonObject optionData(const DataPopup *p_record);
// The cloud object that puts the record's track into a playlist; empty for none.
QJsonObject cloudTrack(const DataPopup *p_record);
// One record's cloud object for p_index of 0 or more, every record's for a negative one.
QJsonArray cloudTracks(const QList<DataPopup *> &p_records, int p_index);

// The row buttons both lists share. Add: the playlist chooser for a
// library track (its row parked as the adder's "index"), else the toast
// "You cannot add playlists.". More: the option popup through the signal
// hub, or a toast for a row that is gone.
void clickedAddPlaylist(QWidget *p_page, Proc_AddTackInPlayList *p_adder, const QList<DataPopup *> &p_records,
                        int p_index);
void clickedMore(QWidget *p_page, const QList<DataPopup *> &p_records, int p_index);
// The chooser's answer: a number above 0 adds the parked row's track, any
// other asks for a new playlist's name; a name creates the playlist.
void choosePlaylist(Proc_AddTackInPlayList *p_adder, const QList<DataPopup *> &p_records, int p_playlistno);
void createPlaylist(Proc_AddTackInPlayList *p_adder, const QList<DataPopup *> &p_records, const QString &p_name);

} // namespace FavoriteTrackRow
