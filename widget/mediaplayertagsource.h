#pragma once
// The tags of a media file as the platform's media player reads them.
#include "widget/mediatagsource.h"

#include <QMediaPlayer>

class MediaPlayerTagSource : public MediaTagSource
{
    Q_OBJECT
public:
    explicit MediaPlayerTagSource(QObject *parent = nullptr);

    void open(const QString &p_filePath) override;

private slots:
    void slot_mediaStatusChanged(QMediaPlayer::MediaStatus p_status);

private:
    QMediaPlayer *player = nullptr;
};
