#include "core/filedownloader.h"

#include "core/global.h"
#include "core/networkaccess.h"
#include "core/networkreplyreader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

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
    dropFetch();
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

void FileDownloader::setTargetFile(const QString &p_path)
{
    m_targetPath = p_path;
}

// The fetch before ends unreported, and its half-written file goes.
void FileDownloader::dropFetch()
{
    if (m_reader) {
        m_reader->disconnect(this);
        if (QNetworkReply *reply = m_reader->reply())
            reply->disconnect(this);
        m_reader->abort();
        m_reader->deleteLater();
        m_reader = nullptr;
    }
    // Its destructor discards what was not committed.
    m_file.reset();
}

void FileDownloader::setImageURL(QUrl p_imageUrl)
{
    dropFetch();
    ++m_fetch;
    // Addresses come from replies: only http and https are fetched, never
    // local files or other schemes. A refused one still ends in downloaded().
    const QString scheme = p_imageUrl.scheme();
    if (!p_imageUrl.isValid() || p_imageUrl.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        failAtOnce();
        return;
    }
    m_DownloadedData.clear();
    if (!m_targetPath.isEmpty()) {
        // Written beside the target and put in its place only when whole.
        m_file = std::make_unique<QSaveFile>(m_targetPath);
        if (!m_file->open(QIODevice::WriteOnly)) {
            m_file.reset();
            failAtOnce();
            return;
        }
    }
    QNetworkReply *reply = NetworkAccess::manager()->get(QNetworkRequest(p_imageUrl));
    const NetworkReplyReader::Bounds bounds{m_timeoutMs, m_maxBytes, NetworkAccess::Timeout::Inactivity};
    // A piece of a fetch dropped since is never taken.
    const auto sink = [this, fetch = m_fetch](const QByteArray &p_piece) { return fetch != m_fetch || take(p_piece); };
    auto *reader = new NetworkReplyReader(reply, bounds, sink, this);
    m_reader = reader;
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::signal_downloading);
    connect(reader, &NetworkReplyReader::signal_finished, this, [this, reader] { fileDownloaded(reader); });
}

// A refused address still ends in downloaded(), later, as every fetch does;
// a fetch asked for in the meantime takes its place.
void FileDownloader::failAtOnce()
{
    QMetaObject::invokeMethod(this, [this, fetch = m_fetch] {
        if (fetch != m_fetch)
            return;
        m_DownloadedData.clear();
        m_statusCode = 0;
        m_flagError = true;
        emit downloaded();
    }, Qt::QueuedConnection);
}

bool FileDownloader::take(const QByteArray &p_piece)
{
    if (!m_file) {
        m_DownloadedData += p_piece;
        return true;
    }
    return m_file->write(p_piece) == p_piece.size();
}

void FileDownloader::fileDownloaded(NetworkReplyReader *p_reader)
{
    // Only the current fetch is reported.
    if (p_reader != m_reader)
        return;
    m_reader = nullptr;
    p_reader->deleteLater();
    QNetworkReply *reply = p_reader->reply();
    m_statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_flagError = p_reader->hasFailed();
    // A connection closed before the announced length is a cut-off file, even
    // where the network layer reports no error for it.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!m_flagError && length.isValid() && p_reader->bytesRead() < length.toLongLong())
        m_flagError = true;
    if (m_file) {
        // A cut-off or refused body never takes the old file's place.
        if (!m_flagError && m_statusCode == 200)
            m_flagError = !m_file->commit();
        m_file.reset();
    }
    // A reply cut off by its bounds keeps nothing of what arrived.
    if (m_flagError)
        m_DownloadedData.clear();
    emit downloaded();
}
