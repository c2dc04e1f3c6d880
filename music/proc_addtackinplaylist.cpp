/*
 * Sends two kinds of cloud request, adding tracks to a playlist and creating one, and handles both
 * replies in slot_responseHttp(). Creating from the stored tracks first downloads the first
 * track's cover, then posts the playlist, then uploads the picture; without a cover the first and
 * last steps are skipped. What a later step needs rides as properties on the downloader or the
 * request, so creations can overlap. Success leads to signal_myPlaylistChanged, a refusal to a
 * toast.
 */
#include "music/proc_addtackinplaylist.h"

#include "core/cloudapi.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "music/proc_uploadthumbnail.h"
#include "widget/dialog_playlist.h"
#include "widget/toastmsg.h"

#include <QDateTime>

namespace {

// What a creation carries from its request to its reply: the tracks and
// name asked for, and the thumbnail to upload with its play URL.
const char *PROP_NAME = "name";
// Set on the downloader and on the creation request. A request that adds tracks does not get it,
// and an unset property reads as an empty string.
const char *PROP_URL = "url";
const char *PROP_TRACKS = "tracks";
const char *PROP_THUMBNAIL = "thumbnail";

} // namespace

Proc_AddTackInPlayList::Proc_AddTackInPlayList(QWidget *parent)
    : AbstractProc_AddInPlayList(Dialog::Dialog_Playlist::Music, parent)
{
}

// Takes the tracks last given to setTrackJsonArray(), so that call comes first.
void Proc_AddTackInPlayList::requestAddPlaylistTrack(int p_playlistno)
{
    requestAddTracks(p_playlistno, jsonArr_tracks);
}

void Proc_AddTackInPlayList::requestAddTracks(int p_playlistno, QJsonArray p_tracks)
{
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("tracks", p_tracks);
    auto *http = NetworkHttp::create(this, &Proc_AddTackInPlayList::slot_responseHttp);
    // Playlist 12 gives /playlist/12/track/add.
    const QString path = QStringLiteral("/playlist/%1/track/add").arg(p_playlistno);
    http->request(HTTP_ADD_TRACKS, CloudApi::url(global.api_legacyV3, path).toString(QUrl::FullyEncoded), body, true,
                  true);
}

// Without tracks nothing is sent and nothing shown. A first track without a cover creates the
// playlist at once with an empty play URL, which later tells slot_responseHttp() that there is no
// thumbnail to upload.
void Proc_AddTackInPlayList::requestNewPlaylistTrack(QString p_name)
{
    if (jsonArr_tracks.isEmpty())
        return;
    const QJsonObject firstTrack = jsonArr_tracks.first().toObject();
    const QString playUrl = JsonUtil::getString(firstTrack, "url");
    const QJsonObject firstThumbnail = JsonUtil::getJsonArray(firstTrack, "thumbnails").first().toObject();
    const QString cover = JsonUtil::getString(firstThumbnail, "url");
    if (cover.isEmpty()) {
        requestCreatePlaylist(QPixmap(), QString(), p_name, jsonArr_tracks);
        return;
    }
    // One downloader per creation, so that two creations waiting for their
    // covers keep their own names and tracks.
    auto *downloader = new FileDownloader(this);
    downloader->setProperty(PROP_NAME, p_name);
    downloader->setProperty(PROP_URL, playUrl);
    // A property holds a QVariant, so the array travels as a variant list; slot_loadImage() turns
    // it back.
    downloader->setProperty(PROP_TRACKS, jsonArr_tracks.toVariantList());
    connect(downloader, &FileDownloader::downloaded, this, &Proc_AddTackInPlayList::slot_loadImage);
    downloader->setImageURL(DeviceApi::fileUrl(cover));
}

void Proc_AddTackInPlayList::slot_loadImage()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader)
        return;
    // Deletion waits for the event loop, so the data and properties can still be read below.
    downloader->deleteLater();
    QPixmap thumbnail;
    // A failed download, or bytes that are no picture, fall back to the default cover: the
    // playlist is created either way.
    if (!downloader->isSucceeded() || !thumbnail.loadFromData(downloader->downloadedData()))
        thumbnail = QPixmap(QStringLiteral(":images/def_mus_200.png"));
    requestCreatePlaylist(thumbnail, downloader->property(PROP_URL).toString(),
                          downloader->property(PROP_NAME).toString(),
                          QJsonArray::fromVariantList(downloader->property(PROP_TRACKS).toList()));
}

void Proc_AddTackInPlayList::requestCreatePlaylist(QString p_name, QJsonArray p_tracks)
{
    requestCreatePlaylist(QPixmap(), QString(), p_name, p_tracks);
}

void Proc_AddTackInPlayList::requestCreatePlaylist(QPixmap p_thumbnail, QString p_playUrl, QString p_name,
                                                   QJsonArray p_tracks)
{
    // "local_key" is the current time in milliseconds, sent as text; "share" is text as well,
    // while "star" and "totalcount" are numbers.
    const QJsonObject playlist{{"isFavorite", false},
                               {"isFavoriteTrack", false},
                               {"local_key", QString::number(QDateTime::currentMSecsSinceEpoch())},
                               {"memo", ""},
                               {"name", p_name},
                               {"share", "2"},
                               {"tags", ""},
                               {"star", 0},
                               {"totalcount", 0},
                               {"tracks", p_tracks}};
    QJsonObject body = CloudApi::deviceIdentity();
    body.insert("playlist", playlist);

    auto *http = NetworkHttp::create(this, &Proc_AddTackInPlayList::slot_responseHttp);
    // Each reply uploads the thumbnail of its own creation.
    http->setProperty(PROP_THUMBNAIL, p_thumbnail);
    http->setProperty(PROP_URL, p_playUrl);
    http->request(HTTP_CREATE_PLAYLIST,
                  CloudApi::url(global.api_legacyV3, global.cloudPaths.playlist_create).toString(QUrl::FullyEncoded),
                  body, true, true);
}

// Runs as the slot of a request: sender() is the object that carries the properties of its own
// creation.
void Proc_AddTackInPlayList::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    QObject *http = sender();
    http->deleteLater();
    if (p_id != HTTP_CREATE_PLAYLIST && p_id != HTTP_ADD_TRACKS)
        return;

    if (!CloudApi::isResultSuccess(p_jsonObject)) {
        const QString fallback =
            p_id == HTTP_ADD_TRACKS ? tr("It cannot be added to the playlist.") : tr("You cannot create a playlist.");
        ToastMsg::show(this, QString(), CloudApi::refusalMessage(p_jsonObject, fallback));
        return;
    }

    // A creation with a play URL announces the change after its upload, through uploadThumbnail();
    // the other successes announce it now.
    const QString playUrl = http->property(PROP_URL).toString();
    if (p_id == HTTP_CREATE_PLAYLIST && !playUrl.isEmpty())
        uploadThumbnail(http->property(PROP_THUMBNAIL).value<QPixmap>(), playUrl);
    else
        emit linker->signal_myPlaylistChanged();
}

void Proc_AddTackInPlayList::uploadThumbnail(const QPixmap &p_thumbnail, const QString &p_playUrl)
{
    // The playlist stands whatever becomes of its thumbnail.
    auto *upload = new Proc_UploadThumbnail(this);
    // The upload removes itself once it reports, and the same signal is passed on to linker.
    connect(upload, &Proc_UploadThumbnail::signal_uploadedThumbnail, upload, &QObject::deleteLater);
    connect(upload, &Proc_UploadThumbnail::signal_uploadedThumbnail, linker, &Linker::signal_myPlaylistChanged);
    upload->uploadThumbnail(p_thumbnail, QStringList{p_playUrl});
}
