/*
 * Paints cover, title, artist and album on top of the row that the edit list base class draws. The
 * offsets in paint and the widths from columns belong together and must change together.
 */
#include "widget/delegate/tidaledittrackdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

namespace tidal {

TidalEditTrackDelegate::TidalEditTrackDelegate(QObject *parent)
    : AbstractEditListDelegate(parent)
{
}

TidalEditTrackDelegate::Columns TidalEditTrackDelegate::columns(int p_rowWidth)
{
    const int shared = p_rowWidth - (100 + 50 + 20 + 60);
    const int title = static_cast<int>(shared * 0.6);
    // The 20 taken off is the gap between the columns. A 1230-pixel row shares 1000: the title
    // gets 600, from 130 to 730, and the album 380, from 750 to 1130, which leaves 100 free at the
    // right.
    return {title, shared - title - 20};
}

void TidalEditTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    AbstractEditListDelegate::paint(painter, option, index);
    const QRect row = option.rect;
    const Columns col = columns(row.width());
    const ItemEditData data = convertData_itemEditData(index.data(Qt::UserRole).toJsonObject());

    painter->save();
    painter->setFont(rowFont());
    drawCover(painter, index, row.adjusted(50, 5, 0, -5));
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    drawText(painter, row.adjusted(130, 16, 0, 0), col.title, data.track_title, COLOR_TEXT_MAIN, flags);
    drawText(painter, row.adjusted(130, 39, 0, 0), col.title, data.artist_name, COLOR_TEXT_SUB, flags);
    drawText(painter, row.adjusted(130 + col.title + 20, 26, 0, -26), col.album, data.album_title, COLOR_TEXT_MAIN,
             flags);
    painter->restore();
}

} // namespace tidal
