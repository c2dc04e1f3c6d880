/*
 * Runs one download per key and hands the decoded picture to the caller's handler. fetch() first
 * drops the key's earlier download, then takes a token that finish() checks, so a late reply is
 * discarded without a signal.
 */
#include "widget/coverfetcher.h"

#include "core/filedownloader.h"

#include <QImage>

CoverFetcher::CoverFetcher(QObject *parent)
    : QObject(parent)
{
}

void CoverFetcher::fetch(int p_key, const QUrl &p_url, QObject *p_context, Handler p_onImage)
{
    drop(p_key);
    const StaleReplyGuard::Token token = guards[p_key].begin();
    auto *downloader = new FileDownloader(this);
    running.insert(p_key, downloader);
    const QPointer<QObject> context(p_context);
    connect(downloader, &FileDownloader::downloaded, this,
            [this, p_key, token, downloader, context, p_onImage] { finish(p_key, token, downloader, context, p_onImage); });
    downloader->setImageURL(p_url);
}

void CoverFetcher::drop(int p_key)
{
    guards[p_key].dropAll();
    // The superseded download is cut off rather than left to finish.
    if (FileDownloader *earlier = running.take(p_key))
        earlier->deleteLater();
}

void CoverFetcher::dropAll()
{
    for (auto it = guards.begin(); it != guards.end(); ++it)
        it.value().dropAll();
    for (const QPointer<FileDownloader> &downloader : qAsConst(running)) {
        if (downloader)
            downloader->deleteLater();
    }
    running.clear();
}

void CoverFetcher::finish(int p_key, StaleReplyGuard::Token p_token, FileDownloader *p_downloader,
                          const QPointer<QObject> &p_context, const Handler &p_onImage)
{
    // Deferred, because this runs from the downloader's own signal and its data is still read
    // below.
    p_downloader->deleteLater();
    if (!guards.value(p_key).isCurrent(p_token))
        return;
    // Removed before the handler runs, so a new fetch for this key started there keeps its entry.
    running.remove(p_key);
    QImage image;
    const bool flagApplied = p_context && p_downloader->isSucceeded()
                             && image.loadFromData(p_downloader->downloadedData()) && !image.isNull();
    // With an empty handler the signal still reports a decoded picture as applied.
    if (flagApplied && p_onImage)
        p_onImage(image);
    emit signal_finished(p_key, flagApplied);
}
