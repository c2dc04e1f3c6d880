#include "widget/delegate/abstractrowdelegate.h"

AbstractRowDelegate::AbstractRowDelegate(int p_rowCode, QObject *parent)
    : QAbstractItemDelegate(parent), rowCode(p_rowCode)
{
}

QVector<DelegateUtil::ButtonArea> AbstractRowDelegate::buttonAreas(const QRect &) const
{
    return {};
}

QSize AbstractRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), DelegateUtil::ROW_HEIGHT);
}

bool AbstractRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const int code = DelegateUtil::clickedPart(event, model, index, buttonAreas(option.rect), rowCode);
    if (code != 0)
        emit signal_clickedBtn(DelegateUtil::rowIndex(index), code);
    return true;
}
