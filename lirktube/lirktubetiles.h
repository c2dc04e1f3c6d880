#pragma once
// The tiles a LirkTube row or grid holds, in layout order.
#include <QLayout>
#include <QList>
#include <QWidget>

namespace LirkTubeTiles {

inline QList<QWidget *> widgetsOf(const QLayout *p_layout)
{
    QList<QWidget *> found;
    for (int i = 0; i < p_layout->count(); ++i)
        if (QWidget *tile = p_layout->itemAt(i)->widget())
            found << tile;
    return found;
}

} // namespace LirkTubeTiles
