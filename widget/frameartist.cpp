#include "widget/frameartist.h"

#include "core/dataartist.h"

FrameArtist::FrameArtist(QWidget *parent)
    : AbstractFrameTrackGroup(Look{4, 4, 1, 180, 10, QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:15px;"), false, true, QStringLiteral("artistInfo")}, parent),
      data(new DataArtist(this))
{
}

void FrameArtist::setData(const QJsonObject &p_json)
{
    data->setData(p_json);
}

AbstractFrameTrackGroup::Filter FrameArtist::trackFilter() const
{
    return Filter{QStringLiteral(" WHERE A.artist_id=?"), {data->get_id()}};
}

QString FrameArtist::titleText() const
{
    return data->getArtist();
}

QString FrameArtist::albumArt() const
{
    return data->getAlbum_art();
}
