#ifndef DELEGATEUTIL_H
#define DELEGATEUTIL_H

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QStyleOptionViewItem>
#include <QVariantMap>
#include <QVector>

class QAbstractItemModel;
class QEvent;
class QModelIndex;
class QPainter;
class QPixmap;

/**
 * Shared rules of the list-row delegates: the row map and pressed part in the
 * item's roles, the press/release hit test, and the common drawing steps.
 */
namespace DelegateUtil {

const int ROLE_ROW_DATA = Qt::UserRole;         // the row's data as a map
const int ROLE_PRESSED_PART = Qt::UserRole + 1; // part under the left-button press, 0 for none
const int ROW_HEIGHT = 70;

const QColor COLOR_HOVER(51, 51, 51);
const QColor COLOR_SEPARATOR(42, 42, 42);
const QColor COLOR_TEXT_MAIN(255, 255, 255);
const QColor COLOR_TEXT_SUB(153, 153, 153);

/** A button of the row and its code; areas are tested in list order. */
struct ButtonArea {
    int code;
    QRect rect;
};

QVariantMap rowData(const QModelIndex &p_index);
int rowIndex(const QModelIndex &p_index);

/**
 * Runs the hit test of a left-button press or release and returns the code
 * of a completed click (0 for none). A press stores the first area holding
 * the position, or the row code; a release reports a button only when it
 * falls inside the pressed button, the row code wherever it falls.
 */
int clickedPart(QEvent *p_event, QAbstractItemModel *p_model, const QModelIndex &p_index,
                const QVector<ButtonArea> &p_areas, int p_rowCode);

/** The full-height column that ends p_fromRight pixels before the row's right end plus its width. */
QRect columnFromRight(const QRect &p_row, int p_fromRight, int p_width);

bool isHovered(const QStyleOptionViewItem &p_option);
QPen pen(const QColor &p_color);
QFont rowFont();

/** Fills the rectangle with the colour while the row is under the mouse. */
void fillHover(QPainter *p_painter, const QStyleOptionViewItem &p_option, const QRect &p_rect,
               const QColor &p_color = COLOR_HOVER);
void drawSeparator(QPainter *p_painter, const QPoint &p_from, const QPoint &p_to,
                   const QColor &p_color = COLOR_SEPARATOR);

/** Hover background, row font and bottom separator, as most rows begin. */
void paintRowBase(QPainter *p_painter, const QStyleOptionViewItem &p_option);

/** Draws the row's cover, left-aligned and vertically centred; false when it has none. */
bool drawCover(QPainter *p_painter, const QModelIndex &p_index, const QRect &p_rect);
/** Darkens the hovered cover and puts the play mark over it. */
void drawCoverHover(QPainter *p_painter, const QRect &p_shade, const QPixmap &p_mark, const QPoint &p_at);

/**
 * Draws a text at the text rectangle's left and top, in a column of the given
 * width; when elided it is cut at the right to the column width less 10.
 */
void drawText(QPainter *p_painter, const QRect &p_textRect, int p_columnWidth, const QString &p_text,
              const QColor &p_color, int p_flags, bool flagElide = true);

} // namespace DelegateUtil

#endif // DELEGATEUTIL_H
