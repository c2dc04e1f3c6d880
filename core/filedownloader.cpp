#include "core/filedownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(QObject *parent)
    : QObject(parent)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
}

FileDownloader::FileDownloader(QUrl url, QObject *parent)
    : FileDownloader(parent)
{
    setImageURL(url);
}

FileDownloader::~FileDownloader()
{
    m_DownloadedData.clear();
}

QByteArray FileDownloader::downloadedData() const
{
    return m_DownloadedData;
}

void FileDownloader::setImageURL(QUrl p_imageUrl)
{
    // Addresses come from replies: only http and https are fetched, never
    // local files or other schemes. A refused one still ends in downloaded().
    const QString scheme = p_imageUrl.scheme();
    if (!p_imageUrl.isValid() || p_imageUrl.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        QMetaObject::invokeMethod(this, [this] {
            m_DownloadedData.clear();
            emit downloaded();
        }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(p_imageUrl);
    m_reply = m_WebCtrl.get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownloader::signal_downloading);
}

void FileDownloader::fileDownloaded(QNetworkReply *pReply)
{
    m_DownloadedData = pReply->readAll();
    m_statusCode = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_flagError = pReply->error() != QNetworkReply::NoError;
    if (pReply == m_reply)
        m_reply = nullptr;
    pReply->deleteLater();
    emit downloaded();
}
