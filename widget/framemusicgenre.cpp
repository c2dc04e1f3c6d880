/*
 * Sets the genre tile's look and reads the rest from the DataMusicGenre record: the name is shown
 * as title, while the tracks are matched by the genre's id.
 */
#include "widget/framemusicgenre.h"

FrameMusicGenre::FrameMusicGenre(QWidget *parent)
    : FrameTrackGroupOf(Look{8, 6, 8, 186, 0, QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:10px;"), true, false, QStringLiteral("genreInfo")}, parent)
{
}

AbstractFrameTrackGroup::Filter FrameMusicGenre::trackFilter() const
{
    return Filter{QStringLiteral(" WHERE A.genre_id=?"), {data->getGenre_id()}};
}

QString FrameMusicGenre::titleText() const
{
    return data->getName();
}

QString FrameMusicGenre::subtitleText() const
{
    return songCount(data->getNumber_of_tracks(), tr("Song"));
}
