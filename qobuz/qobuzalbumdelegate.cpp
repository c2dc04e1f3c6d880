/*
 * Paints an album row over what the base delegate draws: cover, title and artists, read from the
 * album JSON in the item's UserRole.
 */
#include "qobuz/qobuzalbumdelegate.h"

#include "qobuz/convertdata.h"
#include "widget/abstractcommonsubwidget.h"

#include <QPainter>

using namespace DelegateUtil;

namespace qobuz {

QobuzAlbumDelegate::QobuzAlbumDelegate(int section, int flags, common::AbstractCommonSubWidget *parent)
    : tidal::AbstractTidalTrackDelegate(section, flags, parent)
{
}

QPair<int, int> QobuzAlbumDelegate::columns(int p_rowWidth) const
{
    const int shared = p_rowWidth - (btnAreaWidth + 2 * margin + iconWidth);
    // Artists get 60 percent of the shared width and the title the rest less one margin: of 500,
    // artists take 300 and the title 200 minus margin.
    const int artists = static_cast<int>(shared * 0.6);
    return {shared - artists - margin, artists};
}

void QobuzAlbumDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    tidal::AbstractTidalTrackDelegate::paint(painter, option, index);
    const QRect row = option.rect;
    const QPair<int, int> col = columns(row.width());
    const AlbumItemData album = ConvertData::convertData_albumData(index.data(Qt::UserRole).toJsonObject());

    painter->save();
    painter->setFont(rowFont());
    drawCover(painter, index, row.adjusted(5, 5, 0, -5));
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    // Both texts start 80 from the left, at heights 16 and 39, so columns() gives their widths but
    // not their places.
    drawText(painter, row.adjusted(80, 16, 0, 0), col.first, album.title, COLOR_TEXT_MAIN, flags);
    drawText(painter, row.adjusted(80, 39, 0, 0), col.second, album.list_artist_name.join(","), COLOR_TEXT_SUB, flags);
    painter->restore();
}

} // namespace qobuz
