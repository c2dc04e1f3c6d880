/*
 * Sets the library artist tile's look and takes its title, song count and track filter from the
 * DataMusicArtist record; the id is bound to the placeholder, not written into the SQL.
 */
#include "widget/framemusicartist.h"

FrameMusicArtist::FrameMusicArtist(QWidget *parent)
    : FrameTrackGroupOf(Look{9, 7, 8, 186, 0, QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:10px;"), true, false, QStringLiteral("artistInfo")}, parent)
{
}

AbstractFrameTrackGroup::Filter FrameMusicArtist::trackFilter() const
{
    return Filter{QStringLiteral(" WHERE A.artist_id=?"), {data->getArtist_id()}};
}

QString FrameMusicArtist::titleText() const
{
    return data->getArtist();
}

QString FrameMusicArtist::subtitleText() const
{
    return songCount(data->getNumber_of_tracks(), tr("Song"));
}
