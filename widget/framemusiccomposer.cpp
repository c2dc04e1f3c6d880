/*
 * Builds the composer tile on the name alone, which is both its title and the value its tracks are
 * matched by. The filter carries its own ORDER BY, so no further condition can follow it.
 */
#include "widget/framemusiccomposer.h"

FrameMusicComposer::FrameMusicComposer(QWidget *parent)
    : FrameTrackGroupOf(Look{10, 8, 8, 186, 0, QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:10px;"), true, false, QStringLiteral("composerInfo")}, parent)
{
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
