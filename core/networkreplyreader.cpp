#include "core/networkreplyreader.h"

#include "core/lirklog.h"

#include <QMetaObject>
#include <QNetworkReply>

namespace {

// What the network thread may read ahead of the reader.
const qint64 READ_BUFFER_BYTES = 256 * 1024;

} // namespace

NetworkReplyReader::NetworkReplyReader(QNetworkReply *p_reply, const Bounds &p_bounds, Sink p_sink, QObject *parent)
    : QObject(parent)
    , m_reply(p_reply)
    , m_sink(std::move(p_sink))
    , m_maxBytes(p_bounds.maxBytes)
{
    if (!p_reply) {
        m_flagEnded = true;
        return;
    }
    // One byte past the cap is enough to know it is passed.
    p_reply->setReadBufferSize(m_maxBytes > 0 ? qMin(m_maxBytes + 1, READ_BUFFER_BYTES) : READ_BUFFER_BYTES);
    NetworkAccess::bound(p_reply, p_bounds.timeoutMs, m_maxBytes, p_bounds.timeout);
    connect(p_reply, &QNetworkReply::readyRead, this, &NetworkReplyReader::drain);
    connect(p_reply, &QNetworkReply::finished, this, &NetworkReplyReader::slot_finished);
    if (p_reply->isFinished())
        QMetaObject::invokeMethod(this, &NetworkReplyReader::slot_finished, Qt::QueuedConnection);
}

NetworkReplyReader::~NetworkReplyReader()
{
    abort();
    // The shared manager outlives the reader.
    if (m_reply)
        m_reply->deleteLater();
}

void NetworkReplyReader::abort()
{
    const bool flagRunning = !m_flagEnded;
    m_flagEnded = true;
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    // A reply of another scheme (an empty or unknown address) still has its
    // start queued, which reports its failure: aborting it too would report
    // a second one ("Internal problem, this method must only be called
    // once"). It just goes.
    const QString scheme = m_reply->url().scheme();
    if (flagRunning && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        m_reply->abort();
}

bool NetworkReplyReader::hasFailed() const
{
    return m_flagRefused || !m_reply || m_reply->error() != QNetworkReply::NoError
        || NetworkAccess::exceededBounds(m_reply);
}

void NetworkReplyReader::drain()
{
    // An abort below ends the reply at once (finished comes before it
    // returns): nothing is touched after one.
    while (!m_flagEnded && m_reply && m_reply->isOpen() && m_reply->bytesAvailable() > 0) {
        const qint64 room = m_maxBytes > 0 ? m_maxBytes + 1 - m_read : READ_BUFFER_BYTES;
        if (room <= 0)
            return;
        const QByteArray piece = m_reply->read(qMin(room, READ_BUFFER_BYTES));
        if (piece.isEmpty())
            return;
        m_read += piece.size();
        if (m_maxBytes > 0 && m_read > m_maxBytes) {
            NetworkAccess::abortForSize(m_reply);
            return;
        }
        if (!m_sink(piece)) {
            // Kept: a reply that had already finished is not changed by the abort.
            m_flagRefused = true;
            qCWarning(LirkLog::http).noquote() << "request to" << m_reply->url().host() << "aborted: its body was not taken";
            m_reply->abort();
            return;
        }
    }
}

void NetworkReplyReader::slot_finished()
{
    if (m_flagEnded)
        return;
    // What is left in the buffer is the body's end; reading it may abort
    // the reply, which reports the end from inside.
    const QPointer<NetworkReplyReader> self(this);
    drain();
    if (!self || m_flagEnded)
        return;
    m_flagEnded = true;
    emit signal_finished();
}
