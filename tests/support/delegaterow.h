#pragma once
// One row of a list delegate at the top of its list, for the delegate
// tests: the option a view gives it, mouse events in row coordinates, and
// what the painted row holds.
#include <QAbstractItemDelegate>
#include <QImage>
#include <QList>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

namespace DelegateRow {

// The option of a row p_width by p_height at the list's top left.
QStyleOptionViewItem option(int p_width, int p_height = 70);
// A mouse event of p_type at p_at, sent to p_delegate for the model's first row.
bool mouse(QAbstractItemDelegate &p_delegate, QStandardItemModel &p_model, QEvent::Type p_type, QPoint p_at,
           Qt::MouseButton p_button, const QStyleOptionViewItem &p_option);
// The columns between p_from and p_to that hold a pixel other than black
// (the rows 5 px inside the picture's top and bottom).
QList<int> paintedColumns(const QImage &p_image, int p_from, int p_to);

} // namespace DelegateRow
