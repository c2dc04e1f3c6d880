/*
 * Paints a track row by letting the base paint first and then drawing cover, texts and duration
 * over it, in columns computed from the row's width.
 */
#include "widget/delegate/tidaltrackdelegate.h"

namespace tidal {

TidalTrackDelegate::TidalTrackDelegate(int p_section, int p_options, QObject *parent)
    : AbstractTidalTrackDelegate(p_section, p_options, parent)
{
}

AbstractTidalTrackDelegate::Columns TidalTrackDelegate::columns(int p_rowWidth) const
{
    // The text columns share only what the button column, two margins and the icon leave over.
    return splitColumns(p_rowWidth - (btnAreaWidth + 2 * margin + iconWidth));
}

void TidalTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    AbstractTidalTrackDelegate::paint(painter, option, index);
    const TrackItemData track = trackOf(index);
    drawCoverRow(painter, option.rect, index, columns(option.rect.width()),
                 {track.title, track.list_artist_name.join(","), track.albumName, track.duration});
}

} // namespace tidal
