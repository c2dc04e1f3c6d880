#include "widget/mediaplayerthread.h"

#include "widget/mediatagsource.h"
#include "widget/uiutil.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

MediaPlayerThread::MediaPlayerThread(QString p_filePath, int p_index, QObject *parent)
    : QThread(parent)
    , filePath(p_filePath)
    , index(p_index)
{
    // Queued: the thumbnail becomes a pixmap in the owner's thread.
    connect(this, &MediaPlayerThread::signal_tagsRead, this, &MediaPlayerThread::slot_tagsRead, Qt::QueuedConnection);
}

MediaPlayerThread::~MediaPlayerThread()
{
    // Ends the local loop of run() too, also when it has not begun yet.
    quit();
    wait();
}

void MediaPlayerThread::run()
{
    QEventLoop loop;
    std::unique_ptr<MediaTagSource> source(MediaTagSource::create());
    bool flagRead = false;
    connect(source.get(), &MediaTagSource::signal_loaded, &loop, [&](QVariantMap p_tags) {
        if (!flagRead) {
            flagRead = true;
            emit signal_tagsRead(makeRecord(p_tags, filePath, index),
                                 makeThumbnail(p_tags.value(QStringLiteral("ThumbnailImage"))));
        }
        loop.quit();
    });
    connect(source.get(), &MediaTagSource::signal_failed, &loop, &QEventLoop::quit);
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    source->open(filePath);
    timeout.start(timeoutMs);
    loop.exec();
}

void MediaPlayerThread::slot_tagsRead(QJsonObject p_fileInfo, QImage p_thumbnail)
{
    const QPixmap pixmap = p_thumbnail.isNull() ? UiUtil::loadPixmap(QStringLiteral(":images/def_mus_60.png"))
                                                : QPixmap::fromImage(p_thumbnail);
    emit signal_loadedMedia(p_fileInfo, pixmap);
    emit signal_done();
}

QJsonObject MediaPlayerThread::makeRecord(const QVariantMap &p_tags, const QString &p_filePath, int p_index)
{
    const QString title = p_tags.value(QStringLiteral("Title")).toString();
    return QJsonObject{{"index", p_index},
                       {"filePath", p_filePath},
                       {"fileName", title},
                       {"duration", UiUtil::formatDuration(p_tags.value(QStringLiteral("Duration")).toInt(), true)},
                       {"author", p_tags.value(QStringLiteral("Author")).toString()},
                       {"albumTitle", p_tags.value(QStringLiteral("AlbumTitle")).toString()},
                       {"title", title},
                       {"isFile", true}};
}

QImage MediaPlayerThread::makeThumbnail(const QVariant &p_picture)
{
    const QImage image = p_picture.value<QImage>();
    if (image.isNull())
        return QImage();
    return image.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
