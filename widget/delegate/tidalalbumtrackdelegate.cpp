/*
 * Adds the play mark and the track's texts to what the base class paints for a TIDAL track row.
 */
#include "widget/delegate/tidalalbumtrackdelegate.h"

namespace tidal {

TidalAlbumTrackDelegate::TidalAlbumTrackDelegate(int p_section, int p_options, QObject *parent)
    : AbstractTidalTrackDelegate(p_section, p_options, parent), pixmap_play(":images/album_play_icon.png")
{
}

AbstractTidalTrackDelegate::Columns TidalAlbumTrackDelegate::columns(int p_rowWidth) const
{
    // The button column and 70 more pixels come off before the split, so the texts stay clear of
    // the buttons.
    return splitColumns(p_rowWidth - btnAreaWidth - 70);
}

void TidalAlbumTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    AbstractTidalTrackDelegate::paint(painter, option, index);
    const TrackItemData track = trackOf(index);
    // Several artists are joined by a bare comma; the third text stays empty.
    drawPlayMarkRow(painter, option.rect, columns(option.rect.width()), pixmap_play, Qt::AlignLeft | Qt::AlignTop,
                    {track.title, track.list_artist_name.join(","), QString(), track.duration});
}

} // namespace tidal
