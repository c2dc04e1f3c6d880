#include "widget/delegate/lirktuberelationdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

namespace {
const int ROW_HEIGHT_RELATION = 113;
const int TEXT_LEFT = 185;
}

LirkTubeRelationDelegate::LirkTubeRelationDelegate(QObject *parent)
    : AbstractLirkTubeDelegate(BtnRow, parent, ROW_HEIGHT_RELATION)
{
}

QVector<ButtonArea> LirkTubeRelationDelegate::buttonAreas(const QRect &p_row) const
{
    return {{BtnFav, columnFromRight(p_row, 120, 60).adjusted(0, 21, 0, -22)},
            {BtnMenu, columnFromRight(p_row, 60, 60).adjusted(0, 21, 0, -22)}};
}

void LirkTubeRelationDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const QRect row = option.rect;
    const QVariantMap data = rowData(index);
    const QVector<ButtonArea> areas = buttonAreas(row);
    // The texts take the room up to the heart: the list is narrow beside
    // the cover, and a share of it cut them short with room to spare.
    const int textWidth = areas.at(0).rect.left() - (row.left() + TEXT_LEFT);

    painter->save();
    paintRowBase(painter, option);
    drawVideoCover(painter, option, index,
                   {QRect(row.left() + 5, row.top() + 10, 165, 93), row.topLeft() + QPoint(5, 74),
                    row.topLeft() + QPoint(60, 26)},
                   pixmap_play);

    paintTexts(painter, row, QPoint(TEXT_LEFT, 24), textWidth, data);
    paintHeartAndMenu(painter, areas.at(0).rect, areas.at(1).rect, data);
    painter->restore();
}
