/*
 * Builds a picture address by turning the id's dashes into path levels: id "ab-cd" at 320 by 180
 * ends in "/ab/cd/320x180.jpg".
 */
#include "service/imageresourceurl.h"

#include "core/global.h"

QString ImageResourceUrl::make(const QString &p_imageId, int p_width, int p_height)
{
    if (p_imageId.isEmpty())
        return QString();
    QString base = global.tidal_imageUrl;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QString(p_imageId).replace(QLatin1Char('-'), QLatin1Char('/')) + QLatin1Char('/')
           + QStringLiteral("%1x%2.jpg").arg(p_width).arg(p_height);
}
