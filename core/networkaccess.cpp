#include "core/networkaccess.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>

#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcNet, "lirk.http")

const char *const PROPERTY_EXCEEDED = "lirkExceededBounds";
const char *const PROPERTY_EXCEEDED_SIZE = "lirkExceededSize";

// What the network thread may read ahead of the reply's reader.
const qint64 READ_BUFFER_BYTES = 256 * 1024;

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
    if (NetworkAccess::exceededBounds(p_reply))
        return;
    qCWarning(lcNet).noquote() << "request to" << p_reply->url().host() << "aborted:" << p_why;
    p_reply->setProperty(PROPERTY_EXCEEDED, true);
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
        auto *timer = new QTimer(p_reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, p_reply, [p_reply] { abortFor(p_reply, "time-out"); });
        if (p_kind == Timeout::Inactivity)
            QObject::connect(p_reply, &QNetworkReply::downloadProgress, timer, qOverload<>(&QTimer::start));
        QObject::connect(p_reply, &QNetworkReply::finished, timer, &QTimer::stop);
        timer->start(p_timeoutMs);
    }
    if (p_maxBytes > 0) {
        QObject::connect(p_reply, &QNetworkReply::metaDataChanged, p_reply, [p_reply, p_maxBytes] {
            const qint64 announced = p_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (announced > p_maxBytes)
                abortFor(p_reply, "reply too large");
        });
    }
}

void NetworkAccess::readAsItComes(QNetworkReply *p_reply, qint64 p_maxBytes, QObject *p_context, Sink p_sink)
{
    if (!p_reply || !p_context)
        return;
    p_reply->setReadBufferSize(p_maxBytes > 0 ? qMin(p_maxBytes + 1, READ_BUFFER_BYTES) : READ_BUFFER_BYTES);
    auto read = std::make_shared<qint64>(0);
    const auto drain = [p_reply, p_maxBytes, p_sink, read] {
        while (p_reply->isOpen() && p_reply->bytesAvailable() > 0) {
            const qint64 before = *read;
            // One byte past the cap is enough to know it is passed.
            const qint64 room = p_maxBytes > 0 ? p_maxBytes + 1 - before : READ_BUFFER_BYTES;
            if (room <= 0)
                return;
            const QByteArray piece = p_reply->read(qMin(room, READ_BUFFER_BYTES));
            if (piece.isEmpty())
                return;
            *read = before + piece.size();
            if (p_maxBytes > 0 && before + piece.size() > p_maxBytes) {
                abortFor(p_reply, "reply too large");
                return;
            }
            if (!p_sink(piece)) {
                qCWarning(lcNet).noquote() << "request to" << p_reply->url().host() << "aborted: its body was not taken";
                p_reply->abort();
                return;
            }
        }
    };
    QObject::connect(p_reply, &QNetworkReply::readyRead, p_context, drain);
    QObject::connect(p_reply, &QNetworkReply::finished, p_context, drain);
}

bool NetworkAccess::exceededBounds(const QNetworkReply *p_reply)
{
    return p_reply && p_reply->property(PROPERTY_EXCEEDED).toBool();
}

bool NetworkAccess::exceededSize(const QNetworkReply *p_reply)
{
    return p_reply && p_reply->property(PROPERTY_EXCEEDED_SIZE).toBool();
}
