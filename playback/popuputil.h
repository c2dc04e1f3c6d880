#pragma once
// What the two item popups share: where a popup opens next to the mouse
// pointer (to the right of and below it, or to its left and pulled up where
// it would pass the main window's right or bottom edge less a margin), the
// small rounded cover of their headers, and the pieces of their frame.
#include <QByteArray>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QLabel;
class QLayout;
class QMenu;
class QVBoxLayout;
class QWidget;

namespace PopupUtil {

// The main window in global coordinates (`Global::windowGeometry`); the
// screen's free area while the window has no size yet.
QRect windowArea(const QPoint &p_cursor);

// Top-left corner of a popup of p_size opened at p_cursor inside p_area.
QPoint atCursor(const QPoint &p_cursor, const QSize &p_size, const QRect &p_area, int p_margin);

// The picture in p_bytes fitted into a 60 x 60 transparent square with
// rounded corners, vertically centred; a null pixmap when it does not decode.
QPixmap coverPixmap(const QByteArray &p_bytes);

// The 60 x 60 cover label, and the title and second-line labels.
QLabel *newCoverLabel();
QLabel *newTitleLabel();
QLabel *newSubTitleLabel();
// "widget_topAlbumInfo": 21 px, the cover, 8 px, the text column, 8 px.
QWidget *newHeaderRow(QLabel *p_cover, QLayout *p_texts);
// A column without margins or spacing that keeps the size of its content.
QVBoxLayout *newColumn();
// The menu that lives inside the frame.
QMenu *newEmbeddedMenu(int p_width);
// The look of the queue sub-menu.
void styleQueueMenu(QMenu *p_menu);
// Puts p_content into the "widget_total" frame, the popup's only child.
void setFrame(QDialog *p_popup, QLayout *p_content);

} // namespace PopupUtil
