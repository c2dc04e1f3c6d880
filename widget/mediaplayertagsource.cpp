#include "widget/mediaplayertagsource.h"

#include <QMediaMetaData>
#include <QUrl>

MediaPlayerTagSource::MediaPlayerTagSource(QObject *parent)
    : MediaTagSource(parent)
    , player(new QMediaPlayer(this))
{
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerTagSource::slot_mediaStatusChanged);
}

void MediaPlayerTagSource::open(const QString &p_filePath)
{
    player->setMedia(QUrl::fromLocalFile(p_filePath));
}

void MediaPlayerTagSource::slot_mediaStatusChanged(QMediaPlayer::MediaStatus p_status)
{
    if (p_status == QMediaPlayer::InvalidMedia) {
        emit signal_failed();
        return;
    }
    if (p_status != QMediaPlayer::LoadedMedia)
        return;
    QVariantMap tags;
    for (const QString &key : {QMediaMetaData::Duration, QMediaMetaData::Author, QMediaMetaData::Title,
                               QMediaMetaData::AlbumTitle, QMediaMetaData::ThumbnailImage})
        tags.insert(key, player->metaData(key));
    emit signal_loaded(tags);
}
