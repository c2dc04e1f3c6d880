/*
 * Paints a track row in a fixed order, first the base, then the derived class's body, then the two
 * button images on top, in the same rectangles that buttonAreas() returns for the buttons.
 */
#include "widget/delegate/abstracttrackmenudelegate.h"

#include <QPainter>

using namespace DelegateUtil;

AbstractTrackMenuDelegate::AbstractTrackMenuDelegate(QObject *parent)
    : AbstractRowDelegate(BtnRow, parent), pixmap_menu(":images/icon_menu.png")
{
}

QRect AbstractTrackMenuDelegate::sideButtonRect(const QRect &p_row) const
{
    return columnFromRight(p_row, 120, 60);
}

QVector<ButtonArea> AbstractTrackMenuDelegate::buttonAreas(const QRect &p_row) const
{
    return {{BtnSide, sideButtonRect(p_row)}, {BtnMenu, columnFromRight(p_row, 60, 60)}};
}

void AbstractTrackMenuDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    painter->save();
    paintRowBase(painter, option);
    paintBody(painter, option, index);

    // Positions 0 and 1 rely on the order in buttonAreas(), side button first; an override must
    // keep it.
    const QVector<ButtonArea> areas = buttonAreas(option.rect);
    painter->drawPixmap(areas.at(0).rect, sideButtonPixmap(index));
    painter->drawPixmap(areas.at(1).rect, pixmap_menu);
    painter->restore();
}
