#pragma once
// The network manager of the calling thread, shared by every request and
// download made there (one manager per thread, not one per request, so a
// burst of requests does not start a burst of threads), and the bounds put
// on each reply: a time-out and a byte cap, beyond which the reply is
// aborted and so ends as a failure.
#include <QtGlobal>

#include <functional>

class QNetworkAccessManager;
class QByteArray;
class QObject;
class QNetworkReply;

class NetworkAccess {
public:
    // Made on first use in each thread; it goes with the thread (with the
    // application on the GUI thread).
    static QNetworkAccessManager *manager();

    enum class Timeout {
        Total,     // the whole transfer must end within the time
        Inactivity // the time restarts whenever bytes arrive
    };

    // Aborts p_reply when it outlives p_timeoutMs or announces more than
    // p_maxBytes; 0 leaves that bound off. The bytes that really come are
    // counted by readAsItComes.
    static void bound(QNetworkReply *p_reply, int p_timeoutMs, qint64 p_maxBytes, Timeout p_kind = Timeout::Total);

    // Takes each piece of p_sink's share of the body.
    using Sink = std::function<bool(const QByteArray &p_piece)>;
    // Hands the body of p_reply to p_sink piece by piece as it comes, the
    // last before finished (so call this before connecting to finished).
    // The reply's read buffer is kept small, so the network thread reads no
    // further ahead than that however slow this thread is, and a reply
    // whose body passes p_maxBytes (0: no cap) is aborted for its size
    // before more is handed on: memory stays within the cap. A sink that
    // returns false (a failed write) aborts the reply too. p_sink is called
    // only while p_context lives.
    static void readAsItComes(QNetworkReply *p_reply, qint64 p_maxBytes, QObject *p_context, Sink p_sink);

    // Whether p_reply was aborted by its bounds.
    static bool exceededBounds(const QNetworkReply *p_reply);
    // Whether that abort was for its size (else it was for its time).
    static bool exceededSize(const QNetworkReply *p_reply);

    NetworkAccess() = delete;
};
