/*
 * Turns mouse events on a list row into one signal with the row's index and a part code.
 * editorEvent() passes the rectangles from rowButtonAreas() to the hit test; a completed click
 * goes through pressPart(), where reportedCode() may replace the code. The virtual defaults give a
 * row without buttons.
 */
#include "widget/delegate/abstractrowdelegate.h"

AbstractRowDelegate::AbstractRowDelegate(int p_rowCode, QObject *parent, int p_rowHeight)
    : QAbstractItemDelegate(parent), rowCode(p_rowCode), rowHeight(p_rowHeight)
{
}

QVector<DelegateUtil::ButtonArea> AbstractRowDelegate::buttonAreas(const QRect &) const
{
    return {};
}

QVector<DelegateUtil::ButtonArea> AbstractRowDelegate::rowButtonAreas(const QRect &p_row, const QModelIndex &) const
{
    // A delegate with the same buttons in each row overrides only buttonAreas().
    return buttonAreas(p_row);
}

int AbstractRowDelegate::reportedCode(int p_code, const QModelIndex &) const
{
    return p_code;
}

void AbstractRowDelegate::setPressedRole(int p_role)
{
    pressedRole = p_role;
}

void AbstractRowDelegate::setIndexKey(const QString &p_key)
{
    indexKey = p_key;
}

QSize AbstractRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), rowHeight);
}

bool AbstractRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const int code = DelegateUtil::clickedPart(event, model, index, rowButtonAreas(option.rect, index), rowCode,
                                               pressedRole);
    // 0 stands for no completed click, so a part with code 0 would never be reported.
    if (code != 0)
        pressPart(index, code);
    return true;
}

void AbstractRowDelegate::pressPart(const QModelIndex &p_index, int p_code)
{
    emit signal_clickedBtn(DelegateUtil::rowIndex(p_index, indexKey), reportedCode(p_code, p_index));
}
