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
    const int height = event->size().height() - 2 * frameWidth();
    setViewportMargins(0, 0, 0, height > rowHeight ? height % rowHeight : 0);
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
