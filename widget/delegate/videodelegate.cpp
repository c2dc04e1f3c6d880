/*
 * Paints a video row at fixed pixel offsets from the row's rectangle, with the two text columns
 * sized from the row's width.
 */
#include "widget/delegate/videodelegate.h"

#include <QPainter>

using namespace DelegateUtil;

namespace {
const int ROW_HEIGHT_VIDEO = 132;
}

VideoDelegate::VideoDelegate(QObject *parent)
    : AbstractRowDelegate(BtnRow, parent, ROW_HEIGHT_VIDEO), pixmap_play(":images/album_play_icon.png")
{
}

void VideoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = option.rect;
    const QVariantMap data = rowData(index);
    const TextColumns columns = textAndDuration(row.width() - 405, 1034, 1215);

    // Saved and restored so that painter changes made for this row do not leak into the next one.
    painter->save();
    paintRowBase(painter, option);
    drawVideoCover(painter, option, index,
                   {row.adjusted(5, 5, 0, -5), row.topLeft() + QPoint(7, 97), row.topLeft() + QPoint(86, 35)},
                   pixmap_play);
    drawText(painter, row.adjusted(240, 12, 0, -5), columns.text, data.value("title").toString(), COLOR_TEXT_MAIN,
             Qt::AlignLeft | Qt::AlignVCenter);
    // The title starts at 240 and is columns.text wide, so the duration column begins 20 pixels
    // after its end.
    drawText(painter, row.adjusted(columns.text + 260, 0, 0, 0), columns.duration, data.value("duration").toString(),
             COLOR_TEXT_MAIN, Qt::AlignHCenter | Qt::AlignVCenter, false);
    painter->restore();
}
