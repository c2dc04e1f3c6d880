#pragma once
// Where a media reader gets the tags of one file from: the platform's media
// player in the program, a stand-in in tests. It lives in the reader's
// thread and answers once: signal_loaded with the tags by name ("Duration"
// in milliseconds, "Author", "Title", "AlbumTitle", "ThumbnailImage"), or
// signal_failed when the file cannot be read as media.
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class MediaTagSource : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<MediaTagSource *()>;

    explicit MediaTagSource(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    virtual void open(const QString &p_filePath) = 0;

    // The source new readers use; an empty factory restores the player.
    static void setFactory(Factory p_factory);
    static MediaTagSource *create();

signals:
    void signal_loaded(QVariantMap p_tags);
    void signal_failed();
};
