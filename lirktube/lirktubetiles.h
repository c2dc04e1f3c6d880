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

// The widgets of p_layout that are of class T, in layout order.
template <class T>
QList<T *> widgetsOf(const QLayout *p_layout)
{
    QList<T *> found;
    for (QWidget *widget : widgetsOf(p_layout))
        if (auto *typed = qobject_cast<T *>(widget))
            found << typed;
    return found;
}

} // namespace LirkTubeTiles
