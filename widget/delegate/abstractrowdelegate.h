#ifndef ABSTRACTROWDELEGATE_H
#define ABSTRACTROWDELEGATE_H

#include <QAbstractItemDelegate>
#include <QVector>

#include "widget/delegate/delegateutil.h"

/**
 * Common part of the list-row delegates: 70-pixel rows and the press/release
 * hit test that reports a completed click as signal_clickedBtn.
 */
class AbstractRowDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void signal_clickedBtn(int p_index, int p_btnType);

protected:
    AbstractRowDelegate(int p_rowCode, QObject *parent);

    /** The row's buttons, tested in order; the painted icons use these same rectangles. */
    virtual QVector<DelegateUtil::ButtonArea> buttonAreas(const QRect &p_row) const;

private:
    int rowCode;
};

#endif // ABSTRACTROWDELEGATE_H
