/*
 * Turns cloud tracks into library records and list rows, and handles the clicks on those rows. A
 * page makes a record with recordOf(), paints it through rowData() and appendRow(), and passes the
 * returned index to loadCover(). Records and rows are matched by position, so the page must keep
 * both in the same order. Adding to a playlist takes several steps: clickedAddPlaylist() parks the
 * row index on the adder, and choosePlaylist() or createPlaylist() reads it back once the user has
 * answered.
 */
#include "music/favoritetrackrow.h"

#include "core/datapopup.h"
#include "core/filedownloader.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "music/musiclibraryquery.h"
#include "music/networktrackitem.h"
#include "music/proc_addtackinplaylist.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QImage>
#include <QListWidget>
#include <QPixmap>

namespace FavoriteTrackRow {

namespace {

const QString FAVORITE_DEFAULT_COVER = QStringLiteral(":images/def_mus_60.png");

// The library row of one file, found by its path.
const QString SQL_FAVORITE_LIBRARY_TRACK = QStringLiteral(
    "SELECT audio.album AS album, audio.album_key AS album_key, audio.artist_key AS artist_key,"
    " audio.artist_id AS artist_id, audio.album_id AS album_id, audio._id AS id, audio._data AS data,"
    " audio.title AS title, audio.artist AS artist, audio.duration AS duration, album_art._data AS album_art"
    " FROM audio LEFT JOIN album_art ON audio.album_id = album_art.album_id WHERE audio._data = ?");

// Takes the "url" of the first entry; an empty or absent list gives an empty string, not an error.
QString firstThumbnailOf(const QJsonObject &p_cloudTrack)
{
    const QJsonArray thumbnails = JsonUtil::getJsonArray(p_cloudTrack, QStringLiteral("thumbnails"));
    return thumbnails.isEmpty() ? QString() : JsonUtil::getString(thumbnails.first().toObject(), QStringLiteral("url"));
}

} // namespace

// Returns a record even when nothing matches, so callers test it with isInLibrary() and not for
// null. It belongs to p_parent and lives as long as that does unless deleted earlier.
DataPopup *libraryTrack(QObject *p_parent, const QString &p_path)
{
    auto *record = new DataPopup(p_parent);
    const QJsonArray rows = MusicLibraryQuery::select(p_parent, SQL_FAVORITE_LIBRARY_TRACK, {p_path});
    if (!rows.isEmpty())
        record->setJsonData(rows.first().toObject());
    return record;
}

DataPopup *recordOf(QObject *p_parent, const QJsonObject &p_cloudTrack)
{
    const QString url = JsonUtil::getString(p_cloudTrack, QStringLiteral("url"));
    DataPopup *record = url.isEmpty() ? new DataPopup(p_parent) : libraryTrack(p_parent, url);
    // The cloud number is stored as the favourite id and not as the record's id, because
    // isInLibrary() takes a non-empty id as proof that the library has the file.
    record->setFavorite_id(JsonUtil::getInt(p_cloudTrack, QStringLiteral("id")));
    // The library query has no columns for these three cloud values, so they travel as dynamic
    // properties; optionData() reads them back under the same names.
    record->setProperty("thumbnail", firstThumbnailOf(p_cloudTrack));
    record->setProperty("url", url);
    record->setProperty("mac_address", JsonUtil::getString(p_cloudTrack, QStringLiteral("mac_address")));
    return record;
}

bool isInLibrary(const DataPopup *p_record)
{
    // Null counts as not in the library, which lets callers pass the result of QList::value()
    // unchecked.
    return p_record && !p_record->getId().isEmpty();
}

QJsonObject rowData(int p_index, const QJsonObject &p_cloudTrack, const DataPopup &p_record)
{
    // Title, star and addresses come from the cloud, while artist, album and duration come from
    // the library record. A track missing from the library therefore still shows its cloud title.
    return QJsonObject{{"index", p_index},
                       {"title", JsonUtil::getString(p_cloudTrack, QStringLiteral("title"))},
                       {"artist", p_record.getArtist()},
                       {"album", p_record.getAlbum()},
                       {"isFavorite", "0"},
                       {"url", JsonUtil::getString(p_cloudTrack, QStringLiteral("url"))},
                       {"thumbnail", firstThumbnailOf(p_cloudTrack)},
                       {"mac_address", JsonUtil::getString(p_cloudTrack, QStringLiteral("mac_address"))},
                       {"client_id", JsonUtil::getString(p_cloudTrack, QStringLiteral("client_id"))},
                       {"star", JsonUtil::getInt(p_cloudTrack, QStringLiteral("star"))},
                       {"duration", UiUtil::formatDuration(p_record.getDuration(), true)}};
}

// The view does not take ownership of the delegate, so the caller has to keep it alive as long as
// the list uses it.
void setUpList(QListWidget *p_list, QAbstractItemDelegate *p_delegate)
{
    p_list->setItemDelegate(p_delegate);
    p_list->setCursor(Qt::PointingHandCursor);
    p_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p_list->setStyleSheet(QStringLiteral("border:none;"));
}

int appendRow(QListWidget *p_list, const QJsonObject &p_rowData)
{
    auto *item = new QListWidgetItem();
    // Stored as a variant map, the form rowAt() converts back; changing one side alone would make
    // rowAt() return empty rows.
    item->setData(Qt::UserRole, p_rowData.toVariantMap());
    item->setData(Qt::DecorationRole, QPixmap(FAVORITE_DEFAULT_COVER));
    p_list->addItem(item);
    // With three rows present the new one is the fourth and 3 is returned. The number stays right
    // only while no row before it is removed or inserted.
    return p_list->count() - 1;
}

QJsonObject rowAt(const QListWidget *p_list, int p_index)
{
    if (p_index < 0 || p_index >= p_list->count())
        return QJsonObject();
    return QJsonObject::fromVariantMap(p_list->item(p_index)->data(Qt::UserRole).toMap());
}

bool applyCover(QListWidget *p_list, int p_index, const QByteArray &p_bytes)
{
    QImage image;
    // The range is tested first, so bytes for a vanished row are not even decoded; item() would
    // return null for such an index.
    if (p_index < 0 || p_index >= p_list->count() || !image.loadFromData(p_bytes))
        return false;
    // The aspect ratio is ignored so that each cover fills the same square: a 120 by 60 picture is
    // squeezed to 60 by 60.
    p_list->item(p_index)->setData(Qt::DecorationRole,
                                   QPixmap::fromImage(image.scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return true;
}

// p_flagCurrent is copied into the handler and called when the download ends, so whatever it
// captures must still be valid then. It is asked before the cover is set because, after a reload,
// the same index may stand for another track.
void loadCover(QObject *p_page, QListWidget *p_list, int p_index, const QString &p_url,
               const std::function<bool()> &p_flagCurrent)
{
    auto *downloader = new FileDownloader(p_page);
    QObject::connect(downloader, &FileDownloader::downloaded, downloader, [downloader, p_list, p_index, p_flagCurrent] {
        // The downloader is the sender of the signal being handled, so it must not be deleted at
        // once; deleteLater() waits for the event loop, and the bytes can still be read below.
        downloader->deleteLater();
        if (p_flagCurrent())
            applyCover(p_list, p_index, downloader->downloadedData());
    });
    downloader->setImageURL(QUrl(p_url));
}

QJsonObject playItem(const QJsonObject &p_rowData)
{
    return NetworkTrackItem::shortForm(JsonUtil::getString(p_rowData, QStringLiteral("url")),
                                       JsonUtil::getString(p_rowData, QStringLiteral("mac_address")),
                                       JsonUtil::getString(p_rowData, QStringLiteral("thumbnail")));
}

// Expects a record from recordOf(), since the address, device and thumbnail are read from the
// properties set there.
QJsonObject optionData(const DataPopup *p_record)
{
    if (!p_record)
        return QJsonObject();
    QJsonObject item = p_record->getJsonData();
    const QJsonObject shortItem = NetworkTrackItem::shortForm(p_record->property("url").toString(),
                                                              p_record->property("mac_address").toString(),
                                                              p_record->property("thumbnail").toString());
    // Laid over the library fields, so where both have the same key the short form's value wins.
    // For a track missing from the library these are the values that identify it.
    for (auto it = shortItem.begin(); it != shortItem.end(); ++it)
        item.insert(it.key(), it.value());
    return QJsonObject{{"op_mainTitle", p_record->getTitle()},
                       {"op_subTitle", p_record->getArtist()},
                       {"mainMenuCode", 3},
                       {"op_type", isInLibrary(p_record) ? 9 : 10},
                       {"op_albumImg", p_record->getAlbum_art()},
                       {"op_cntStar", 0},
                       {"op_data", QJsonArray{item}},
                       {"isAlbum", false}};
}

QJsonObject cloudTrack(const DataPopup *p_record)
{
    return p_record ? NetworkTrackItem::libraryCloudTrack(*p_record) : QJsonObject();
}

// With three records, index 1 gives an array holding the second track, and -1 gives all three in
// list order.
QJsonArray cloudTracks(const QList<DataPopup *> &p_records, int p_index)
{
    if (p_index >= 0)
        return QJsonArray{cloudTrack(p_records.value(p_index))};
    QJsonArray tracks;
    for (const DataPopup *record : p_records)
        tracks.append(cloudTrack(record));
    return tracks;
}

void clickedAddPlaylist(QWidget *p_page, Proc_AddTackInPlayList *p_adder, const QList<DataPopup *> &p_records,
                        int p_index)
{
    // value() yields null for an index out of range, so a row that is gone ends in the same toast
    // as a track missing from the library. An index that passes is therefore 0 or more and stands
    // for one track in cloudTracks().
    if (!isInLibrary(p_records.value(p_index))) {
        ToastMsg::show(p_page, QString(), QObject::tr("You cannot add playlists."));
        return;
    }
    // The chooser's answer carries a playlist number but no row, so the row is remembered on the
    // adder. It is looked up again in the record list passed at that time, so the order must not
    // change in between.
    p_adder->setProperty("index", p_index);
    p_adder->showDlgOfPlaylist();
}

void clickedMore(QWidget *p_page, const QList<DataPopup *> &p_records, int p_index)
{
    if (p_index < 0 || p_index >= p_records.size()) {
        ToastMsg::show(p_page, QString(), QObject::tr("The More option is not available."));
        return;
    }
    // Unlike adding to a playlist, this does not require a library track; optionData() marks the
    // difference with type 9 or 10.
    emit Linker::getInstance()->signal_clickedHoverItem(QStringLiteral("more"), optionData(p_records.at(p_index)));
}

// Number 0 opens the dialog for a new name and sends nothing yet; the parked index stays untouched
// for createPlaylist(). Number 7 adds the track to playlist 7.
void choosePlaylist(Proc_AddTackInPlayList *p_adder, const QList<DataPopup *> &p_records, int p_playlistno)
{
    if (p_playlistno < 1) {
        p_adder->showDlgOfNewPlaylist();
        return;
    }
    p_adder->setTrackJsonArray(cloudTracks(p_records, p_adder->property("index").toInt()));
    p_adder->requestAddPlaylistTrack(p_playlistno);
}

void createPlaylist(Proc_AddTackInPlayList *p_adder, const QList<DataPopup *> &p_records, const QString &p_name)
{
    // The tracks are handed over before the request, which itself takes just the name.
    p_adder->setTrackJsonArray(cloudTracks(p_records, p_adder->property("index").toInt()));
    p_adder->requestNewPlaylistTrack(p_name);
}

} // namespace FavoriteTrackRow
