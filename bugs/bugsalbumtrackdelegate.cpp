/*
 * Paints a track row in two passes: the base class draws first, then the like mark, play icon,
 * title, artists and running time go on top. The track is converted from the JSON in the item's
 * UserRole on every paint, so a changed like shows only once the item's data has changed.
 */
#include "bugs/bugsalbumtrackdelegate.h"

#include "bugs/convertdata.h"

#include <QPainter>

using namespace DelegateUtil;

namespace bugs {

BugsAlbumTrackDelegate::BugsAlbumTrackDelegate(int p_section, int p_flags, QObject *parent)
    : tidal::AbstractTidalTrackDelegate(p_section, p_flags, parent), pixmap_play(":images/album_play_icon.png")
{
}

tidal::AbstractTidalTrackDelegate::Columns BugsAlbumTrackDelegate::columns(int p_rowWidth) const
{
    // The texts share what is left of the row after the button column and the play icon with a
    // margin on both sides.
    return splitColumns(p_rowWidth - btnAreaWidth - textLeft());
}

QRect BugsAlbumTrackDelegate::playIconRect(const QRect &p_row) const
{
    return QRect(p_row.left() + margin, p_row.top() + 20, 30, 30);
}

void BugsAlbumTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    tidal::AbstractTidalTrackDelegate::paint(painter, option, index);
    const QRect row = option.rect;
    const Columns col = columns(row.width());
    const TrackItemData track = ConvertData::convertData_trackData(index.data(Qt::UserRole).toJsonObject());

    painter->save();
    painter->setFont(rowFont());
    drawFavorite(painter, row, track.likes_yn);
    painter->drawPixmap(playIconRect(row), pixmap_play);
    const int x = textLeft();
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    drawText(painter, row.adjusted(x, 26, 0, -26), col.title, track.track_title, COLOR_TEXT_MAIN, flags);
    // Starts one margin after the title column, so a title that fills its width does not touch the
    // artists.
    drawText(painter, row.adjusted(x + margin + col.title, 26, 0, -26), col.third, track.list_artist_nm.join(","),
             COLOR_TEXT_MAIN, flags);
    drawDuration(painter, row, col.duration, track.len);
    painter->restore();
}

} // namespace bugs
