/*
 * Paints the cover, file name and author of a related track and chooses the picture of its side
 * button, a heart. The base class is given that picture through sideButtonPixmap and the rest
 * through paintBody.
 */
#include "widget/delegate/musicrelationdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

MusicRelationDelegate::MusicRelationDelegate(QObject *parent)
    : AbstractTrackMenuDelegate(parent),
      pixmap_fav(":images/list_fav_icon.png"),
      pixmap_favOn(":images/list_fav_icon_on.png"),
      pixmap_play(":images/icon_list_play.png")
{
}

const QPixmap &MusicRelationDelegate::sideButtonPixmap(const QModelIndex &p_index) const
{
    // A row without the favorites key reads as false and gets the plain heart.
    return rowData(p_index).value("favorites").toBool() ? pixmap_favOn : pixmap_fav;
}

void MusicRelationDelegate::paintBody(QPainter *p_painter, const QStyleOptionViewItem &p_option,
                                      const QModelIndex &p_index) const
{
    const QRect row = p_option.rect;
    // The cover is drawn by the condition itself, so drawCover must run before the hover test.
    if (drawCover(p_painter, p_index, row.adjusted(0, 5, -10, -5)) && isHovered(p_option))
        drawCoverHover(p_painter, row.adjusted(0, 5, 0, -5), pixmap_play, row.topLeft() + QPoint(15, 20));

    const QVariantMap data = rowData(p_index);
    // A 700-pixel row leaves 540, of which the texts take 460.
    const int textWidth = (row.width() - 160) * 460 / 540;
    drawText(p_painter, row.adjusted(80, 12, 0, -5), textWidth, data.value("fileName").toString(),
             COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignTop);
    drawText(p_painter, row.adjusted(80, 35, 0, 0), textWidth, data.value("author").toString(), COLOR_TEXT_SUB,
             Qt::AlignLeft | Qt::AlignTop);
}
