#include "widget/delegate/tidalalbumtrackdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

namespace tidal {

TidalAlbumTrackDelegate::TidalAlbumTrackDelegate(int p_section, int p_options, QObject *parent)
    : AbstractTidalTrackDelegate(p_section, p_options, parent), pixmap_play(":images/album_play_icon.png")
{
}

AbstractTidalTrackDelegate::Columns TidalAlbumTrackDelegate::columns(int p_rowWidth) const
{
    return splitColumns(p_rowWidth - btnAreaWidth - 70);
}

void TidalAlbumTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    AbstractTidalTrackDelegate::paint(painter, option, index);
    const QRect row = option.rect;
    const Columns col = columns(row.width());
    const TrackItemData track = trackOf(index);

    painter->save();
    painter->setFont(rowFont());
    painter->drawPixmap(QRect(row.left() + 20, row.top() + 20, 30, row.height() - 40), pixmap_play);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    drawText(painter, row.adjusted(70, 26, 0, -26), col.title, track.title, COLOR_TEXT_MAIN, flags);
    drawText(painter, row.adjusted(col.title + 90, 26, 0, -26), col.third, track.list_artist_name.join(","),
             COLOR_TEXT_MAIN, flags);
    drawDuration(painter, row, col.duration, track.duration);
    painter->restore();
}

} // namespace tidal
