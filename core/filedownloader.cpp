#include "core/filedownloader.h"

#include "core/global.h"
#include "core/networkaccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(QObject *parent)
    : QObject(parent)
    , m_timeoutMs(global.download_timeoutMs)
    , m_maxBytes(global.download_maxBytes)
{
}

FileDownloader::FileDownloader(QUrl url, QObject *parent)
    : FileDownloader(parent)
{
    setImageURL(url);
}

FileDownloader::~FileDownloader()
{
    // The shared manager outlives this object: a fetch still running ends here.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_DownloadedData.clear();
    if (m_file.isOpen()) {
        m_file.close();
        m_file.remove();
    }
}

QByteArray FileDownloader::downloadedData() const
{
    return m_DownloadedData;
}

void FileDownloader::setLimits(int p_timeoutMs, qint64 p_maxBytes)
{
    m_timeoutMs = p_timeoutMs;
    m_maxBytes = p_maxBytes;
}

void FileDownloader::setImageURL(QUrl p_imageUrl)
{
    // Addresses come from replies: only http and https are fetched, never
    // local files or other schemes. A refused one still ends in downloaded().
    const QString scheme = p_imageUrl.scheme();
    if (!p_imageUrl.isValid() || p_imageUrl.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        failAtOnce();
        return;
    }
    m_DownloadedData.clear();
    m_received = 0;
    if (!m_targetPath.isEmpty()) {
        m_file.close();
        m_file.setFileName(m_targetPath);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            failAtOnce();
            return;
        }
    }
    QNetworkRequest request(p_imageUrl);
    QNetworkReply *reply = NetworkAccess::manager()->get(request);
    m_reply = reply;
    NetworkAccess::bound(reply, m_timeoutMs, m_maxBytes, NetworkAccess::Timeout::Inactivity);
    NetworkAccess::readAsItComes(reply, m_maxBytes, this, [this](const QByteArray &p_piece) { return take(p_piece); });
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::signal_downloading);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { fileDownloaded(reply); });
}

// A refused address still ends in downloaded(), later, as every fetch does.
void FileDownloader::failAtOnce()
{
    QMetaObject::invokeMethod(this, [this] {
        m_DownloadedData.clear();
        m_statusCode = 0;
        m_flagError = true;
        emit downloaded();
    }, Qt::QueuedConnection);
}

bool FileDownloader::take(const QByteArray &p_piece)
{
    m_received += p_piece.size();
    if (!m_file.isOpen()) {
        m_DownloadedData += p_piece;
        return true;
    }
    return m_file.write(p_piece) == p_piece.size();
}

void FileDownloader::fileDownloaded(QNetworkReply *pReply)
{
    m_flagError = pReply->error() != QNetworkReply::NoError || NetworkAccess::exceededBounds(pReply);
    // A connection closed before the announced length is a cut-off file, even
    // where the network layer reports no error for it.
    const QVariant length = pReply->header(QNetworkRequest::ContentLengthHeader);
    if (!m_flagError && length.isValid() && m_received < length.toLongLong())
        m_flagError = true;
    if (m_file.isOpen()) {
        m_flagError = !m_file.flush() || m_flagError;
        m_file.close();
        // A cut-off or refused file is never left for a reader to take.
        if (m_flagError || pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            m_file.remove();
    }
    // A reply cut off by its bounds keeps nothing of what arrived.
    if (m_flagError)
        m_DownloadedData.clear();
    m_statusCode = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (pReply == m_reply)
        m_reply = nullptr;
    pReply->deleteLater();
    emit downloaded();
}
