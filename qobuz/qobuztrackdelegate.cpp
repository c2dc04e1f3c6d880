#include "qobuz/qobuztrackdelegate.h"

#include "qobuz/abstractqobuzsubwidget.h"
#include "qobuz/convertdata.h"

#include <QPainter>

using namespace DelegateUtil;

namespace qobuz {

QobuzTrackDelegate::QobuzTrackDelegate(int section, int flags, AbstractQobuzSubWidget *parent)
    : tidal::AbstractTidalTrackDelegate(section, flags, parent)
{
}

tidal::AbstractTidalTrackDelegate::Columns QobuzTrackDelegate::columns(int p_rowWidth) const
{
    return splitColumns(p_rowWidth - (btnAreaWidth + 2 * margin + iconWidth));
}

void QobuzTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    tidal::AbstractTidalTrackDelegate::paint(painter, option, index);
    const QRect row = option.rect;
    const Columns col = columns(row.width());
    const TrackItemData track = ConvertData::convertData_trackData(index.data(Qt::UserRole).toJsonObject());

    painter->save();
    painter->setFont(rowFont());
    drawCover(painter, index, row.adjusted(5, 5, 0, -5));
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    drawText(painter, row.adjusted(80, 16, 0, 0), col.title, track.title, COLOR_TEXT_MAIN, flags);
    drawText(painter, row.adjusted(80, 39, 0, 0), col.title, track.list_artist_name.join(","), COLOR_TEXT_SUB, flags);
    drawText(painter, row.adjusted(col.title + 100, 26, 0, -26), col.third, track.album_title, COLOR_TEXT_MAIN, flags);
    drawDuration(painter, row, col.duration, track.duration);
    painter->restore();
}

} // namespace qobuz
