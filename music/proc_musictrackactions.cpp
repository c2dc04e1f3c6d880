/*
 * Keeps the tracks of a page as records beside the rows of a list widget and carries out what the
 * member does with them: play, option popup, favourite, add to a playlist. A track's position in
 * the records is its row number, and that number is the key passed through clicks, downloads and
 * the playlist chooser. append() adds a record and its row and starts the cover and favourite
 * lookups; clear() empties both and makes replies under way stale. The chooser answers later by
 * signal, so the chosen index waits as a property on the adder.
 */
#include "music/proc_musictrackactions.h"

#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "music/musiclibraryquery.h"
#include "music/proc_addtackinplaylist.h"
#include "music/proc_trackrowfavorites.h"
#include "music/proc_uploadthumbnail.h"
#include "widget/customlistwidget.h"
#include "widget/delegate/filedelegate.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace {

const char *const TRACKACTIONS_INDEX = "index";
const QString TRACKACTIONS_DEFAULT_COVER = QStringLiteral(":images/def_mus_60.png");

} // namespace

Proc_MusicTrackActions::Proc_MusicTrackActions(PlaylistStyle p_style, QWidget *p_page)
    : QObject(p_page), style(p_style), page(p_page)
{
    adder = new Proc_AddTackInPlayList(p_page);
    connect(adder, &Proc_AddTackInPlayList::signal_playlistClicked, this, &Proc_MusicTrackActions::slot_playlistClicked);
    connect(adder, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited, this,
            &Proc_MusicTrackActions::slot_newPlaylistNameEdited);
}

// Call this before the first append(): a record added without a list gets no row, and later row
// numbers would no longer match the records. p_list must not be null. The delegate is made once
// and reused, while the favourites helper is tied to one list and is rebuilt for a new one.
void Proc_MusicTrackActions::setListWidget(QListWidget *p_list)
{
    listWidget = p_list;
    if (!delegate) {
        delegate = new FileDelegate(page);
        connect(delegate, &FileDelegate::signal_clickedBtn, this, &Proc_MusicTrackActions::slot_delegateClicked);
    }
    listWidget->setItemDelegate(delegate);
    delete favorites;
    favorites = new Proc_TrackRowFavorites(listWidget, page, this);
}

CustomListWidget *Proc_MusicTrackActions::createListWidget()
{
    auto *list = new CustomListWidget(page);
    list->setCursor(Qt::PointingHandCursor);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral("border:none;"));
    setListWidget(list);
    return list;
}

// Pointers handed out by append() and at() dangle after this. The guard is dropped along with the
// rows because row numbers start again at 0: a late cover for the old row 2 would otherwise land
// on the new row 2.
void Proc_MusicTrackActions::clear()
{
    qDeleteAll(records);
    records.clear();
    if (listWidget)
        listWidget->clear();
    if (favorites)
        favorites->reset();
    replyGuard.dropAll();
}

DataPopup *Proc_MusicTrackActions::append(const QJsonObject &p_track)
{
    auto *record = new DataPopup(this);
    record->setJsonData(p_track);
    // Stored before its row is made, since appendRow() comes back to the record by index when it
    // asks for the favourite.
    records.append(record);
    if (listWidget)
        appendRow(records.size() - 1, *record);
    return record;
}

void Proc_MusicTrackActions::appendRow(int p_index, const DataPopup &p_record)
{
    // No "favorites" yet: the heart is off until the cloud or the member says otherwise.
    const QVariantMap row{
        {"index", p_index},
        {"fileName", p_record.getTitle()},
        {"duration", UiUtil::formatDuration(p_record.getDuration(), true)},
        {"author", p_record.getArtist()},
        {"albumTitle", p_record.getAlbum()},
        {"title", p_record.getTitle()},
        {"isFile", true},
        {"album_art", p_record.getAlbum_art()},
    };
    auto *item = new QListWidgetItem();
    item->setData(Qt::UserRole, row);
    // Stays in place if the cover has no usable address or its download fails.
    item->setData(Qt::DecorationRole, QPixmap(TRACKACTIONS_DEFAULT_COVER));
    listWidget->addItem(item);

    const QUrl coverUrl = MusicLibraryQuery::coverUrl(p_record.getAlbum_art());
    if (coverUrl.isValid() && !coverUrl.isEmpty()) {
        auto *downloader = new FileDownloader(this);
        tagged(downloader, p_index);
        connect(downloader, &FileDownloader::downloaded, this, &Proc_MusicTrackActions::slot_thumbnailDownloaded);
        downloader->setImageURL(coverUrl);
    }
    requestGetTrackFavorites(p_index);
}

QObject *Proc_MusicTrackActions::tagged(QObject *p_object, int p_index) const
{
    p_object->setProperty(TRACKACTIONS_INDEX, p_index);
    replyGuard.tag(p_object);
    return p_object;
}

// Tells whether a reply still concerns a row on show. toInt() reports failure for a missing
// property, which keeps an object without an index from passing as row 0; the index is then
// checked against both the list and the records. With 3 rows, 2 passes and 3 is refused. Do not
// use *p_index when the result is false.
bool Proc_MusicTrackActions::isCurrentRow(const QObject *p_sender, int *p_index) const
{
    if (!p_sender || !listWidget || !replyGuard.isCurrent(p_sender))
        return false;
    bool flagNumber = false;
    *p_index = p_sender->property(TRACKACTIONS_INDEX).toInt(&flagNumber);
    return flagNumber && *p_index >= 0 && *p_index < listWidget->count() && *p_index < records.size();
}

void Proc_MusicTrackActions::slot_thumbnailDownloaded()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader)
        return;
    downloader->deleteLater();
    int index = -1;
    const QPixmap thumbnail = UiUtil::downloadedThumbnail(*downloader, 60);
    if (isCurrentRow(downloader, &index) && !thumbnail.isNull())
        listWidget->item(index)->setData(Qt::DecorationRole, thumbnail);
}

// A row number without a record is dropped before the switch. "play" and "more" send the same data
// and differ in the word alone.
void Proc_MusicTrackActions::slot_delegateClicked(int p_index, int p_btnType)
{
    if (!at(p_index))
        return;
    switch (p_btnType) {
    case FileDelegate::BtnRow:
        emit Linker::getInstance()->signal_clickedHoverItem(QStringLiteral("play"), getJsonObject_OptionPopup(p_index));
        break;
    case FileDelegate::BtnMenu:
        emit Linker::getInstance()->signal_clickedHoverItem(QStringLiteral("more"), getJsonObject_OptionPopup(p_index));
        break;
    case FileDelegate::BtnAddPlayList:
        showPlaylistChooser(p_index);
        break;
    case FileDelegate::BtnFav:
        requestSetTrackFavorites(p_index);
        break;
    default:
        break;
    }
}

bool Proc_MusicTrackActions::isTrackFavorite(int p_index) const
{
    return favorites && favorites->isFavorite(p_index);
}

void Proc_MusicTrackActions::changeTrackFavoritesUI(int p_index)
{
    if (favorites)
        favorites->toggle(p_index);
}

void Proc_MusicTrackActions::requestGetTrackFavorites(int p_index)
{
    if (const DataPopup *record = at(p_index); record && favorites)
        favorites->requestCheck(p_index, record->getData());
}

void Proc_MusicTrackActions::requestSetTrackFavorites(int p_index)
{
    // The two covers can differ: the track object carries the page's coverPath when one is set,
    // while the last argument is the row's own picture.
    if (const DataPopup *record = at(p_index); record && favorites)
        favorites->press(p_index, getJsonObject_trackData(p_index), record->getAlbum_art());
}

// Null for a number outside the records, negative ones included, so a whole-list index counts as
// "no single row" for the callers.
DataPopup *Proc_MusicTrackActions::at(int p_index) const
{
    return p_index >= 0 && p_index < records.size() ? records.at(p_index) : nullptr;
}

QJsonObject Proc_MusicTrackActions::getJsonObject_trackData(int p_index) const
{
    const DataPopup *record = at(p_index);
    if (!record)
        return QJsonObject();
    const QString cover = coverPath.isEmpty() ? record->getAlbum_art() : coverPath;
    return QJsonObject{
        {"album", record->getAlbum()},
        {"artists", QJsonArray{QJsonObject{{"name", record->getArtist()}}}},
        {"client_id", record->getId()},
        {"thumbnails", QJsonArray{QJsonObject{{"url", cover}}}},
        {"title", record->getTitle()},
        {"url", record->getData()},
        {"isFavorite", false},
        {"isSelected", false},
        {"mac_address", global.device.getDeviceID()},
        {"type", "music"},
    };
}

// A negative index gives the whole list in order: with 12 records, -1 yields 12 objects and 4
// yields one.
QJsonArray Proc_MusicTrackActions::getJsonArr_trackData(int p_index) const
{
    QJsonArray tracks;
    if (p_index < 0) {
        for (int i = 0; i < records.size(); ++i)
            tracks.append(getJsonObject_trackData(i));
    } else {
        tracks.append(getJsonObject_trackData(p_index));
    }
    return tracks;
}

QJsonObject Proc_MusicTrackActions::getJsonObject_OptionPopup(int p_index) const
{
    const DataPopup *record = at(p_index);
    if (!record)
        return QJsonObject();
    return QJsonObject{
        {"op_mainTitle", record->getTitle()},
        {"op_subTitle", record->getArtist()},
        {"mainMenuCode", 1},
        {"op_type", 5},
        {"op_albumImg", record->getAlbum_art()},
        {"op_cntStar", 0},
        {"op_data", QJsonArray{record->getJsonData()}},
        {"isAlbum", false},
    };
}

// Returns the records' own JSON, unlike getJsonArr_trackData(), which rebuilds the cloud shape;
// playAll() sends this one to the device.
QJsonArray Proc_MusicTrackActions::getJsonArr_popupData() const
{
    QJsonArray items;
    for (const DataPopup *record : records)
        items.append(record->getJsonData());
    return items;
}

// An empty list sends nothing. The songs go out in list order either way, and shuffling is asked
// for by the flag.
void Proc_MusicTrackActions::playAll(bool p_flagShuffle)
{
    if (records.isEmpty())
        return;
    const QJsonObject body{
        {"music", getJsonArr_popupData()},
        {"musicPlayType", 12},
        {"currentPosition", 0},
        {"shuffle", p_flagShuffle ? 1 : 0},
        {"lirkToken", global.device.getDeviceLirkToken()},
    };
    // The next poll shows what plays; the answer itself says nothing more.
    auto *http = NetworkHttp::create(this, [](int, QJsonObject) {});
    http->request(p_flagShuffle ? HTTP_PLAY_SHUFFLE : HTTP_PLAY_ALL,
                  DeviceApi::controlUrl(DeviceApi::music_song).toString(), body, true, false);
}

QWidget *Proc_MusicTrackActions::createPlayButtonRow(const QString &p_playAll, const QString &p_shuffle)
{
    QPushButton *btn_playAll = nullptr;
    QPushButton *btn_shuffle = nullptr;
    UiUtil::PlayRowLayout layout;
    layout.margins = QMargins(0, 0, 0, 0);
    layout.leading = 18;
    QWidget *row = UiUtil::createPlayButtonRow(p_playAll, p_shuffle, &btn_playAll, &btn_shuffle, layout);
    // As wide as their texts: a fixed width cut "Shuffle play" short.
    btn_playAll->setFixedHeight(30);
    btn_shuffle->setFixedHeight(30);
    connect(btn_playAll, &QPushButton::clicked, this, &Proc_MusicTrackActions::slot_playAll);
    connect(btn_shuffle, &QPushButton::clicked, this, &Proc_MusicTrackActions::slot_playShuffle);
    return row;
}

// The index is stored because the answer arrives later through signals that do not carry it. The
// adder is shared, so a second call replaces the index of the first.
void Proc_MusicTrackActions::showPlaylistChooser(int p_index)
{
    adder->setProperty(TRACKACTIONS_INDEX, p_index);
    adder->showDlgOfPlaylist();
}

// In the adder's slots the sender is the adder; on a direct call, where sender() is null, the
// adder is read as well. If showPlaylistChooser() has not run, the missing property reads as 0,
// the first row.
int Proc_MusicTrackActions::indexOfSender() const
{
    const QObject *source = sender() ? sender() : adder;
    return source->property(TRACKACTIONS_INDEX).toInt();
}

QString Proc_MusicTrackActions::imageUrlOf(const QString &p_coverPath)
{
    return MusicLibraryQuery::coverUrl(p_coverPath).toString();
}

void Proc_MusicTrackActions::uploadThumbnails(const QString &p_coverPath, const QStringList &p_playUrls,
                                              bool p_flagSingle)
{
    const QString imageUrl = imageUrlOf(p_coverPath);
    if (imageUrl.isEmpty() || p_playUrls.isEmpty())
        return;
    auto *upload = new Proc_UploadThumbnail(this);
    connect(upload, &Proc_UploadThumbnail::signal_uploadedThumbnail, upload, &QObject::deleteLater);
    // The single upload needs exactly one play URL and a caller that asked for it; one URL with
    // p_flagSingle false still goes the multiple way.
    if (p_playUrls.size() == 1 && p_flagSingle)
        upload->uploadThumbnail_single(imageUrl, p_playUrls.first());
    else
        upload->uploadThumbnail_multiple(imageUrl, p_playUrls);
}

void Proc_MusicTrackActions::slot_playlistClicked(int p_playlistno)
{
    // A number below 1 asks for a new playlist; the index stays on the adder for
    // slot_newPlaylistNameEdited().
    if (p_playlistno < 1) {
        adder->showDlgOfNewPlaylist();
        return;
    }
    const int index = indexOfSender();
    const QJsonArray tracks = getJsonArr_trackData(index);
    if (style == PlaylistStyle::List) {
        adder->setTrackJsonArray(tracks);
        adder->requestAddPlaylistTrack(p_playlistno);
        // A whole-list index finds no record here, so no cover is uploaded.
        if (const DataPopup *record = at(index))
            uploadThumbnails(record->getAlbum_art(), {record->getData()}, true);
        return;
    }
    adder->requestAddTracks(p_playlistno, tracks);
    if (flagUploadRowCover) {
        if (const DataPopup *record = at(index))
            uploadThumbnails(record->getAlbum_art(), {record->getData()}, true);
        return;
    }
    // The page's cover goes to the play URLs of the tracks just added: one for a single row, 12
    // for a whole list of 12.
    QStringList playUrls;
    if (index >= 0) {
        if (const DataPopup *record = at(index))
            playUrls << record->getData();
    } else {
        for (const DataPopup *record : qAsConst(records))
            playUrls << record->getData();
    }
    uploadThumbnails(coverPath, playUrls, false);
}

// List style leaves the thumbnail to the adder, which downloads the first track's cover. Otherwise
// the page's coverPixmap goes with the play URL of the first added track: qMax(-1, 0) gives record
// 0, while index 4 stays 4. With no record the URL is empty and no thumbnail is uploaded.
void Proc_MusicTrackActions::slot_newPlaylistNameEdited(QString p_name)
{
    const int index = indexOfSender();
    const QJsonArray tracks = getJsonArr_trackData(index);
    if (style == PlaylistStyle::List) {
        adder->setTrackJsonArray(tracks);
        adder->requestNewPlaylistTrack(p_name);
        return;
    }
    const DataPopup *first = at(qMax(index, 0));
    adder->requestCreatePlaylist(coverPixmap, first ? first->getData() : QString(), p_name, tracks);
}
