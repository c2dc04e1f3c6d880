#pragma once
// The network manager of the calling thread, shared by every request and
// download made there (one manager per thread, not one per request, so a
// burst of requests does not start a burst of threads), and the bounds put
// on each reply: a time-out and a byte cap, beyond which the reply is
// aborted and so ends as a failure.
#include <QtGlobal>

class QNetworkAccessManager;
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
    // counted by NetworkReplyReader, which sets these bounds itself.
    static void bound(QNetworkReply *p_reply, int p_timeoutMs, qint64 p_maxBytes, Timeout p_kind = Timeout::Total);

    // Aborts p_reply for its size: the body that came passed the cap.
    static void abortForSize(QNetworkReply *p_reply);

    // Whether p_reply was aborted by its bounds.
    static bool exceededBounds(const QNetworkReply *p_reply);
    // Whether that abort was for its size (else it was for its time).
    static bool exceededSize(const QNetworkReply *p_reply);

    NetworkAccess() = delete;
};
