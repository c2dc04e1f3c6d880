#include "music/proc_musictrackactions.h"

#include "core/cloudapi.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "music/musiclibraryquery.h"
#include "music/proc_addtackinplaylist.h"
#include "music/proc_uploadthumbnail.h"
#include "widget/delegate/filedelegate.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QListWidget>
#include <QStringList>
#include <QWidget>

namespace {

const char *const TRACKACTIONS_INDEX = "index";
const char *const TRACKACTIONS_GENERATION = "generation";
const char *const TRACKACTIONS_PRESSES = "presses";
const char *const TRACKACTIONS_FAVORITE = "favorite";
const QString TRACKACTIONS_DEFAULT_COVER = QStringLiteral(":images/def_mus_60.png");
const QString TRACKACTIONS_KEY_FAVORITES = QStringLiteral("favorites");

bool trackActionsLoggedIn()
{
    return !global.user.getAccessToken().isEmpty();
}

} // namespace

Proc_MusicTrackActions::Proc_MusicTrackActions(PlaylistStyle p_style, QWidget *p_page)
    : QObject(p_page), style(p_style), page(p_page)
{
    adder = new Proc_AddTackInPlayList(p_page);
    connect(adder, &Proc_AddTackInPlayList::signal_playlistClicked, this, &Proc_MusicTrackActions::slot_playlistClicked);
    connect(adder, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited, this,
            &Proc_MusicTrackActions::slot_newPlaylistNameEdited);
}

void Proc_MusicTrackActions::setListWidget(QListWidget *p_list)
{
    listWidget = p_list;
    if (!delegate) {
        delegate = new FileDelegate(page);
        connect(delegate, &FileDelegate::signal_clickedBtn, this, &Proc_MusicTrackActions::slot_delegateClicked);
    }
    listWidget->setItemDelegate(delegate);
}

void Proc_MusicTrackActions::clear()
{
    qDeleteAll(records);
    records.clear();
    rowFavorites.clear();
    if (listWidget)
        listWidget->clear();
    generation++;
}

DataPopup *Proc_MusicTrackActions::append(const QJsonObject &p_track)
{
    auto *record = new DataPopup(this);
    record->setJsonData(p_track);
    records.append(record);
    if (listWidget)
        appendRow(records.size() - 1, *record);
    return record;
}

void Proc_MusicTrackActions::appendRow(int p_index, const DataPopup &p_record)
{
    rowFavorites.resize(records.size());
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
    p_object->setProperty(TRACKACTIONS_GENERATION, generation);
    return p_object;
}

bool Proc_MusicTrackActions::isCurrentRow(const QObject *p_sender, int *p_index) const
{
    if (!p_sender || !listWidget || p_sender->property(TRACKACTIONS_GENERATION).toInt() != generation)
        return false;
    bool flagNumber = false;
    *p_index = p_sender->property(TRACKACTIONS_INDEX).toInt(&flagNumber);
    return flagNumber && *p_index >= 0 && *p_index < listWidget->count() && *p_index < records.size();
}

void Proc_MusicTrackActions::setRowValue(int p_index, const QString &p_key, const QVariant &p_value)
{
    QListWidgetItem *item = listWidget ? listWidget->item(p_index) : nullptr;
    if (!item)
        return;
    QVariantMap row = item->data(Qt::UserRole).toMap();
    row.insert(p_key, p_value);
    item->setData(Qt::UserRole, row);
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
        clickedFavorite(p_index);
        break;
    default:
        break;
    }
}

bool Proc_MusicTrackActions::isTrackFavorite(int p_index) const
{
    const QListWidgetItem *item = listWidget ? listWidget->item(p_index) : nullptr;
    return item && item->data(Qt::UserRole).toMap().value(TRACKACTIONS_KEY_FAVORITES).toBool();
}

void Proc_MusicTrackActions::changeTrackFavoritesUI(int p_index)
{
    setRowValue(p_index, TRACKACTIONS_KEY_FAVORITES, !isTrackFavorite(p_index));
}

void Proc_MusicTrackActions::clickedFavorite(int p_index)
{
    if (p_index >= rowFavorites.size())
        return;
    // Nobody to keep the favourite for: the heart stays as it is.
    if (!trackActionsLoggedIn()) {
        ToastMsg::show(page, QString(), tr("You cannot change your favorites."));
        return;
    }
    RowFavorite &state = rowFavorites[p_index];
    // The heart turns when the change in flight is answered; a second
    // press before that would ask for the same change again.
    if (state.flagChanging)
        return;
    state.presses++;
    requestSetTrackFavorites(p_index);
}

void Proc_MusicTrackActions::requestGetTrackFavorites(int p_index)
{
    const DataPopup *record = at(p_index);
    if (!record || !trackActionsLoggedIn())
        return;
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("url", record->getData());
    auto *http = NetworkHttp::create(this, &Proc_MusicTrackActions::slot_responseHttp);
    tagged(http, p_index);
    http->setProperty(TRACKACTIONS_PRESSES, rowFavorites.value(p_index).presses);
    http->request(HTTP_FAVORITE_GET,
                  CloudApi::url(global.api_legacyV3, global.cloudPaths.track_isFavorite).toString(QUrl::FullyEncoded),
                  body, true, true);
}

void Proc_MusicTrackActions::requestSetTrackFavorites(int p_index)
{
    const DataPopup *record = at(p_index);
    if (!record || !trackActionsLoggedIn() || p_index >= rowFavorites.size())
        return;
    const bool flagFavorite = !isTrackFavorite(p_index);
    QJsonObject track = getJsonObject_trackData(p_index);
    track.insert("isFavorite", flagFavorite);
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("url", record->getData());
    body.insert("favorite", flagFavorite);
    body.insert("tracks", QJsonArray{track});

    rowFavorites[p_index].flagChanging = true;
    auto *http = NetworkHttp::create(this, &Proc_MusicTrackActions::slot_responseHttp);
    tagged(http, p_index);
    http->setProperty(TRACKACTIONS_FAVORITE, flagFavorite);
    const QString path = flagFavorite ? global.cloudPaths.track_favoriteAdd : global.cloudPaths.track_favoriteDelete;
    http->request(flagFavorite ? HTTP_FAVORITE_ADD : HTTP_FAVORITE_DELETE,
                  CloudApi::url(global.api_legacyV3_beta, path).toString(QUrl::FullyEncoded), body, true, true);
    if (flagFavorite)
        uploadThumbnails(record->getAlbum_art(), {record->getData()});
}

void Proc_MusicTrackActions::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    int index = -1;
    if (!isCurrentRow(sender(), &index))
        return;
    if (p_id == HTTP_FAVORITE_GET) {
        // A press since the check was sent knows better than its answer.
        if (sender()->property(TRACKACTIONS_PRESSES).toInt() == rowFavorites.at(index).presses)
            setResultOfGetTrackFavorites(index, p_jsonObject);
    } else if (p_id == HTTP_FAVORITE_ADD || p_id == HTTP_FAVORITE_DELETE) {
        setResultOfSetTrackFavorites(index, sender()->property(TRACKACTIONS_FAVORITE).toBool(), p_jsonObject);
    }
}

void Proc_MusicTrackActions::setResultOfGetTrackFavorites(int p_index, const QJsonObject &p_reply)
{
    if (JsonUtil::isFlagOk(p_reply) && p_reply.contains(TRACKACTIONS_FAVORITE))
        setRowValue(p_index, TRACKACTIONS_KEY_FAVORITES, JsonUtil::getBool(p_reply, TRACKACTIONS_FAVORITE));
}

void Proc_MusicTrackActions::setResultOfSetTrackFavorites(int p_index, bool p_flagFavorite, const QJsonObject &p_reply)
{
    rowFavorites[p_index].flagChanging = false;
    if (!CloudApi::isFavoriteChangeAccepted(p_reply)) {
        ToastMsg::show(page, QString(), tr("You cannot change your favorites."));
        return;
    }
    if (isTrackFavorite(p_index) != p_flagFavorite)
        changeTrackFavoritesUI(p_index);
}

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

QJsonArray Proc_MusicTrackActions::getJsonArr_popupData() const
{
    QJsonArray items;
    for (const DataPopup *record : records)
        items.append(record->getJsonData());
    return items;
}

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
                  DeviceApi::controlUrl(DeviceApi::music_song).toString(), body, true, true);
}

void Proc_MusicTrackActions::showPlaylistChooser(int p_index)
{
    adder->setProperty(TRACKACTIONS_INDEX, p_index);
    adder->showDlgOfPlaylist();
}

int Proc_MusicTrackActions::indexOfSender() const
{
    const QObject *source = sender() ? sender() : adder;
    return source->property(TRACKACTIONS_INDEX).toInt();
}

QString Proc_MusicTrackActions::imageUrlOf(const QString &p_coverPath)
{
    return MusicLibraryQuery::coverUrl(p_coverPath).toString();
}

void Proc_MusicTrackActions::uploadThumbnails(const QString &p_coverPath, const QStringList &p_playUrls)
{
    const QString imageUrl = imageUrlOf(p_coverPath);
    if (imageUrl.isEmpty() || p_playUrls.isEmpty())
        return;
    auto *upload = new Proc_UploadThumbnail(this);
    connect(upload, &Proc_UploadThumbnail::signal_uploadedThumbnail, upload, &QObject::deleteLater);
    if (p_playUrls.size() == 1 && style == PlaylistStyle::List)
        upload->uploadThumbnail_single(imageUrl, p_playUrls.first());
    else
        upload->uploadThumbnail_multiple(imageUrl, p_playUrls);
}

void Proc_MusicTrackActions::slot_playlistClicked(int p_playlistno)
{
    if (p_playlistno < 1) {
        adder->showDlgOfNewPlaylist();
        return;
    }
    const int index = indexOfSender();
    const QJsonArray tracks = getJsonArr_trackData(index);
    if (style == PlaylistStyle::List) {
        adder->setTrackJsonArray(tracks);
        adder->requestAddPlaylistTrack(p_playlistno);
        if (const DataPopup *record = at(index))
            uploadThumbnails(record->getAlbum_art(), {record->getData()});
        return;
    }
    adder->requestAddTracks(p_playlistno, tracks);
    QStringList playUrls;
    if (index >= 0) {
        if (const DataPopup *record = at(index))
            playUrls << record->getData();
    } else {
        for (const DataPopup *record : qAsConst(records))
            playUrls << record->getData();
    }
    uploadThumbnails(coverPath, playUrls);
}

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
