#include "widget/delegate/musicrelationdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

MusicRelationDelegate::MusicRelationDelegate(QObject *parent)
    : AbstractRowDelegate(BtnRow, parent),
      pixmap_menu(":images/icon_menu.png"),
      pixmap_fav(":images/list_fav_icon.png"),
      pixmap_favOn(":images/list_fav_icon_on.png"),
      pixmap_play(":images/icon_list_play.png")
{
}

QVector<ButtonArea> MusicRelationDelegate::buttonAreas(const QRect &p_row) const
{
    return {{BtnFav, columnFromRight(p_row, 120, 60)}, {BtnMenu, columnFromRight(p_row, 60, 60)}};
}

void MusicRelationDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QRect row = option.rect;
    painter->save();
    paintRowBase(painter, option);

    if (drawCover(painter, index, row.adjusted(0, 5, -10, -5)) && isHovered(option))
        drawCoverHover(painter, row.adjusted(0, 5, 0, -5), pixmap_play, row.topLeft() + QPoint(15, 20));

    const QVariantMap data = rowData(index);
    const int textWidth = (row.width() - 160) * 460 / 540;
    drawText(painter, row.adjusted(80, 12, 0, -5), textWidth, data.value("fileName").toString(), COLOR_TEXT_MAIN,
             Qt::AlignLeft | Qt::AlignTop);
    drawText(painter, row.adjusted(80, 35, 0, 0), textWidth, data.value("author").toString(), COLOR_TEXT_SUB,
             Qt::AlignLeft | Qt::AlignTop);

    const QVector<ButtonArea> areas = buttonAreas(row);
    painter->drawPixmap(areas.at(0).rect, data.value("favorites").toBool() ? pixmap_favOn : pixmap_fav);
    painter->drawPixmap(areas.at(1).rect, pixmap_menu);
    painter->restore();
}
