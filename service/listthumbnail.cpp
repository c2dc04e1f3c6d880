/*
 * Fetches list covers in two halves that meet through properties on the downloader: start stores
 * the row and address there, and apply reads them back to check that the row still wants this
 * picture.
 */
#include "service/listthumbnail.h"

#include "core/filedownloader.h"

#include <QImage>
#include <QListWidget>
#include <QPixmapCache>

namespace tidal {
namespace ListThumbnail {

namespace {
const char *THUMB_PROP_INDEX = "index";
const char *THUMB_PROP_URL = "imageUrl";
const int THUMB_SIZE = 60;
} // namespace

FileDownloader *start(QObject *p_receiver, const char *p_slot, int p_row, const QString &p_url)
{
    auto *downloader = new FileDownloader(p_receiver);
    // Connection and properties are in place before the address is handed over, so the slot finds
    // them whenever downloaded() fires.
    QObject::connect(downloader, SIGNAL(downloaded()), p_receiver, p_slot);
    downloader->setProperty(THUMB_PROP_INDEX, p_row);
    downloader->setProperty(THUMB_PROP_URL, p_url);
    downloader->setImageURL(QUrl(p_url));
    return downloader;
}

bool apply(QObject *p_downloader, QListWidget *p_list, const QStringList &p_urls)
{
    if (!p_downloader)
        return false;
    // Scheduled ahead of the other checks so that every early return still frees the object;
    // deletion waits for the event loop, so it stays usable below.
    p_downloader->deleteLater();
    auto *downloader = qobject_cast<FileDownloader *>(p_downloader);
    if (!downloader || !p_list)
        return false;
    const int row = downloader->property(THUMB_PROP_INDEX).toInt();
    if (row < 0 || row >= p_urls.size() || !p_list->item(row))
        return false;
    const QString url = p_urls.at(row);
    // If the list was refilled during the download, row 5 may now name another cover; the late
    // picture is then dropped.
    if (url != downloader->property(THUMB_PROP_URL).toString())
        return false;
    QImage image;
    if (!image.loadFromData(downloader->downloadedData()))
        return false;
    // The aspect ratio is ignored: a 320 x 180 picture is squeezed to 60 x 60, and that small
    // pixmap is what the cache keeps.
    const QPixmap pixmap = QPixmap::fromImage(image).scaled(THUMB_SIZE, THUMB_SIZE, Qt::IgnoreAspectRatio,
                                                            Qt::FastTransformation);
    p_list->item(row)->setData(Qt::DecorationRole, pixmap);
    QPixmapCache::insert(url, pixmap);
    return true;
}

} // namespace ListThumbnail
} // namespace tidal
