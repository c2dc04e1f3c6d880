/*
 * Drives one delegate by hand, without a view: the option and the event are built here, and the
 * painted picture is read back column by column.
 */
#include "delegaterow.h"

#include <QMouseEvent>

namespace DelegateRow {

QStyleOptionViewItem option(int p_width, int p_height)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, p_width, p_height);
    return option;
}

bool mouse(QAbstractItemDelegate &p_delegate, QStandardItemModel &p_model, QEvent::Type p_type, QPoint p_at,
           Qt::MouseButton p_button, const QStyleOptionViewItem &p_option)
{
    QMouseEvent event(p_type, QPointF(p_at), p_button, p_button, Qt::NoModifier);
    return p_delegate.editorEvent(&event, &p_model, p_option, p_model.index(0, 0));
}

QList<int> paintedColumns(const QImage &p_image, int p_from, int p_to)
{
    QList<int> out;
    // p_to is left out, and at a height of 70 px the rows 5 to 64 count. A fully transparent pixel
    // is not opaque black, so it counts as painted.
    for (int x = p_from; x < p_to; ++x)
        for (int y = 5; y < p_image.height() - 5; ++y)
            if (p_image.pixel(x, y) != qRgb(0, 0, 0)) {
                out << x;
                break;
            }
    return out;
}

} // namespace DelegateRow
