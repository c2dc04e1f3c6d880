/*
 * Supplies one network manager per thread and ends replies that break their limits. bound() hangs
 * a timer and a size check on a reply; these, like abortForSize(), go through abortFor(), which
 * marks the reply and aborts it. The marks are properties of the reply itself, so exceededBounds()
 * and exceededSize() can tell such an abort from any other failure for as long as the reply lives.
 */
#include "core/networkaccess.h"

#include "core/lirklog.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>

namespace {

const char *const PROPERTY_EXCEEDED = "lirkExceededBounds";
const char *const PROPERTY_EXCEEDED_SIZE = "lirkExceededSize";

// Deletes the manager when its thread ends. The GUI thread's manager is a
// child of the application instead, so it goes before the application does;
// the guard then finds it gone.
struct ManagerHolder {
    QPointer<QNetworkAccessManager> manager;
    ~ManagerHolder() { delete manager.data(); }
};

QThreadStorage<ManagerHolder *> managers;

// A reply found past its cap only as it finished is marked all the same,
// so its owner fails it.
void abortFor(QNetworkReply *p_reply, const char *p_why)
{
    // The first reason stands: a later time-out cannot overwrite a size mark.
    if (NetworkAccess::exceededBounds(p_reply))
        return;
    qCWarning(LirkLog::http).noquote() << "request to" << p_reply->url().host() << "aborted:" << p_why;
    // Marked before the abort, because abort() emits finished() at once and its handlers may
    // already ask for the reason.
    p_reply->setProperty(PROPERTY_EXCEEDED, true);
    // The reason's text decides the kind, so callers that mean size must pass exactly these words.
    p_reply->setProperty(PROPERTY_EXCEEDED_SIZE, qstrcmp(p_why, "reply too large") == 0);
    if (p_reply->isRunning())
        p_reply->abort();
}

} // namespace

QNetworkAccessManager *NetworkAccess::manager()
{
    if (!managers.hasLocalData())
        managers.setLocalData(new ManagerHolder);
    ManagerHolder *holder = managers.localData();
    // Null on the thread's first call, and again if the manager was deleted elsewhere; either way
    // a new one is made.
    if (!holder->manager) {
        QCoreApplication *app = QCoreApplication::instance();
        const bool onAppThread = app && app->thread() == QThread::currentThread();
        holder->manager = new QNetworkAccessManager(onAppThread ? app : nullptr);
    }
    return holder->manager;
}

void NetworkAccess::bound(QNetworkReply *p_reply, int p_timeoutMs, qint64 p_maxBytes, Timeout p_kind)
{
    if (!p_reply)
        return;
    if (p_timeoutMs > 0) {
        // A child of the reply, so it cannot outlive it and fire on a deleted one.
        auto *timer = new QTimer(p_reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, p_reply, [p_reply] { abortFor(p_reply, "time-out"); });
        // start() without an argument restarts the interval set by start(p_timeoutMs) below; with
        // 10000, a reply may run for minutes as long as no gap reaches ten seconds.
        if (p_kind == Timeout::Inactivity)
            QObject::connect(p_reply, &QNetworkReply::downloadProgress, timer, qOverload<>(&QTimer::start));
        QObject::connect(p_reply, &QNetworkReply::finished, timer, &QTimer::stop);
        timer->start(p_timeoutMs);
    }
    if (p_maxBytes > 0) {
        QObject::connect(p_reply, &QNetworkReply::metaDataChanged, p_reply, [p_reply, p_maxBytes] {
            // Without a Content-Length this is 0 and nothing is aborted here; only a length above
            // the cap is, one equal to it passes.
            const qint64 announced = p_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (announced > p_maxBytes)
                abortFor(p_reply, "reply too large");
        });
    }
}

void NetworkAccess::abortForSize(QNetworkReply *p_reply)
{
    abortFor(p_reply, "reply too large");
}

bool NetworkAccess::exceededBounds(const QNetworkReply *p_reply)
{
    return p_reply && p_reply->property(PROPERTY_EXCEEDED).toBool();
}

bool NetworkAccess::exceededSize(const QNetworkReply *p_reply)
{
    return p_reply && p_reply->property(PROPERTY_EXCEEDED_SIZE).toBool();
}
