#include "widget/delegate/delegateutil.h"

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

int rowIndex(const QModelIndex &p_index)
{
    return rowData(p_index).value("index").toInt();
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

int clickedPart(QEvent *p_event, QAbstractItemModel *p_model, const QModelIndex &p_index,
                const QVector<ButtonArea> &p_areas, int p_rowCode)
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
        p_model->setData(p_index, code, ROLE_PRESSED_PART);
        return 0;
    }

    const int pressed = p_index.data(ROLE_PRESSED_PART).toInt();
    p_model->setData(p_index, 0, ROLE_PRESSED_PART);
    if (pressed == 0)
        return 0;
    if (pressed == p_rowCode)
        return p_rowCode;
    const ButtonArea *area = findArea(p_areas, pressed);
    return (area && area->rect.contains(pos)) ? pressed : 0;
}

QRect columnFromRight(const QRect &p_row, int p_fromRight, int p_width)
{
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
    fillHover(p_painter, p_option, row);
    p_painter->setFont(rowFont());
    drawSeparator(p_painter, row.bottomLeft(), row.bottomRight());
}

bool drawCover(QPainter *p_painter, const QModelIndex &p_index, const QRect &p_rect)
{
    const QIcon icon(qvariant_cast<QPixmap>(p_index.data(Qt::DecorationRole)));
    if (icon.isNull())
        return false;
    icon.paint(p_painter, p_rect, Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
    return true;
}

void drawCoverHover(QPainter *p_painter, const QRect &p_shade, const QPixmap &p_mark, const QPoint &p_at)
{
    p_painter->fillRect(p_shade, QColor(51, 51, 51, 100));
    p_painter->drawPixmap(QRect(p_at, QSize(30, 30)), p_mark);
}

void drawText(QPainter *p_painter, const QRect &p_textRect, int p_columnWidth, const QString &p_text,
              const QColor &p_color, int p_flags, bool flagElide)
{
    const QString text = flagElide
        ? p_painter->fontMetrics().elidedText(p_text, Qt::ElideRight, p_columnWidth - 10)
        : p_text;
    p_painter->setPen(pen(p_color));
    p_painter->drawText(QRect(p_textRect.left(), p_textRect.top(), p_columnWidth, p_textRect.height()),
                        p_flags, text);
}

} // namespace DelegateUtil
