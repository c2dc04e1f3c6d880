/*
 * Paints an album's track row over the base drawing, with a play mark loaded once in the
 * constructor and the track parsed from the item's UserRole JSON at each paint.
 */
#include "qobuz/qobuzalbumtrackdelegate.h"

#include "qobuz/convertdata.h"

namespace qobuz {

QobuzAlbumTrackDelegate::QobuzAlbumTrackDelegate(int section, int flags, QObject *parent)
    : tidal::AbstractTidalTrackDelegate(section, flags, parent), pixmap_play(":images/album_play_icon.png")
{
}

tidal::AbstractTidalTrackDelegate::Columns QobuzAlbumTrackDelegate::columns(int p_rowWidth) const
{
    return splitColumns(p_rowWidth - btnAreaWidth - (2 * margin + 30));
}

void QobuzAlbumTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    tidal::AbstractTidalTrackDelegate::paint(painter, option, index);
    const TrackItemData track = ConvertData::convertData_trackData(index.data(Qt::UserRole).toJsonObject());
    // The texts go by position: the third is left empty and the duration stays fourth. The same
    // columns() result should be used wherever the row's layout matters.
    drawPlayMarkRow(painter, option.rect, columns(option.rect.width()), pixmap_play, Qt::AlignLeft | Qt::AlignVCenter,
                    {track.title, track.list_artist_name.join(","), QString(), track.duration});
}

} // namespace qobuz
