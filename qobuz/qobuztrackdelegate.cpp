/*
 * Paints a track row in two passes: the base class first, then cover and texts on top, read from
 * the JSON object under Qt::UserRole.
 */
#include "qobuz/qobuztrackdelegate.h"

#include "qobuz/abstractqobuzsubwidget.h"
#include "qobuz/convertdata.h"

namespace qobuz {

QobuzTrackDelegate::QobuzTrackDelegate(int section, int flags, AbstractQobuzSubWidget *parent)
    : tidal::AbstractTidalTrackDelegate(section, flags, parent)
{
}

tidal::AbstractTidalTrackDelegate::Columns QobuzTrackDelegate::columns(int p_rowWidth) const
{
    // Button area, both margins and icon come off first; the columns share the rest.
    return splitColumns(p_rowWidth - (btnAreaWidth + 2 * margin + iconWidth));
}

void QobuzTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    tidal::AbstractTidalTrackDelegate::paint(painter, option, index);
    // Converted at each paint, so changed item data shows at the next repaint.
    const TrackItemData track = ConvertData::convertData_trackData(index.data(Qt::UserRole).toJsonObject());
    drawCoverRow(painter, option.rect, index, columns(option.rect.width()),
                 {track.title, track.list_artist_name.join(","), track.album_title, track.duration});
}

} // namespace qobuz
