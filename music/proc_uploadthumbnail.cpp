#include "music/proc_uploadthumbnail.h"

#include "core/filedownloader.h"
#include "core/global.h"
#include "core/networkaccess.h"
#include "music/thumbnailupload.h"

#include <QNetworkReply>
#include <QTemporaryFile>
#include <QTimer>

namespace {

const char *PROP_TYPE = "type";
const char *PROP_THUMB_URLS = "url";
const QString TYPE_SINGLE = QStringLiteral("single");
const QString TYPE_MULTIPLE = QStringLiteral("multiple");

} // namespace

Proc_UploadThumbnail::Proc_UploadThumbnail(QObject *parent)
    : QObject(parent)
    , fileDownload(new FileDownloader(this))
{
    connect(fileDownload, &FileDownloader::downloaded, this, &Proc_UploadThumbnail::slot_loadImage);
}

void Proc_UploadThumbnail::uploadThumbnail_single(QString p_imageUrl, QString p_playUrl)
{
    download(p_imageUrl, TYPE_SINGLE, p_playUrl);
}

void Proc_UploadThumbnail::uploadSingleOnce(QObject *p_owner, const QString &p_imageUrl, const QString &p_playUrl)
{
    auto *upload = new Proc_UploadThumbnail(p_owner);
    connect(upload, &Proc_UploadThumbnail::signal_uploadedThumbnail, upload, &QObject::deleteLater);
    upload->uploadThumbnail_single(p_imageUrl, p_playUrl);
}

void Proc_UploadThumbnail::uploadThumbnail_multiple(QString p_imageUrl, QStringList p_playUrls)
{
    download(p_imageUrl, TYPE_MULTIPLE, p_playUrls);
}

void Proc_UploadThumbnail::download(const QString &p_imageUrl, const QString &p_type, const QVariant &p_urls)
{
    fileDownload->setProperty(PROP_TYPE, p_type);
    fileDownload->setProperty(PROP_THUMB_URLS, p_urls);
    fileDownload->setImageURL(QUrl(p_imageUrl));
}

void Proc_UploadThumbnail::slot_loadImage()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader)
        return;
    QPixmap thumbnail;
    // An error page may be a picture too: only a good answer counts.
    if (!downloader->isSucceeded() || !thumbnail.loadFromData(downloader->downloadedData()))
        thumbnail = QPixmap(QStringLiteral(":images/def_mus_200.png"));
    const QVariant urls = downloader->property(PROP_THUMB_URLS);
    if (downloader->property(PROP_TYPE).toString() == TYPE_SINGLE)
        uploadThumbnail(thumbnail, QStringList{urls.toString()});
    else
        uploadThumbnail(thumbnail, urls.toStringList());
}

void Proc_UploadThumbnail::uploadThumbnail(const QPixmap &p_thumbnail, const QStringList &p_playUrls)
{
    pixmap_thumbnail = p_thumbnail;
    // Each upload has a file of its own, so uploads running side by side
    // never send each other's picture.
    QTemporaryFile *file = ThumbnailUpload::saveTemporary(pixmap_thumbnail);
    if (!file) {
        // Nothing can be sent; the owner still hears that the upload ended,
        // after it has returned from this call.
        QTimer::singleShot(0, this, &Proc_UploadThumbnail::signal_uploadedThumbnail);
        return;
    }
    // The thread's shared manager: a manager per upload would start a
    // thread per upload.
    QNetworkReply *reply = ThumbnailUpload::post(NetworkAccess::manager(), p_playUrls, file);
    NetworkAccess::bound(reply, global.http_timeoutMs, 0);
    connect(reply, &QNetworkReply::finished, this, &Proc_UploadThumbnail::slot_replyFinished);
    // The manager outlives this object: an upload dropped by its owner ends with it.
    connect(this, &QObject::destroyed, reply, [reply](QObject *p_owner) {
        QObject::disconnect(reply, nullptr, p_owner, nullptr);
        reply->abort();
        reply->deleteLater();
    });
}

void Proc_UploadThumbnail::slot_replyFinished()
{
    if (auto *reply = qobject_cast<QNetworkReply *>(sender()))
        slot_networkManagerFinished(reply);
}

void Proc_UploadThumbnail::slot_networkManagerFinished(QNetworkReply *p_reply)
{
    // The outcome is not examined: the tracks stand with or without it.
    ThumbnailUpload::removeTemporary(p_reply);
    disconnect(p_reply, nullptr, this, nullptr);
    p_reply->deleteLater();
    emit signal_uploadedThumbnail();
}
