/*
 * Works out clicks, column widths and common drawing for row delegates, with free functions that
 * keep no state of their own. What must last between a press and its release is stored in the
 * model under a role, so one delegate can serve many rows. Several drawing helpers set the
 * painter's pen or font and leave it set, so a caller that needs the old state wraps them in
 * save() and restore().
 */
#include "widget/delegate/delegateutil.h"

#include "widget/outsidetext.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace DelegateUtil {

QVariantMap rowData(const QModelIndex &p_index)
{
    return p_index.data(ROLE_ROW_DATA).toMap();
}

int rowIndex(const QModelIndex &p_index, const QString &p_key)
{
    return rowData(p_index).value(p_key).toInt();
}

namespace {
const ButtonArea *findArea(const QVector<ButtonArea> &p_areas, int p_code)
{
    for (const ButtonArea &area : p_areas) {
        if (area.code == p_code)
            return &area;
    }
    return nullptr;
}
}

// The model has to keep what setData() puts under p_pressedRole, or no release completes a click.
// With row code 3 and a button of code 2, a press on the button stores 2, and only a release
// inside that button returns 2; a press elsewhere stores 3, and a left release anywhere on the row
// returns 3.
int clickedPart(QEvent *p_event, QAbstractItemModel *p_model, const QModelIndex &p_index,
                const QVector<ButtonArea> &p_areas, int p_rowCode, int p_pressedRole)
{
    const QEvent::Type type = p_event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return 0;
    const auto *mouseEvent = static_cast<QMouseEvent *>(p_event);
    if (mouseEvent->button() != Qt::LeftButton || !p_model)
        return 0;
    const QPoint pos = mouseEvent->pos();

    if (type == QEvent::MouseButtonPress) {
        int code = p_rowCode;
        for (const ButtonArea &area : p_areas) {
            if (area.rect.contains(pos)) {
                code = area.code;
                break;
            }
        }
        p_model->setData(p_index, code, p_pressedRole);
        return 0;
    }

    const int pressed = p_index.data(p_pressedRole).toInt();
    // Cleared before the returns below, so one press completes at most one click.
    p_model->setData(p_index, 0, p_pressedRole);
    if (pressed == 0)
        return 0;
    if (pressed == p_rowCode)
        return p_rowCode;
    const ButtonArea *area = findArea(p_areas, pressed);
    return (area && area->flagEmits && area->rect.contains(pos)) ? pressed : 0;
}

int durationShare(int p_variableWidth, int p_denom)
{
    return p_variableWidth * 132 / p_denom;
}

int durationShortfall(int p_share)
{
    // A share of 50 lacks 20, so each neighbour gives 10; an odd lack rounds down, so 51 gives 9.
    return p_share < 70 ? (70 - p_share) / 2 : 0;
}

int durationWidth(int p_share)
{
    return qMax(p_share, 70);
}

TextColumns textAndDuration(int p_variableWidth, int p_textShare, int p_denom)
{
    // With a width of 250, a text share of 264 and a denominator of 660, the duration's share is
    // 50 and the text gets 100 - 10 = 90. Two such columns and the 70-wide duration fill the 250
    // again.
    const int share = durationShare(p_variableWidth, p_denom);
    return {p_variableWidth * p_textShare / p_denom - durationShortfall(share), durationWidth(share)};
}

QRect columnFromRight(const QRect &p_row, int p_fromRight, int p_width)
{
    // On a row from 0 to 799, 120 from the right and 60 wide gives a column from 680 to 739.
    return p_row.adjusted(p_row.width() - p_fromRight, 0, p_width - p_fromRight, 0);
}

bool isHovered(const QStyleOptionViewItem &p_option)
{
    return p_option.state & QStyle::State_MouseOver;
}

QPen pen(const QColor &p_color)
{
    return QPen(p_color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QFont rowFont()
{
    QFont font;
    font.setPixelSize(16);
    return font;
}

void fillHover(QPainter *p_painter, const QStyleOptionViewItem &p_option, const QRect &p_rect,
               const QColor &p_color)
{
    if (isHovered(p_option))
        p_painter->fillRect(p_rect, p_color);
}

void drawSeparator(QPainter *p_painter, const QPoint &p_from, const QPoint &p_to, const QColor &p_color)
{
    p_painter->setPen(pen(p_color));
    p_painter->drawLine(p_from, p_to);
}

void paintRowBase(QPainter *p_painter, const QStyleOptionViewItem &p_option)
{
    const QRect row = p_option.rect;
    // The fill comes first, as it would otherwise cover the separator.
    fillHover(p_painter, p_option, row);
    p_painter->setFont(rowFont());
    drawSeparator(p_painter, row.bottomLeft(), row.bottomRight());
}

bool drawCover(QPainter *p_painter, const QModelIndex &p_index, const QRect &p_rect)
{
    // A row without a pixmap gives a null icon, so nothing is drawn.
    const QIcon icon(qvariant_cast<QPixmap>(p_index.data(Qt::DecorationRole)));
    if (icon.isNull())
        return false;
    icon.paint(p_painter, p_rect, Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
    return true;
}

void drawCoverHover(QPainter *p_painter, const QRect &p_shade, const QPixmap &p_mark, const QPoint &p_at,
                    int p_markSize)
{
    p_painter->fillRect(p_shade, QColor(51, 51, 51, 100));
    p_painter->drawPixmap(QRect(p_at, QSize(p_markSize, p_markSize)), p_mark);
}

QRect durationBadge(const QFontMetrics &p_metrics, const QPoint &p_origin, const QString &p_text)
{
    // Measured, never a fixed box: a running time of an hour or more keeps its hours.
    const QRect bounds = p_metrics.boundingRect(p_text);
    return QRect(p_origin, QSize(bounds.width() + 32, bounds.height() + 10));
}

bool drawVideoCover(QPainter *p_painter, const QStyleOptionViewItem &p_option, const QModelIndex &p_index,
                    const VideoCover &p_place, const QPixmap &p_mark)
{
    if (!drawCover(p_painter, p_index, p_place.cover))
        return false;
    const QString duration = rowData(p_index).value("duration").toString();
    if (!duration.isEmpty()) {
        // Measured with the painter's current font, which also draws the text, so the caller sets
        // the font first. A text of 40 by 16 gets a badge of 72 by 26.
        const QRect badge = durationBadge(p_painter->fontMetrics(), p_place.badge, duration);
        p_painter->fillRect(badge, QColor(0, 0, 0, 153));
        p_painter->setPen(pen(COLOR_TEXT_MAIN));
        p_painter->drawText(badge, Qt::AlignHCenter | Qt::AlignVCenter, duration);
    }
    // Drawn last, so that the shade and the mark lie over the badge where they meet.
    if (isHovered(p_option))
        drawCoverHover(p_painter, p_option.rect.adjusted(5, 5, 0, -5), p_mark, p_place.mark, 60);
    return true;
}

void drawText(QPainter *p_painter, const QRect &p_textRect, int p_columnWidth, const QString &p_text,
              const QColor &p_color, int p_flags, bool flagElide)
{
    // The text goes through OutsideText::cut() before it is measured. A column of 500 elides at
    // 490, which keeps a gap to whatever stands beside it.
    const QString text = flagElide
        ? p_painter->fontMetrics().elidedText(OutsideText::cut(p_text), Qt::ElideRight, p_columnWidth - 10)
        : OutsideText::cut(p_text);
    p_painter->setPen(pen(p_color));
    p_painter->drawText(QRect(p_textRect.left(), p_textRect.top(), p_columnWidth, p_textRect.height()),
                        p_flags, text);
}

} // namespace DelegateUtil
