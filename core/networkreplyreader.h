#pragma once
// Reads one reply's body within its bounds and then says so itself: the
// owner listens to signal_finished(), never to the reply's own finished(),
// so nothing depends on the order in which the reply's listeners were
// connected. The reply's read buffer is kept small (the network thread
// reads no further ahead than that however slow this thread is), a body
// past the byte cap is aborted for its size before more is handed on, and
// the time-out and announced length are bounded as NetworkAccess::bound
// does. The reader owns the reply: it goes with the reader, aborted when
// still running. Delete it with deleteLater() from a handler of its signal.
#include "core/networkaccess.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QNetworkReply;

class NetworkReplyReader : public QObject {
    Q_OBJECT
public:
    struct Bounds {
        int timeoutMs = 0;   // 0: none
        qint64 maxBytes = 0; // 0: no cap
        NetworkAccess::Timeout timeout = NetworkAccess::Timeout::Total;
    };
    // Takes each piece of the body in order; false (a failed write) aborts
    // the reply and fails the reader's end. It must not delete the reader.
    using Sink = std::function<bool(const QByteArray &p_piece)>;

    NetworkReplyReader(QNetworkReply *p_reply, const Bounds &p_bounds, Sink p_sink, QObject *parent);
    ~NetworkReplyReader() override;

    // Valid until the reader goes.
    QNetworkReply *reply() const { return m_reply; }
    qint64 bytesRead() const { return m_read; }
    // Whether the reply ended in an error, past its bounds, or with a piece
    // its sink refused (the last one too, though the reply had finished).
    bool hasFailed() const;

    // Ends the reply now; nothing more is handed on or reported.
    void abort();

signals:
    // Once, after the reply ended and the last piece of its body went to
    // the sink.
    void signal_finished();

private:
    void drain();
    void slot_finished();

    QPointer<QNetworkReply> m_reply;
    Sink m_sink;
    qint64 m_maxBytes = 0;
    qint64 m_read = 0;
    bool m_flagEnded = false;
    bool m_flagRefused = false;
};
