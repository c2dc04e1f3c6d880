#include "qobuz/qobuzalbumtrackdelegate.h"

#include "qobuz/convertdata.h"

#include <QPainter>

using namespace DelegateUtil;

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
    const QRect row = option.rect;
    const Columns col = columns(row.width());
    const TrackItemData track = ConvertData::convertData_trackData(index.data(Qt::UserRole).toJsonObject());

    painter->save();
    painter->setFont(rowFont());
    painter->drawPixmap(QRect(row.left() + 20, row.top() + 20, 30, row.height() - 40), pixmap_play);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    drawText(painter, row.adjusted(70, 26, 0, -26), col.title, track.title, COLOR_TEXT_MAIN, flags);
    drawText(painter, row.adjusted(col.title + 90, 26, 0, -26), col.third, track.list_artist_name.join(","),
             COLOR_TEXT_MAIN, flags);
    drawDuration(painter, row, col.duration, track.duration);
    painter->restore();
}

} // namespace qobuz
