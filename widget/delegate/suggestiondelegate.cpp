/*
 * Paints a search suggestion as an icon and one line of text, and leaves clicks to the base class
 * with BtnRow as the row's code.
 */
#include "widget/delegate/suggestiondelegate.h"

#include <QPainter>

using namespace DelegateUtil;

SuggestionDelegate::SuggestionDelegate(QObject *parent)
    : AbstractRowDelegate(BtnRow, parent), pixmap_search(":images/icon_ser_w_40.png")
{
}

void SuggestionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QRect row = option.rect;
    painter->save();
    painter->setFont(rowFont());
    drawSeparator(painter, QPoint(row.left() + 15, row.bottom()), QPoint(row.right() - 15, row.bottom()),
                  QColor(76, 76, 76));
    // The hover fill must come before the icon and the text, which it would otherwise cover.
    fillHover(painter, option, row.adjusted(15, 5, -15, -5), QColor(77, 77, 77));
    painter->drawPixmap(QRect(row.left() + 15, row.top(), 40, row.height()), pixmap_search);
    // The text starts 10 pixels after the icon, which ends at 55, and gets 400 pixels whatever the
    // row's width.
    drawText(painter, row.adjusted(65, 0, 0, 0), 400, rowData(index).value("suggestion").toString(),
             COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignVCenter);
    painter->restore();
}
