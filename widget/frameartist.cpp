/*
 * Fixes the artist tile's look and gives its base two things from the DataArtist record: the title
 * and a track filter bound to the record's id.
 */
#include "widget/frameartist.h"

FrameArtist::FrameArtist(QWidget *parent)
    : FrameTrackGroupOf(Look{4, 4, 1, 180, 10, QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:15px;"), false, true, QStringLiteral("artistInfo")}, parent)
{
}

AbstractFrameTrackGroup::Filter FrameArtist::trackFilter() const
{
    return Filter{QStringLiteral(" WHERE A.artist_id=?"), {data->get_id()}};
}

QString FrameArtist::titleText() const
{
    return data->getArtist();
}
