#include "setting/rowscrollarea.h"

#include <QResizeEvent>
#include <QScrollBar>

RowScrollArea::RowScrollArea(int p_rowHeight, QWidget *parent)
    : QScrollArea(parent)
    , rowHeight(qMax(1, p_rowHeight))
{
    verticalScrollBar()->setSingleStep(rowHeight);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &RowScrollArea::slot_snapToRow);
}

void RowScrollArea::resizeEvent(QResizeEvent *event)
{
    // The viewport's resizes come here too: the area's own height counts.
    const int inside = height() - 2 * frameWidth();
    const int spare = inside > rowHeight ? inside % rowHeight : 0;
    if (spare != spareBelow) {
        spareBelow = spare;
        setViewportMargins(0, 0, 0, spare);
    }
    QScrollArea::resizeEvent(event);
}

void RowScrollArea::slot_snapToRow(int p_value)
{
    // A smooth wheel moves by pixels: on to the next row in its direction.
    const int spare = p_value % rowHeight;
    if (spare != 0) {
        verticalScrollBar()->setValue(p_value > lastValue ? p_value + rowHeight - spare : p_value - spare);
        return;
    }
    lastValue = p_value;
}
