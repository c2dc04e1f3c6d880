#pragma once
// The click points of the hover icon tests: a cover's icons take clicks
// on the square around what they paint, and a click anywhere else on the
// picture is the picture's own.
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QStringList>

class QWidget;

namespace HoverIconClicks {

// An icon's name and the rectangle it paints, in the picture's widget.
using Icon = QPair<QString, QRect>;

// What a widget paints itself, without any background.
QImage paintedImage(QWidget *p_widget);
// Where a widget paints anything, in its own coordinates.
QRect paintedRect(QWidget *p_widget);
// What p_widget paints, as an icon in p_in's coordinates.
Icon paintedIcon(const QString &p_name, QWidget *p_widget, QWidget *p_in);

// The names of the points for icons named left to right: "picture centre",
// "picture corner", "between A and B" of neighbours, and for each icon "A
// centre", "A left edge", "A right edge", "left of A", "right of A" and
// "below A".
QStringList pointNames(const QStringList &p_icons);
// Where each named point lies on p_picture with its icons painted as given.
QHash<QString, QPoint> points(const QRect &p_picture, const QList<Icon> &p_icons);
// The icon a click at the named point reaches; empty for the picture.
QString iconAt(const QString &p_where, const QRect &p_picture, const QList<Icon> &p_icons);

} // namespace HoverIconClicks
