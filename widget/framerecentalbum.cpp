/*
 * Takes the album tile's look from recentLook with 0 and completes records that lack a cover path.
 * The base has to fill the record first, since the lookup needs its album id.
 */
#include "widget/framerecentalbum.h"

#include "core/dataalbum.h"

FrameRecentAlbum::FrameRecentAlbum(QWidget *parent)
    : FrameRecentAlbum(false, parent)
{
}

FrameRecentAlbum::FrameRecentAlbum(bool p_flagSmall, QWidget *parent)
    : AbstractFrameAlbum(recentLook(0, p_flagSmall), parent), flagSmall(p_flagSmall)
{
}

void FrameRecentAlbum::setData(const QJsonObject &p_json)
{
    AbstractFrameAlbum::setData(p_json);
    if (!data->getAlbum_art().isEmpty())
        return;
    // Recently played rows often come without their cover path.
    const QVariantList rows = queryLirk(QStringLiteral("SELECT _data FROM album_art WHERE album_id=?"),
                                        {data->getAlbum_id()});
    // Without a matching row the path stays empty; with several, the first one counts.
    if (!rows.isEmpty())
        data->setAlbum_art(rows.first().toMap().value(QStringLiteral("_data")).toString());
}
