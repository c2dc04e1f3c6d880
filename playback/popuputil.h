#pragma once
// What the two item popups share: where a popup opens next to the mouse
// pointer (to the right of and below it, or to its left and pulled up where
// it would pass the main window's right or bottom edge less a margin), and
// the small rounded cover of their headers.
#include <QByteArray>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace PopupUtil {

// The main window in global coordinates (`Global::windowGeometry`); the
// screen's free area while the window has no size yet.
QRect windowArea(const QPoint &p_cursor);

// Top-left corner of a popup of p_size opened at p_cursor inside p_area.
QPoint atCursor(const QPoint &p_cursor, const QSize &p_size, const QRect &p_area, int p_margin);

// The picture in p_bytes fitted into a 60 x 60 transparent square with
// rounded corners, vertically centred; a null pixmap when it does not decode.
QPixmap coverPixmap(const QByteArray &p_bytes);

} // namespace PopupUtil
