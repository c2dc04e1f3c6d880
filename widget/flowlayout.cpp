/*
 * Wraps items into rows in one pass, doLayout, which serves both to measure and to place:
 * heightForWidth runs it without moving anything, setGeometry runs it again to set each item's
 * rectangle, so the height promised and the rows shown follow the same rules. The layout owns its
 * items until takeAt hands them out.
 */
#include "widget/flowlayout.h"

#include <QApplication>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int p_margin, int p_hSpacing, int p_vSpacing)
    : QLayout(parent), m_hSpace(p_hSpacing), m_vSpace(p_vSpacing)
{
    setContentsMargins(p_margin, p_margin, p_margin, p_margin);
}

FlowLayout::FlowLayout(int p_margin, int p_hSpacing, int p_vSpacing) : m_hSpace(p_hSpacing), m_vSpace(p_vSpacing)
{
    setContentsMargins(p_margin, p_margin, p_margin, p_margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt(0) returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::setSpacing(int p_hSpacing, int p_vSpacing)
{
    m_hSpace = p_hSpacing;
    m_vSpace = p_vSpacing;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value() gives null past the end, which tells Qt's walks over the items to stop.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height of 0 is not read: rows are not cut at the bottom.
    return doLayout(QRect(0, 0, width, 0), false);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Empty, it is (0, 0): an invalid size would reach setMinimumSize.
    QSize size(0, 0);
    // The widest and the tallest minimum among the items, so that each fits alone in a row; the
    // height of further rows comes from heightForWidth.
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// -1 leaves the spacing to the parent, then to the style.
int FlowLayout::spacingFor(int p_stored, QStyle::PixelMetric p_metric, Qt::Orientation p_orientation,
                           QLayoutItem *p_item) const
{
    if (p_stored != -1)
        return p_stored;
    int spacing = -1;
    QObject *owner = parent();
    if (owner && owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        spacing = widget->style()->pixelMetric(p_metric, nullptr, widget);
    } else if (owner) {
        // A layout's parent is a widget or another layout, so this cast holds for what is no
        // widget.
        spacing = static_cast<QLayout *>(owner)->spacing();
    }
    if (spacing != -1)
        return spacing;
    // Items without a widget (spacers, sub-layouts) ask the application style.
    const QWidget *widget = p_item ? p_item->widget() : nullptr;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, p_orientation, nullptr, widget);
}

int FlowLayout::doLayout(const QRect &p_rect, bool p_flagPlace) const
{
    const QMargins margins = contentsMargins();
    const QRect area = p_rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;

    for (QLayoutItem *item : m_items) {
        const int spaceX = spacingFor(m_hSpace, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal, item);
        const int spaceY = spacingFor(m_vSpace, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical, item);
        const QSize hint = item->sizeHint();
        // An item too wide for the area stays at the start of its row, as rowHeight is still 0
        // there. In an area 200 wide with a spacing of 10, items of 90 by 30 start at 0 and 100;
        // the third would reach 290, so it goes to x 0, y 40.
        if (x + hint.width() > area.right() && rowHeight > 0) {
            x = area.x();
            y += rowHeight + spaceY;
            rowHeight = 0;
        }
        if (p_flagPlace)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + spaceX;
        rowHeight = qMax(rowHeight, hint.height());
    }
    // The bottom margin, left out of area, goes back on. Three such items without margins need 40
    // + 30 = 70.
    return y + rowHeight - p_rect.y() + margins.bottom();
}
