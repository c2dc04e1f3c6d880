#ifndef DELEGATEUTIL_H
#define DELEGATEUTIL_H

#include <QColor>
#include <QFont>
#include <QFontMetrics>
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

/**
 * A button of the row and its code; areas are tested in list order. A press
 * on an area of code 0 stores nothing; a pressed area whose flagEmits is false
 * reports nothing on its release (a button that is not offered on this row).
 */
struct ButtonArea {
    int code;
    QRect rect;
    bool flagEmits = true;
};

QVariantMap rowData(const QModelIndex &p_index);
/** The number the row stands for in its page: the row map's "index" (or another key). */
int rowIndex(const QModelIndex &p_index, const QString &p_key = "index");

/**
 * Runs the hit test of a left-button press or release and returns the code
 * of a completed click (0 for none). A press stores the first area holding
 * the position, or the row code; a release reports a button only when it
 * falls inside the pressed button, the row code wherever it falls.
 */
int clickedPart(QEvent *p_event, QAbstractItemModel *p_model, const QModelIndex &p_index,
                const QVector<ButtonArea> &p_areas, int p_rowCode, int p_pressedRole = ROLE_PRESSED_PART);

/**
 * Duration share of a track or video row: 132 of p_denom parts of the
 * variable width. A share under 70 pixels is made up half from each text
 * column beside it (the shortfall), and the duration column stays 70 wide.
 */
int durationShare(int p_variableWidth, int p_denom);
int durationShortfall(int p_share);
int durationWidth(int p_share);
/** A text column of p_textShare of p_denom parts, less the shortfall, and the duration column beside it. */
struct TextColumns {
    int text;
    int duration;
};
TextColumns textAndDuration(int p_variableWidth, int p_textShare, int p_denom);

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
void drawCoverHover(QPainter *p_painter, const QRect &p_shade, const QPixmap &p_mark, const QPoint &p_at,
                    int p_markSize = 30);

/** Where a video row draws its cover, running-time badge and hover mark. */
struct VideoCover {
    QRect cover;
    QPoint badge;
    QPoint mark;
};
/**
 * Draws a video thumbnail with the running time (the row's "duration", when
 * not empty) on a dark badge, and the hover mark; false when it has no cover.
 */
bool drawVideoCover(QPainter *p_painter, const QStyleOptionViewItem &p_option, const QModelIndex &p_index,
                    const VideoCover &p_place, const QPixmap &p_mark);
/** The badge box of a running time: the text's bounding size and 32 by 10 pixels more. */
QRect durationBadge(const QFontMetrics &p_metrics, const QPoint &p_origin, const QString &p_text);

/**
 * Draws a text at the text rectangle's left and top, in a column of the given
 * width; when elided it is cut at the right to the column width less 10.
 */
void drawText(QPainter *p_painter, const QRect &p_textRect, int p_columnWidth, const QString &p_text,
              const QColor &p_color, int p_flags, bool flagElide = true);

} // namespace DelegateUtil

#endif // DELEGATEUTIL_H
