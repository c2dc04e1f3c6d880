#include "widget/framemusiccomposer.h"

#include "core/datamusiccomposer.h"

FrameMusicComposer::FrameMusicComposer(QWidget *parent)
    : AbstractFrameTrackGroup(Look{10, 8, 8, 186, 0, QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:10px;"), true, false, QStringLiteral("composerInfo")}, parent),
      data(new DataMusicComposer(this))
{
}

void FrameMusicComposer::setData(const QJsonObject &p_json)
{
    data->setData(p_json);
}

AbstractFrameTrackGroup::Filter FrameMusicComposer::trackFilter() const
{
    return Filter{QStringLiteral(" WHERE A.composer=? ORDER BY A.title"), {data->getComposer()}};
}

QString FrameMusicComposer::titleText() const
{
    return data->getComposer();
}

QString FrameMusicComposer::subtitleText() const
{
    return songCount(data->getNumber_of_tracks(), tr("song"));
}

QString FrameMusicComposer::albumArt() const
{
    return data->getAlbum_art();
}
