#pragma once
// Reads the tags and the embedded picture of one media file in a thread of
// its own, so that slow files (on network shares) never block the list,
// and hands back a small record and a 200 by 200 thumbnail, at most once.
// A file that cannot be read as media, or that takes longer than the
// time-out, ends the reader without a result. Deleting the reader stops it
// and returns promptly.
#include <QImage>
#include <QJsonObject>
#include <QPixmap>
#include <QString>
#include <QThread>

class MediaPlayerThread : public QThread
{
    Q_OBJECT
public:
    MediaPlayerThread(QString p_filePath, int p_index, QObject *parent = nullptr);
    ~MediaPlayerThread() override;

    // How long a file may take to load before the reader gives up.
    void setTimeout(int p_ms) { timeoutMs = p_ms; }

    // The record of a file's tags (keys "index", "filePath", "fileName",
    // "duration", "author", "albumTitle", "title", "isFile").
    static QJsonObject makeRecord(const QVariantMap &p_tags, const QString &p_filePath, int p_index);
    // The embedded picture stretched to 200 by 200; null when there is none.
    static QImage makeThumbnail(const QVariant &p_picture);

signals:
    void signal_loadedMedia(QJsonObject p_fileInfo, QPixmap pixmap);
    void signal_done();
    // From the reader's thread to its owner's: plain values only.
    void signal_tagsRead(QJsonObject p_fileInfo, QImage p_thumbnail);

protected:
    void run() override;

private slots:
    void slot_tagsRead(QJsonObject p_fileInfo, QImage p_thumbnail);

private:
    QString filePath;
    int index;
    int timeoutMs = 15000;
};
